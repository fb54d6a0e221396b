/*
 * Builds an alert from a title, a message and button titles and lays it out when shown. A veil the
 * size of the key window holds it, and the window holds the veil. A tapped button tells the
 * delegate its index, then the alert removes itself and the veil.
 */
#include "platform/ui/AlertView.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kWidth = 270;
constexpr float kMargin = 16;
constexpr float kButtonHeight = 44;
}  // namespace

AlertView::AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
                     std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : delegate(std::move(delegate)), title_(std::move(title)), message_(std::move(message)), hasCancel_(cancelButtonTitle.has_value())
{
    // The cancel title goes first, which is why cancelButtonIndex is 0 when one is given.
    if (cancelButtonTitle) titles_.push_back(*cancelButtonTitle);
    for (auto& other : otherButtonTitles) titles_.push_back(std::move(other));
    setBackgroundColor(Color::gray(0.97f));
    setCornerRadius(8);
    setClipsToBounds(true);
}

int AlertView::addButtonWithTitle(const std::string& title)
{
    // Returns the new title's index. Buttons are only built by layOut, which show runs.
    titles_.push_back(title);
    return numberOfButtons() - 1;
}

std::string AlertView::buttonTitleAtIndex(int index) const
{
    // An out-of-range index answers an empty string.
    return index >= 0 && index < numberOfButtons() ? titles_[static_cast<size_t>(index)] : std::string();
}

std::shared_ptr<Button> AlertView::buttonAtIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

bool AlertView::show()
{
    auto window = Application::shared()->keyWindow();
    if (!window) return false;
    layOut();
    auto veil = std::make_shared<View>(window->bounds());
    veil->setBackgroundColor(Color::black(0.4f));
    setCenter(veil->bounds().center());
    // The veil holds the alert and the window holds the veil; veil_ stays weak.
    veil->addSubview(shared_from_this());
    window->addSubview(veil);
    veil_ = veil;
    return true;
}

void AlertView::dismiss()
{
    auto veil = veil_.lock();
    // The veil is locked first, so it can still be removed after the alert has left it.
    removeFromSuperview();
    if (veil) veil->removeFromSuperview();
}

void AlertView::layOut()
{
    // Iterates a copy, because removing a subview changes the list. Only buttons from an earlier
    // layout are removed.
    for (auto& view : std::vector<std::shared_ptr<View>>(subviews()))
        if (std::find(buttons_.begin(), buttons_.end(), view) != buttons_.end()) view->removeFromSuperview();
    buttons_.clear();

    float y = kMargin;
    auto addText = [&](const std::string& text, const Font& font) {
        // Empty text adds no label and no space.
        if (text.empty()) return;
        auto label = std::make_shared<Label>(Rect(kMargin, y, kWidth - 2 * kMargin, 0));
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setLineBreakMode(LineBreakMode::WordWrap);
        label->setTextAlignment(TextAlignment::Center);
        label->setText(text);
        // Labels are 238 points wide (270 minus both margins), with height fitted up to 1000 and a
        // 4-point gap after each.
        Size fitted = label->sizeThatFits({kWidth - 2 * kMargin, 1000});
        label->setFrame({kMargin, y, kWidth - 2 * kMargin, fitted.height});
        addSubview(label);
        y += fitted.height + 4;
    };
    addText(title_, Font::boldSystemFont(17));
    addText(message_, Font::systemFont(13));
    // Turns the last 4-point gap into a full 16-point margin above the buttons.
    y += kMargin - 4;

    // Two buttons share one row; any other number is stacked.
    bool sideBySide = numberOfButtons() == 2;
    for (int i = 0; i < numberOfButtons(); ++i) {
        // Two buttons are 135 points wide each, at x 0 and 135; otherwise each button takes a
        // full-width row of 44 points.
        Rect frame = sideBySide ? Rect(i * kWidth / 2, y, kWidth / 2, kButtonHeight)
                                : Rect(0, y + i * kButtonHeight, kWidth, kButtonHeight);
        auto button = std::make_shared<Button>(frame);
        button->setTitle(titles_[static_cast<size_t>(i)]);
        button->setTitleColor(Color::rgb(0, 122, 255));
        // Only a cancel button at index 0 gets the bold title.
        button->titleLabel()->setFont(i == 0 && hasCancel_ ? Font::boldSystemFont(17) : Font::systemFont(17));
        button->setBorder(0.5f, Color::gray(0.8f));
        std::weak_ptr<View> weakSelf = weak_from_this();
        button->addTarget(ControlEvent::TouchUpInside, [this, weakSelf, i](Control&) {
            // The weak reference keeps a button outliving the alert from calling into it.
            if (auto self = weakSelf.lock()) clicked(i);
        });
        addSubview(button);
        buttons_.push_back(button);
    }
    // Three stacked buttons add 132 points below y; no buttons add nothing.
    float height = y + (numberOfButtons() == 0 ? 0 : sideBySide ? kButtonHeight : numberOfButtons() * kButtonHeight);
    setBounds({0, 0, kWidth, height});
}

void AlertView::clicked(int index)
{
    // Holds the alert while dismiss drops the veil's reference, so it is not destroyed mid-call.
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock()) d->alertViewClickedButtonAtIndex(*this, index);
    dismiss();
}

}  // namespace platform

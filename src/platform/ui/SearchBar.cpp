/*
 * Builds a search bar from a rounded text field and a hidden Cancel button. Typing is reported to
 * the delegate; editing start and Cancel taps go to the onBeginEditing and onCancel callbacks.
 * Layout gives the Cancel button 64 points at the right while it shows.
 */
#include "platform/ui/SearchBar.h"

namespace platform {

SearchBar::SearchBar(Rect frame) : View(frame), field_(std::make_shared<TextField>()), cancel_(std::make_shared<Button>())
{
    field_->setBorderStyleRounded(true);
    field_->setBackgroundColor(Color::white());
    field_->addTarget(ControlEvent::EditingChanged, [this](Control&) {
        if (auto d = delegate.lock()) d->searchBarTextDidChange(*this, field_->text());
    });
    field_->addTarget(ControlEvent::EditingDidBegin, [this](Control&) {
        if (onBeginEditing) onBeginEditing();
    });
    cancel_->setTitle(std::string("Cancel"));
    cancel_->setTitleColor(Color::rgb(0, 122, 255));
    cancel_->setHidden(true);
    cancel_->addTarget(ControlEvent::TouchUpInside, [this](Control&) {
        if (onCancel) onCancel();
    });
    addSubview(field_);
    addSubview(cancel_);
}

void SearchBar::setText(const std::string& text)
{
    // Returns early for the same text, so the delegate hears no repeat.
    if (text == field_->text()) return;
    field_->setText(text);
    if (auto d = delegate.lock()) d->searchBarTextDidChange(*this, text);
}

void SearchBar::setShowsCancelButton(bool shows)
{
    cancel_->setHidden(!shows);
    setNeedsLayout();
}

void SearchBar::layoutSubviews()
{
    Rect b = bounds();
    // Example: a bar 320 wide with Cancel shown gives a field 240 wide at x 8 and the button from
    // x 256 to the edge.
    float cancelWidth = showsCancelButton() ? 64 : 0;
    field_->setFrame({8, 8, b.width() - 16 - cancelWidth, b.height() - 16});
    cancel_->setFrame({b.width() - cancelWidth, 0, cancelWidth, b.height()});
}

}  // namespace platform

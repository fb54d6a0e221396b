/*
 * Builds and drives a title bar. initUI adds a bottom line, the title label and the back button;
 * setLabelInfo sets the title and shrinks its font to fit; the back button asks the delegate, then
 * dismisses or pops the parent screen. The bar's height and top inset depend on the device and its
 * system version.
 */
#include "BaseFunction/BaseView/topbar/TopBase.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"

namespace {
constexpr float kTitleX = 50;
constexpr float kTitleWidth = 220;
constexpr float kWideTitleWidth = 266;
constexpr float kTitleFontSize = 20;
constexpr float kFontStep = 0.5f;
// Below this the measured width no longer shrinks with the font.
constexpr float kSmallestFontSize = 1;
}  // namespace

float TopBase::topInset() const
{
    // Contents start 20 points down on system version 7 or later.
    return platform::Device::current().systemVersion() >= 7.0f ? 20 : 0;
}

float TopBase::barHeight() const
{
    // 96 points high on tablets, 48 otherwise.
    return platform::Device::current().isTablet() ? 96 : 48;
}

void TopBase::initUI()
{
    setBackgroundColor(platform::Color::rgb(246, 246, 247));
    float inset = topInset(), height = barHeight();
    auto line = std::make_shared<platform::ImageView>(
        platform::Rect(0, height - 1, platform::Screen::size().width, 1));
    line->setImage(ImageService::load("table_line"));
    addSubview(line);
    isFuWidth = false;

    _labInfo = CreateLable::defaultLable({kTitleX, inset, kTitleWidth, height - inset}, platform::Color::black(), 16, "Title", true,
                                         platform::TextAlignment::Center);
    _labInfo->setBackgroundColor(platform::Color::clear());
    addSubview(_labInfo);

    _backButton = CreateButton::iconButton({0, inset, 60, 45}, platform::Owner::of(shared_from_this()),
                                           [this](platform::Control& sender) { BackButtonTouch(&sender); }, "back_icon", "back_icon_press",
                                           "返回");
    _backButton->setTitleColor(platform::Color::rgb(13, 122, 255));
    _backButton->setTitleColor(platform::Color::gray(1.f / 3.f), platform::ControlState::Highlighted);
    _backButton->setTag(kBackButtonTag);
    addSubview(_backButton);
}

void TopBase::SetUIModeImage()
{
    if (bgView) bgView->setImage(ImageService::load("nav_bg"));
}

// Starts at 20 points and steps down by 0.5 while the measured width exceeds the label, stopping
// at 1. Example: with isFuWidth off, a title measuring 300 keeps a centred 220-wide label and
// shrinks; with isFuWidth on, the label widens to 266 and aligns left.
void TopBase::setLabelInfo(const std::string& text)
{
    // Empty text just clears the label.
    if (text.empty()) {
        _labInfo->setText("");
        return;
    }
    float fontSize = kTitleFontSize;
    auto measure = [&] { return TextMeasure::maxcgSize(text, platform::Font::boldSystemFont(fontSize), 200).width; };
    float width = measure();
    // The wide layout is chosen from the width at full size, before any shrinking.
    bool wide = isFuWidth && width > kTitleWidth;
    float labelWidth = wide ? kWideTitleWidth : kTitleWidth;
    _labInfo->setFrame({kTitleX, topInset(), labelWidth, barHeight() - topInset()});
    _labInfo->setTextAlignment(wide ? platform::TextAlignment::Left : platform::TextAlignment::Center);
    while (width > labelWidth && fontSize - kFontStep >= kSmallestFontSize) {
        fontSize -= kFontStep;
        width = measure();
    }
    _labInfo->setText(text);
    _labInfo->setFont(platform::Font::boldSystemFont(fontSize));
}

bool TopBase::doBackDelegate()
{
    auto listener = delegate();
    // With no delegate the back action goes ahead.
    return !listener || listener->onTopBackTouch();
}

// Does nothing when the delegate refuses or the parent screen is gone. A modal parent is
// dismissed; any other is popped from its navigation stack, if it has one.
void TopBase::BackButtonTouch(platform::View*)
{
    auto parent = _parent.lock();
    if (!doBackDelegate() || !parent) return;
    if (parent->isModalView) {
        parent->dismissViewController(true);
        return;
    }
    if (auto* navigation = parent->navigationController()) navigation->popViewController(true);
}

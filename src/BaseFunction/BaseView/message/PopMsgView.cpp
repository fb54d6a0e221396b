/*
 * Builds and runs the game's message box. initUI picks the panel by style: either a background
 * stretched around the caller's view, or a text panel with phone or tablet metrics, a close button
 * and one or two buttons. The button and touch handlers close the box and all lead into answer,
 * which hands the stored callback 1 or 2 once and then empties it. The header's factories set the
 * style, cost and custom view before initUI runs, and showView stores the callback before the box
 * appears.
 */
#include "BaseFunction/BaseView/message/PopMsgView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSureSound = 4;
constexpr float kCustomInset = 24;
constexpr float kPanelCap = 24;
const char* const kPanelImage = "pop_view_bg";
const platform::Color kContentColor = platform::Color::rgb(107, 55, 24);

// Phone and tablet sizes of the text panel.
struct TextPanelMetrics {
    // scale multiplies the background image's size; labelHeight and the two font sizes shape the
    // text, and buttonsY places the buttons, measured from the panel's top.
    float scale, labelHeight, fontSizeEn, fontSize, buttonsY;
};
constexpr TextPanelMetrics kPhone{1, 65, 12, 11, 98};
constexpr TextPanelMetrics kTablet{1.5f, 145, 22, 21, 160};
constexpr platform::Size kTabletButton{130, 48};
constexpr float kPhoneButtonWidth = 87;

// Floors the half gap so the panel starts on a whole point: a screen 320 wide and a panel 281 wide
// give 19.
float centred(float screen, float panel) { return std::floor((screen - panel) / 2); }
}  // namespace

// Registers, with the popup class registry, a builder that makes a Sure-and-Cancel box with a
// localised text.
POPUP_CLASS_REGISTER_WITH(PopMsgView, [] { return PopMsgView::initPopWithData(GameBase::getLocalString("navigateMarket")); });

void PopMsgView::initUI()
{
    PopViewBase::initUI();
    // Styles outside 0 to 3 get only the base UI and no panel.
    if (_popStyle == CustomView) buildCustomPanel();
    else if (_popStyle >= SureAndCancel && _popStyle <= CostCrystal) buildTextPanel();
}

void PopMsgView::buildCustomPanel()
{
    auto image = ImageService::load(kPanelImage);
    platform::Size imageSize = image ? image->size() : platform::Size{};
    platform::Size content = _customView ? _customView->bounds().size : platform::Size{};
    // The panel is the content plus a 24-point margin on each side, but never smaller than the
    // image. A 200×100 view with a 280×150 image gives 280×150 and the image is left as is; a
    // 300×100 view gives 348×150, and the image is stretched with 24-point caps.
    float width = std::max(content.width + 2 * kCustomInset, imageSize.width);
    float height = std::max(content.height + 2 * kCustomInset, imageSize.height);
    if (image && (width > imageSize.width || height > imageSize.height)) image = image->stretchable(kPanelCap, kPanelCap);
    auto screen = platform::Screen::size();
    platform::Point origin{centred(screen.width, width), centred(screen.height, height)};
    imgViewBg = std::make_shared<platform::ImageView>(platform::Rect(origin, {width, height}));
    imgViewBg->setImage(image);
    addSubview(imgViewBg);
    // Without a custom view the box is just the empty panel.
    if (!_customView) return;
    _customView->setFrame({origin.x + kCustomInset, origin.y + kCustomInset, content.width, content.height});
    addSubview(_customView);
}

void PopMsgView::buildTextPanel()
{
    bool tablet = platform::Device::current().isTablet();
    const TextPanelMetrics& metrics = tablet ? kTablet : kPhone;
    auto image = ImageService::load(kPanelImage);
    platform::Size imageSize = image ? image->size() : platform::Size{};
    // The text panel's size comes only from the image scaled by the device factor; a missing image
    // gives a zero-sized panel.
    float width = imageSize.width * metrics.scale, height = imageSize.height * metrics.scale;
    auto screen = platform::Screen::size();
    float panelX = centred(screen.width, width), panelY = centred(screen.height, height);
    imgViewBg = std::make_shared<platform::ImageView>(platform::Rect(panelX, panelY, width, height));
    imgViewBg->setImage(image ? image->stretchable(kPanelCap, kPanelCap) : nullptr);
    addSubview(imgViewBg);

    // Margins of 20 points on each side and 26 from the top; the label wraps any number of lines
    // within labelHeight.
    _labContent = std::make_shared<platform::Label>(platform::Rect(panelX + 20, panelY + 26, width - 40, metrics.labelHeight));
    _labContent->setBackgroundColor(platform::Color::clear());
    _labContent->setTextColor(kContentColor);
    _labContent->setTextAlignment(platform::TextAlignment::Center);
    _labContent->setNumberOfLines(0);
    _labContent->setFont(UiEdition::font(metrics.fontSizeEn, metrics.fontSize));
    addSubview(_labContent);

    auto owner = platform::Owner::of(shared_from_this());
    // Turns a member handler into a button callback that calls it on this box with the touched
    // control as sender.
    auto action = [this](void (PopMsgView::*touch)(platform::View*)) {
        return [this, touch](platform::Control& sender) { (this->*touch)(&sender); };
    };
    _btnClose = CreateButton::popCloseButton(0, 0, owner, action(&PopMsgView::CloseButtonTouch));
    platform::Size closeSize = _btnClose->bounds().size;
    // Puts the close button in the panel's top-right corner at its own size.
    _btnClose->setFrame({panelX + width - closeSize.width, panelY, closeSize.width, closeSize.height});
    addSubview(_btnClose);

    std::string sure = GameBase::getLocalString("btnSureText");
    // Only the crystal style titles its button with the cost and adds the crystal icon; the other
    // styles use the localised Sure text.
    std::string title = _popStyle == CostCrystal ? platform::format("%d", {_cost}) : sure;
    std::string icon = _popStyle == CostCrystal ? "crystal_element_icon" : "";
    float buttonsY = panelY + metrics.buttonsY;
    // Tablets get fixed 130×48 framed buttons. Phones place a button at a point and let it size
    // itself, and use the icon variant only when an icon is named.
    auto popButton = [&](float x, const std::string& text, const std::string& withIcon, void (PopMsgView::*touch)(platform::View*)) {
        if (tablet) return CreateButton::popButtonWithFrame({x, buttonsY, kTabletButton.width, kTabletButton.height}, owner, action(touch),
                                                            text, withIcon);
        if (withIcon.empty()) return CreateButton::popButton({x, buttonsY}, owner, action(touch), text);
        return CreateButton::popButtonTaregtActionTitleIcon({x, buttonsY}, owner, action(touch), text, withIcon);
    };
    if (_popStyle == SureAndCancel) {
        _btnSure = popButton(tablet ? panelX + 30 : panelX + 20, sure, "", &PopMsgView::SureButtonTouch);
        _btnCancel = popButton(tablet ? panelX + width - 160 : panelX + 115, GameBase::getLocalString("btnCancelText"), "",
                               &PopMsgView::CancelButtonTouch);
        addSubview(_btnCancel);
    } else {
        // A single button is centred: on tablets across the screen, on phones within the panel
        // using the 87-point button width. A panel 280 wide at x 20 gives 20 + 96.5 = 116.5.
        float x = tablet ? (screen.width - kTabletButton.width) / 2 : panelX + (width - kPhoneButtonWidth) / 2;
        _btnSure = popButton(x, title, icon, &PopMsgView::SureButtonTouch);
    }
    addSubview(_btnSure);
}

void PopMsgView::showView(Answer callback)
{
    // Stores the callback before the base shows the box, so every later answer can reach it.
    pbCallBack = std::move(callback);
    PopViewBase::showView();
}

void PopMsgView::SureButtonTouch(platform::View*)
{
    auto self = std::static_pointer_cast<PopMsgView>(shared_from_this());
    // A nonzero isNewer means the tutorial is running. The arrow is hidden before the close
    // starts, and the next tutorial step is posted after closeWithAnimal is called.
    bool tutorial = GameData::shareInstance()->isNewer != 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    if (tutorial) center.post("NotifyHideToturialArrow", self);
    playSureSound();
    closeWithAnimal();
    if (tutorial) center.post("NotifyToturialNext", self);
    // The answer comes last, after the close has started and any tutorial notices have been
    // posted.
    answer(kAnswerSure);
}

void PopMsgView::CloseButtonTouch(platform::View* sender)
{
    // Holding a strong reference keeps the box alive through the base close and the answer, even
    // if closing drops the last other owner.
    auto self = shared_from_this();
    PopViewBase::CloseButtonTouch(sender);
    answer(kAnswerClose);
}

void PopMsgView::CancelButtonTouch(platform::View*)
{
    // Marks the cancel only when a callback is waiting, then goes through the close path, so the
    // answer is still 2.
    if (pbCallBack) _isCancelled = true;
    CloseButtonTouch(_btnClose.get());
}

void PopMsgView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    // Keeps the box alive while the base handler may close it and the answer is given.
    auto self = shared_from_this();
    PopViewBase::touchesEnded(touches, event);
    // A box that only its buttons close keeps its answer for them.
    if (_isTouchClose) answer(kAnswerClose);
}

void PopMsgView::playSureSound()
{
    SoundEngine::shareInstance()->playSound(kSureSound);
}

void PopMsgView::answer(int value)
{
    // A touch during the fade-out must not answer a second time.
    auto callback = std::move(pbCallBack);
    // Taking the callback out and clearing it before the call means a second answer, even one made
    // from inside the callback, finds nothing. The explicit null is needed because a moved-from
    // std::function is left in a valid but unspecified state, not surely empty.
    pbCallBack = nullptr;
    if (callback) callback(value);
}

/*
 * Builds the launch overlay in initParam: the title artwork chosen by screen class, a stroked
 * start prompt near the bottom and a small version label in the bottom-right corner. The panel
 * tagged kSettingViewTag in the navigation controller's view is hidden while the overlay is built.
 * It is shown again when closeWithAnimal's transition completes. The prompt pulses through
 * animateAdorn, and its animations are removed when the view disappears.
 */
#include "screens/tower/story/GameStartView.h"

#include "screens/tower/TowerLayout.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

POPUP_CLASS_REGISTER(GameStartView);

namespace {
enum class ScreenClass { Pad, SmallPhone, TallPhone };

// Tablets are checked first. Phones with a screen height of 480 or less count as small.
ScreenClass screenClass()
{
    if (platform::Device::current().isTablet()) return ScreenClass::Pad;
    return platform::Screen::bounds().height() <= 480 ? ScreenClass::SmallPhone : ScreenClass::TallPhone;
}

}  // namespace

void GameStartView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
    _isTouchClose = true;
    const auto screen = platform::Screen::bounds();
    const ScreenClass kind = screenClass();
    const bool isPad = kind == ScreenClass::Pad;
    // The artwork is placed at the view's origin at its own size, without scaling.
    auto artwork = ImageService::load(isPad ? "app_start_pad" : kind == ScreenClass::SmallPhone ? "app_start4" : "app_start5");
    auto artworkView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, artwork ? artwork->size() : platform::Size{}});
    artworkView->setImage(artwork);
    addSubview(artworkView);

    // This is how far the prompt's top sits above the screen bottom: 127 on a tablet, 50 on a
    // small phone and 70 on other phones. On a 568-tall phone the prompt's top lands at 498.
    const float promptRise = isPad ? 127 : kind == ScreenClass::SmallPhone ? 50 : 70;
    _labName = CreateLable::CreateStrokeLable({0, screen.height() - promptRise, screen.width(), 28}, platform::Color::white(), 14,
                                              platform::Color::rgb(139, 97, 78), 2, GameBase::getLocalString("startGame"), false,
                                              platform::TextAlignment::Center);
    _labName->setFont(UiEdition::font(isPad ? 24 : 14));
    _labName->setShadow({platform::Color::black(), 1, {0, 0}, 1.5f});
    addSubview(_labName);

    // The version label is a 35 by 15 box in the bottom-right corner, built from the app version
    // with a leading V.
    _labVersion = CreateLable::CreateEngLable({screen.width() - 35, screen.height() - 20, 35, 15}, platform::Color::black(), 10,
                                              platform::format("V%@", {GameData::shareInstance()->getAppVersion()}), false,
                                              platform::TextAlignment::Left);
    _labVersion->setFont(UiEdition::font(isPad ? 20 : 10));
    addSubview(_labVersion);

    setSetttingShow(false);
    animateAdorn();
}

void GameStartView::setSetttingShow(bool show)
{
    // If no view carries the tag, nothing changes.
    if (auto* panel = ViewManager::shareInstance()->NavigationController()->view()->viewWithTag(kSettingViewTag))
        panel->setHidden(!show);
}

void GameStartView::animateAdorn()
{
    // The prompt pulses only when it exists and is visible.
    if (_labName && !_labName->isHidden()) AnimationHelper::animateAdorn(_labName, 0.5f, 1.0f, 2.5f);
}

void GameStartView::doViewShow()
{
    if (_labName) animateAdorn();
}

void GameStartView::doViewDisappear()
{
    // Removing the pulse while hidden lets doViewShow start it again from scratch.
    if (_labName) _labName->removeAllAnimations();
}

void GameStartView::closeWithAnimal()
{
    auto* parent = superview();
    // If the overlay is not on screen, there is nothing to close and the panel keeps its state.
    if (!parent) return;
    auto host = parent->shared_from_this();
    host->setUserInteractionEnabled(false);
    // The corner panel returns and the screen takes touches again once the curtain has opened.
    closeWithTransition([host] {
        if (auto* panel = host->viewWithTag(kSettingViewTag)) panel->setHidden(false);
        host->setUserInteractionEnabled(true);
    });
}

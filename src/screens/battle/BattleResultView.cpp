/*
 * Builds the end-of-battle popup on top of the reward popup. The reward is opened and laid out
 * over a win or loss background; a win adds an emblem, a turning light and, when the floor allows
 * going on, a next-floor button with a small close button. showView starts the light turning and
 * starts it again whenever the application becomes active, while onShowAnimalEnd and
 * doButtonAnimal add to later stages of the base popup's show sequence. Either button goes through
 * doDealReward, which asks the reward delegate and then closes the popup once.
 */
#include "screens/battle/BattleResultView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/battle/BattleReward.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "screens/lab/monster/MonsterIconStartView.h"

#include <cmath>

using platform::Rect;

// Registers a maker that builds a win popup with a fixed reward of 12 experience and 2 crystals.
POPUP_CLASS_REGISTER_WITH(BattleResultView, [] {
    auto popup = PopViewBase::create<BattleResultView>();
    auto reward = std::make_shared<BattleReward>();
    reward->isWin = true;
    reward->rewExp = 12;
    reward->rewCrystal = 2;
    popup->setupWithReward(reward);
    return popup;
});

namespace {
constexpr int32_t kTopOffset = -25;

// Centres the named image across the width and then moves it by shift: a width of 300, an image
// 120 wide and a shift of -2 give an x of 88. A missing image gives a zero-sized view.
std::shared_ptr<platform::ImageView> centred(const std::string& name, float width, float y, float shift = 0)
{
    auto image = ImageService::load(name);
    const auto size = image ? image->size() : platform::Size{};
    auto view = std::make_shared<platform::ImageView>(Rect((width - size.width) / 2 + shift, y, size.width, size.height));
    view->setImage(image);
    return view;
}
}  // namespace

void BattleResultView::setupWithReward(const std::shared_ptr<BattleReward>& reward)
{
    if (!reward)
        return;
    // The reward is opened before the base popup lays it out; a loss returns after that without
    // clearing it.
    reward->doOpenedReward();
    RewardView::setupWithReward(reward, ImageService::load(reward->isWin ? "battle_win_bg" : "battle_lost_bg"), kTopOffset);
    // The icon background is hidden for both outcomes.
    _iconBgView->setHidden(true);
    isWin = reward->isWin;
    if (!isWin)
        return;
    const float width = bounds().width();
    winView = std::make_shared<platform::View>(Rect(0, 55, width, 200));
    _iconView->addSubview(winView);
    // The emblem's background is drawn faint and is pulsed in onShowAnimalEnd; the light behind it
    // is turned in animateWinBg.
    imgBgWinView = centred("battle_win_icon_bg", width, 0, -2);
    imgBgWinView->setAlpha(0.2f);
    winView->addSubview(imgBgWinView);
    imgBgLightView = centred("battle_win_light", width, -8);
    winView->addSubview(imgBgLightView);
    winView->addSubview(centred("battle_win_icon", width, 10));
    const auto floor = GameInfo::shareInstance()->getGameFloor(reward->floorId);
    if (floor && floor->checkCanNext())
        addNextFloorButtons();
    // Laid out already; the credited reward must not be dealt again.
    reward->clearReward();
}

void BattleResultView::addNextFloorButtons()
{
    // The buttons go into the parent of the base popup's OK button, or into the content view when
    // that button has no parent.
    auto container = _btnOK->superview() ? _btnOK->superview()->shared_from_this() : _contentView;
    const float width = container->bounds().width();
    auto owner = platform::Owner::of(weak_from_this());
    // The buttons hold the popup only weakly, so they do not keep it alive, and a tap after it is
    // gone does nothing.
    std::weak_ptr<BattleResultView> weak = std::static_pointer_cast<BattleResultView>(shared_from_this());
    _btnOK->removeFromSuperview();
    // Replaces the OK button with a close button placed at the width minus 50; it starts invisible
    // and cannot be touched.
    _btnOK = CreateButton::popCloseButton(28, static_cast<int>(std::trunc(width - 50)), owner, [weak](platform::Control& sender) {
        if (auto self = weak.lock())
            self->btnOKClick(&sender);
    });
    _btnOK->setAlpha(0);
    _btnOK->setUserInteractionEnabled(false);
    container->addSubview(_btnOK);
    // Centres the next-floor button at a y of 415: in a 300-wide container its x is 105. It stays
    // transparent until doButtonAnimal.
    btnNext = CreateButton::popButtonWithFrame(Rect((width - 90) * 0.5f, 415, 90, 35), owner,
                                               [weak](platform::Control&) {
                                                   if (auto self = weak.lock())
                                                       self->btnNextClick();
                                               },
                                               GameBase::getLocalString("battleNextFloor"));
    btnNext->setBackgroundImage(ImageService::load("update_reborn_btn"));
    btnNext->setBackgroundImage(ImageService::load("update_reborn_btn_sel"), platform::ControlState::Highlighted);
    if (auto* title = dynamic_cast<UIStrokeLabel*>(btnNext->viewWithTag(CreateButton::kTitleTag)))
        title->setStrokeColor(platform::Color::rgb(81, 106, 26), 2);
    btnNext->setAlpha(0);
    container->addSubview(btnNext);
}

void BattleResultView::showView()
{
    SoundEngine::shareInstance()->playSound(isWin ? 1 : 0);
    RewardView::showView();
    animateWinBg();
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()), platform::Application::kDidBecomeActive,
                                                             [this](const auto&) { animateWinBg(); });
}

void BattleResultView::animateWinBg()
{
    if (imgBgLightView)
        AnimationHelper::animateRotate(imgBgLightView);
}

void BattleResultView::onShowAnimalEnd()
{
    if (imgBgWinView)
        AnimationHelper::animateAdorn(imgBgWinView);
    if (monsterIcon)
        monsterIcon->playStarAnimal();
}

void BattleResultView::doButtonAnimal()
{
    RewardView::doButtonAnimal();
    if (btnNext)
        btnNext->setAlpha(1);
}

void BattleResultView::btnNextClick()
{
    SoundEngine::shareInstance()->playSound(4);
    doDealReward(true);
}

void BattleResultView::btnOKClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(4);
    doDealReward(false);
}

void BattleResultView::doDealReward(bool isNext)
{
    if (_closing)
        return;
    // The delegate may refuse; _closing is set only after it agrees, so a refused tap can be made
    // again.
    if (auto listener = rewardDelegate(); listener && !listener->onCloseButtonClicked(isNext, false))
        return;
    _closing = true;
    auto self = std::static_pointer_cast<BattleResultView>(shared_from_this());
    // The captured pointer keeps the popup alive until the delayed close runs after 500.
    platform::RunLoop::main().after(500, [self] { self->closeWithoutAnimal(); });
}

void BattleResultView::removeFromSuperview()
{
    // Holds a reference so the popup outlives the base removal even when its parent held the last
    // one, then drops every observer registered for it.
    auto keep = shared_from_this();
    RewardView::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

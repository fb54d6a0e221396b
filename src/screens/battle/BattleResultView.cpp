#include "screens/battle/BattleResultView.h"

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

#include <cmath>

using platform::Rect;

namespace {
std::shared_ptr<platform::ImageView> centred(const std::string& name, float width, float y, float shift = 0)
{
    auto image = ImageService::load(name);
    const auto size = image ? image->size() : platform::Size{};
    auto view = std::make_shared<platform::ImageView>(Rect((width - size.width) / 2 + shift, y, size.width, size.height));
    view->setImage(image);
    return view;
}
}  // namespace

void BattleResultView::initParam()
{
    PopViewBase::initParam();
    _isTouchClose = false;
}

void BattleResultView::setupWithReward(const std::shared_ptr<BattleReward>& newReward)
{
    reward = newReward;
    if (!reward)
        return;
    reward->doOpenedReward();
    isWin = reward->isWin;
    const float width = bounds().width();
    _container = std::make_shared<platform::View>(Rect(0, 0, width, bounds().height()));
    addSubview(_container);
    iconView = centred(isWin ? "battle_win_bg" : "battle_lost_bg", width, 80 - 25);
    _container->addSubview(iconView);
    auto owner = platform::Owner::of(std::static_pointer_cast<BattleResultView>(shared_from_this()));
    btnOK = CreateButton::popButton({110, 415}, owner, [this](platform::Control&) { btnOKClick(); }, GameBase::getLocalString("btnSureText"));
    btnOK->setAlpha(0);
    _container->addSubview(btnOK);
    if (!isWin)
        return;
    winView = std::make_shared<platform::View>(Rect(0, 55, width, 200));
    _container->addSubview(winView);
    imgBgWinView = centred("battle_win_icon_bg", width, 0, -2);
    imgBgWinView->setAlpha(0.2f);
    winView->addSubview(imgBgWinView);
    imgBgLightView = centred("battle_win_light", width, -8);
    winView->addSubview(imgBgLightView);
    winView->addSubview(centred("battle_win_icon", width, 10));
    const auto floor = GameInfo::shareInstance()->getGameFloor(reward->floorId);
    if (floor && floor->checkCanNext()) {
        btnOK->removeFromSuperview();
        btnOK = CreateButton::popCloseButton(28, static_cast<int>(std::trunc(_container->bounds().width() - 50)), owner,
                                             [this](platform::Control&) { btnOKClick(); });
        btnOK->setAlpha(0);
        _container->addSubview(btnOK);
        auto next = CreateButton::popButtonWithFrame(Rect((_container->bounds().width() - 90) / 2, 415, 90, 35), owner,
                                                     [this](platform::Control&) { btnNextClick(); },
                                                     GameBase::getLocalString("battleNextFloor"));
        next->setBackgroundImage(ImageService::load("update_reborn_btn"));
        next->setBackgroundImage(ImageService::load("update_reborn_btn_sel"), platform::ControlState::Highlighted);
        if (auto* title = dynamic_cast<UIStrokeLabel*>(next->viewWithTag(CreateButton::kTitleTag)))
            title->setStrokeColor(platform::Color::rgb(81, 106, 26), 2);
        next->setAlpha(0);
        btnNext = next;
        _container->addSubview(btnNext);
    }
    reward->clearReward();
}

void BattleResultView::showView()
{
    SoundEngine::shareInstance()->playSound(isWin ? 1 : 0);
    PopViewBase::showView();
    animateWinBg();
    auto self = std::static_pointer_cast<BattleResultView>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(self), platform::Application::kDidBecomeActive,
                                                             [this](const auto&) { animateWinBg(); });
    platform::RunLoop::main().after(250, [self] {
        self->onShowAnimalEnd();
        self->doButtonAnimal();
    }, platform::Owner::of(self));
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
}

void BattleResultView::doButtonAnimal()
{
    auto ok = btnOK;
    auto next = btnNext;
    platform::View::animate(0.25, [&] {
        if (ok)
            ok->setAlpha(1);
        if (next)
            next->setAlpha(1);
    });
}

void BattleResultView::btnNextClick()
{
    SoundEngine::shareInstance()->playSound(4);
    doDealReward(true);
}

void BattleResultView::btnOKClick()
{
    SoundEngine::shareInstance()->playSound(4);
    doDealReward(false);
}

void BattleResultView::doDealReward(bool isNext)
{
    if (_closing)
        return;
    if (rewardDelegate && !rewardDelegate(isNext, false))
        return;
    _closing = true;
    auto self = std::static_pointer_cast<BattleResultView>(shared_from_this());
    platform::RunLoop::main().after(500, [self] { self->closeWithoutAnimal(); });
}

void BattleResultView::removeFromSuperview()
{
    PopViewBase::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

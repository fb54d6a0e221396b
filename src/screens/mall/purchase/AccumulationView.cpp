/*
 * Shows an NPC speech popup with the purchase track's bar and one reward monster. setup must
 * follow initUI, because it fills the bar and adds the monster to the container that initUI built.
 * Once the NPC has entered, the bar and counter run from the start total to the end total, and
 * then the button fades in. The button either sends the NPC out or, when set up to navigate, opens
 * the call screen and closes the popup.
 */
#include "screens/mall/purchase/AccumulationView.h"

#include "BaseFunction/SoundId.h"
#include "screens/lab/update/UpdateExView.h"
#include "screens/mall/purchase/FirstPurchasedPopView.h"
#include "screens/mall/purchase/PurchaseProgressView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/PurchaseProgress.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

#include <cstdlib>

namespace {
// The ladder's first step that brings a monster, at the total bought so far.
std::shared_ptr<PopViewBase> firstMonsterStep()
{
    // Built through the registry, the popup shows the total bought so far at both ends, so the bar
    // does not move, measured against the first step whose rewards include a monster card with an
    // identifier.
    auto popup = PopViewBase::create<AccumulationView>();
    const int32_t total = GameData::shareInstance()->getAccumulation2();
    for (const auto& step : GameMarket::shareInstance()->purchaseProgresses())
        for (const auto& reward : step->rewards())
            if (reward->productType == GameProduct::typeMonsterCard && reward->identifier) {
                // The identifier is read with atoi, so a non-numeric one becomes 0.
                popup->setup(total, total, step->purchaseRequire(), std::atoi(reward->identifier->c_str()), false);
                return popup;
            }
    // With no such step, the popup is returned without setup, so it has no monster view and its
    // bar keeps its defaults.
    return popup;
}
}  // namespace

POPUP_CLASS_REGISTER_WITH(AccumulationView, firstMonsterStep);

void AccumulationView::initUI()
{
    NpcSpeechView::initUI();
    _container->addSubview(std::make_shared<platform::ImageView>(ImageService::load("market_accumulation")));
    _accumulationProgressView = std::make_shared<AccumulationProgressView>(platform::Rect{31, 50, 253, 20});
    _container->addSubview(_accumulationProgressView);
    _btnClose = makeSpeechButton([](NpcSpeechView& view) { static_cast<AccumulationView&>(view).btnKnownClick(nullptr); },
                                 GameBase::getLocalString("btnIKnowText"), _lblKnown);
    const auto size = _btnClose->bounds().size;
    _btnClose->setFrame({20, _container->bounds().height() - size.height, size.width, size.height});
    // Invisible until the fill animation started in onNpcEntered finishes.
    _btnClose->setAlpha(0);
    _container->addSubview(_btnClose);
    addQuestNpc();
}

void AccumulationView::setup(int32_t from, int32_t to, int32_t max, int32_t card, bool showNavigateButton)
{
    // The monster view spans the popup's width less 10 on each side.
    _monsterView = UpdateExView::createMonsterView({10, 70, bounds().width() - 20, 140}, card);
    _container->addSubview(_monsterView);
    // The maximum is set first so the bar clamps the start total against the real requirement
    // rather than its default.
    _accumulationProgressView->setMax(max);
    _accumulationProgressView->setProgress(from);
    _from = from;
    _to = to;
    _showNavigate = showNavigateButton;
    if (showNavigateButton) _lblKnown->setText(GameBase::getLocalString("marketViewReceipt"));
}

void AccumulationView::showView()
{
    animateNPC();
    NpcSpeechView::showView();
    doViewShow();
    // The rotating showcase light restarts whenever the app becomes active again. The observer
    // holds the view weakly, so the notification center does not keep it alive.
    std::weak_ptr<AccumulationView> weak = std::static_pointer_cast<AccumulationView>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak), platform::Application::kDidBecomeActive,
                                                              [weak](const platform::Notification&) {
                                                                  if (auto self = weak.lock()) self->doViewShow();
                                                              });
}

void AccumulationView::removeFromSuperview()
{
    // Holds a strong reference so the view lives until its observer is removed, even if the
    // superview held the last one.
    auto self = shared_from_this();
    NpcSpeechView::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void AccumulationView::doViewShow()
{
    if (!_monsterView) return;
    // Only monster views that carry the showcase-light tag get a rotation.
    if (auto light = _monsterView->sharedViewWithTag(PurchaseProgressView::kShowcaseLightTag)) AnimationHelper::animateRotate(light);
}

void AccumulationView::onNpcEntered()
{
    // The counter and the bar move together: the counter counts from _from to _to while the bar
    // grows over one second.
    _accumulationProgressView->animateNum(_from, _to);
    auto self = std::static_pointer_cast<AccumulationView>(shared_from_this());
    platform::View::animate(1.0, [&] { _accumulationProgressView->setProgress(_to); },
                            [self](bool) { platform::View::animate(0.3, [&] { self->_btnClose->setAlpha(1); }); });
}

void AccumulationView::btnKnownClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // Without navigation the NPC just leaves. With it, the call screen opens on the gift box and
    // this popup closes without animation.
    if (!_showNavigate) {
        animateOutNPC();
        return;
    }
    ViewManager::shareInstance()->showViewWithObject(ViewTypeCall, false, FirstPurchasedPopView::kGiftBox);
    closeWithoutAnimal();
}

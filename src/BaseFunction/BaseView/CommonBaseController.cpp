/*
 * Gives each game screen its common lifecycle. On appearing, it sets the top and bottom bars
 * through ViewManager, tells every BaseView in its view tree it is shown, starts its animation
 * once and begins an analytics page view. On disappearing, it tells those views they are hidden,
 * schedules a save one second later and ends the page view. Background and restart notifications
 * replay the hidden and shown walks, but only while ViewManager reports this screen as showing.
 * The showGameMsg overloads turn a localized key into one of three pop-up styles.
 */
#include "BaseFunction/BaseView/CommonBaseController.h"

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/ScreenHooks.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"

namespace {
constexpr int kSettingViewTag = 120001;
constexpr int64_t kSaveDelayMs = 1000;
constexpr int kMallViewType = 5;
}  // namespace

void CommonBaseController::initUI()
{
    ControllerBase::initUI();
    view()->setFrame(platform::Screen::bounds());
    view()->setBackgroundColor(platform::Color::rgb(239, 239, 244));
    // Observers are registered under an owner made from a weak reference to this screen; the
    // handlers capture this directly.
    auto owner = platform::Owner::of(weak_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(owner, "NSNotification_RestartApplication", [this](const auto& note) { restartApplication(note); });
    center.addObserver(owner, "NSNotification_EnterBackground", [this](const auto& note) { enterBackground(note); });
}

void CommonBaseController::enterBackground(const platform::Notification&)
{
    // Every observing controller receives the notification, but only a screen that ViewManager
    // reports as showing walks its views.
    if (ViewManager::shareInstance()->checkControllerShowed(this)) doViewChanged(*view(), false);
}

void CommonBaseController::restartApplication(const platform::Notification&)
{
    if (ViewManager::shareInstance()->checkControllerShowed(this)) doViewChanged(*view(), true);
}

void CommonBaseController::viewWillAppear(bool animated)
{
    auto manager = ViewManager::shareInstance();
    manager->ShowTopAndBottom(true, true, false);
    ControllerBase::viewWillAppear(animated);
    doViewChanged(*view(), true);
    // The setting view sits on the navigation controller's view, which every screen shares, so
    // each screen sets its visibility on appearing. If no view has that tag, nothing changes.
    if (auto* settingView = manager->NavigationController()->view()->viewWithTag(kSettingViewTag))
        settingView->setHidden(!isShowSettingView());
}

void CommonBaseController::viewDidAppear(bool animated)
{
    // The flag makes startAnimal run only on this controller's first appearance, not on later
    // returns.
    if (!_isStartAnimal) {
        _isStartAnimal = true;
        startAnimal();
    }
    ControllerBase::viewDidAppear(animated);
    GameAnalytics::shareInstance()->beginLogPageView(CurrentViewType);
}

void CommonBaseController::viewWillDisappear(bool animated)
{
    ControllerBase::viewWillDisappear(animated);
    // The strong capture keeps the screen alive until its save attempt has run.
    auto self = std::static_pointer_cast<CommonBaseController>(shared_from_this());
    // Runs kSaveDelayMs (1000 ms) later on the main run loop, after this disappearance has already
    // walked its views.
    platform::RunLoop::main().after(kSaveDelayMs, [self] { self->saveGameData(); });
    doViewChanged(*view(), false);
}

void CommonBaseController::viewDidDisappear(bool animated)
{
    ControllerBase::viewDidDisappear(animated);
    GameAnalytics::shareInstance()->endLogPageView(CurrentViewType);
}

void CommonBaseController::doViewChanged(platform::View& view, bool isShow)
{
    // A copy: a hook may add or remove subviews while the walk runs.
    auto subviews = view.subviews();
    // Depth first, each subview is handled before its own subviews. The walk starts at the root's
    // children, so the root view itself never gets a hook.
    for (auto& subview : subviews) {
        doSubViewDeal(*subview, isShow);
        doViewChanged(*subview, isShow);
    }
}

void CommonBaseController::doSubViewDeal(platform::View& view, bool isShow)
{
    // A view that is not a BaseView gets no hook, but doViewChanged still descends into its
    // subviews.
    auto* baseView = dynamic_cast<BaseView*>(&view);
    if (!baseView) return;
    if (isShow) baseView->doViewShow();
    else baseView->doViewDisappear();
}

void CommonBaseController::saveGameData()
{
    ScreenHooks::shareInstance()->saveGameData();
}

std::shared_ptr<PopMsgView> CommonBaseController::showGameMsg(const std::string& key, int token, int popStyle, int tag,
                                                              MessageAnswer callBack)
{
    const std::string text = GameBase::getLocalString(key);
    std::shared_ptr<PopMsgView> box;
    // An unknown popStyle returns null without showing anything, so callers must handle a null
    // result.
    switch (popStyle) {
    case PopMsgView::CostCrystal: box = PopMsgView::initCostCrystalPop(text, token); break;
    case PopMsgView::SureOnly: box = PopMsgView::initWithSure(text); break;
    case PopMsgView::SureAndCancel: box = PopMsgView::initPopWithData(text); break;
    default: return nullptr;
    }
    box->setTag(tag);
    box->showView(std::move(callBack));
    return box;
}

// The shorter overloads fill in kMessageTag. The key-and-callback form is a sure-and-cancel box
// with token 0, and showGameMessage is a sure-only box with no callback.
std::shared_ptr<PopMsgView> CommonBaseController::showGameMsg(const std::string& key, int token, int popStyle, MessageAnswer callBack)
{
    return showGameMsg(key, token, popStyle, kMessageTag, std::move(callBack));
}

std::shared_ptr<PopMsgView> CommonBaseController::showGameMsg(const std::string& key, MessageAnswer callBack)
{
    return showGameMsg(key, 0, PopMsgView::SureAndCancel, kMessageTag, std::move(callBack));
}

std::shared_ptr<PopMsgView> CommonBaseController::showGameMessage(const std::string& key)
{
    return showGameMsg(key, 0, PopMsgView::SureOnly, kMessageTag, nullptr);
}

void CommonBaseController::alertNeedMoreCrystal()
{
    // Only the sure answer calls showView for the mall view type; any other answer does nothing
    // here.
    showGameMsg("navigateMarket", [](int answer) {
        if (answer == PopMsgView::kAnswerSure) ViewManager::shareInstance()->showView(kMallViewType, false);
    });
}

void CommonBaseController::backClick(platform::View*) { ViewManager::shareInstance()->showView(ViewTypeLab, false); }

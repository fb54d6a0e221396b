/*
 * Runs the launch sequence: it starts the services, loads the static data, wires the view manager
 * and the bottom bar to this object, repairs the loaded save, and then shows the settings panel
 * and the start overlay. Once the first frame is drawn, it shows the lab and grants any update
 * bonus. When the info view closes (the start overlay has this object as its delegate), it shows
 * the bonus thanks, then the lost-save message or the story or tasks directly. The story plays
 * only while the config has not recorded it, and its end or a delayed call sets up the task
 * controller exactly once. Callbacks hold a weak pointer, so they do nothing once the delegate is
 * gone.
 */
#include "app/AppDelegate.h"

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/BHReview.h"
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/ServiceManager.h"
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "app/AppData.h"
#include "model/GameBase.h"
#include "model/GameCountDown.h"
#include "model/GameTimer.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/SavedGameLoss.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/world/field/GameField.h"
#include "net/BHAccountClient.h"
#include "net/GameAnalytics.h"
#include "net/ShareProvider.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/services/LocalNotificationCenter.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "screens/social/corner/SettingView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/quests/TaskController.h"
#include "screens/tower/story/GameStartView.h"
#include "screens/tower/story/OpenStoryView.h"

#include <algorithm>

namespace {
// Used when the opening story was already shown: the task controller is set up this long after the
// start overlay closes.
constexpr int64_t kTaskControllerDelayMs = 500;
// Length of the transition that removes the finished story before the task controller is set up.
constexpr double kStoryRemoveSeconds = 1.0;
// Number of first-purchase counters reset by the update bonus, named fp0 to fp4.
constexpr int kFirstPurchaseOffers = 5;
}  // namespace

void AppDelegate::initialize() { BHReview::shareInstance()->setup(); }

bool AppDelegate::didFinishLaunchingWithOptions(const std::shared_ptr<platform::Window>& window)
{
    const platform::Size screen = platform::Screen::size();
    // The blur images are prepared at the full screen size off the launch path.
    ImageHelper::preloadBlurAsync(screen.width, screen.height);
    window_ = window;
    window_->setBackgroundColor(platform::Color::white());
    ServiceManager::shareInstance()->startServerManager();
    AppData::initAppData();
    GameInfo::shareInstance()->genFloorData();

    auto manager = ViewManager::shareInstance();
    manager->setShareProvider(ShareProvider::shareInstance());
    manager->setFactory(std::make_shared<ViewFactory>());
    // The delegate is attached only when the manager's bar really is a BottomBarView.
    // shared_from_this requires this delegate to be owned by a shared_ptr already, otherwise it
    // throws std::bad_weak_ptr.
    if (auto bar = std::dynamic_pointer_cast<BottomBarView>(manager->bottomBarView())) bar->setDelegate(shared_from_this());
    window_->setRootViewController(manager->NavigationController());

    // Runs before any screen or overlay is shown, so nothing is drawn from the unrepaired values.
    repairPlayerState();
    showOverlays();
    window_->makeKeyAndVisible();
    // The first frame shows only the start overlay: the lab it covers is built after it.
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    // The weak pointer lets the callback do nothing if the delegate is destroyed before the first
    // frame.
    window_->afterFirstFrame([weak] {
        if (auto self = weak.lock()) self->showFirstScreen();
    });
    GameAnalytics::shareInstance()->lunachAnalytics();
    ShareProvider::shareInstance()->lunachShareService();
    return true;
}

// A save may carry values that the current rules no longer allow: grades above the maximum,
// negative balances, a level behind its experience, a tower type left from a battle.
void AppDelegate::repairPlayerState()
{
    auto gameData = GameData::shareInstance();
    const int32_t maxGrade = GameInfo::configInstance()->UpMaxMonsterGrade;
    // Empty slots (null or monsterId -1) never count as too high. For example, with a maximum of
    // 10, a grade of 12 counts and a grade of 10 does not.
    const auto gradeTooHigh = [maxGrade](const auto& slot) { return slot && slot->monsterId != -1 && slot->getGrade() > maxGrade; };
    // What the clamps below drop is gone at the next save: the saved entry as it was is kept first.
    if (gameData->getToken() < 0 || gameData->getEndlessKey() < 0 ||
        std::any_of(gameData->slotLists.begin(), gameData->slotLists.end(), gradeTooHigh))
        AppDataHelper::shareInstance()->keepEntryAside(gameData->objectKey, "had values clamped at the start");
    // Every occupied slot gets its HP and attack recomputed, including slots that were just
    // dropped to grade 0.
    for (const auto& slot : gameData->slotLists) {
        if (!slot || slot->monsterId == -1) continue;
        // An over-limit grade goes to 0, not to the maximum: with a maximum of 10, grade 12
        // becomes 0.
        if (gradeTooHigh(slot)) slot->setGrade(0);
        slot->resetHpAndAttack();
    }
    if (gameData->getToken() < 0) gameData->setToken(0);
    if (gameData->getEndlessKey() < 0) gameData->setEndlessKey(0);
    // Adds no experience; it only runs addExp's own handling on the experience as loaded.
    gameData->addExp(0);
    // Any tower type left in the save from a battle is cleared at every launch.
    gameData->towerType = 0;
}

void AppDelegate::showOverlays()
{
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    const platform::Size screen = platform::Screen::size();
    // The panel sits 8 points from the left and is 40 by 132. On a screen 667 high its top is at
    // 459, so its bottom (591) is 76 points above the bottom edge.
    auto panel = SettingView::initWithFrame(platform::Rect{{8, screen.height - 208}, {40, 132}});
    // The fixed tag lets other code find this panel among the host view's subviews.
    panel->setTag(kSettingViewTag);
    host->addSubview(panel);
    auto startView = GameStartView::init();
    startView->setDelegate(shared_from_this());
    startView->showViewAnimal(false);
}

void AppDelegate::showFirstScreen()
{
    ViewManager::shareInstance()->showView(ViewTypeLab, false);
    grantUpdateBonus();
}

void AppDelegate::grantUpdateBonus()
{
    auto gameData = GameData::shareInstance();
    // The bonus is given only when checkUpdateVersion reports an update. resetUpdateVersion then
    // clears that, so each update pays once.
    if (!gameData->checkUpdateVersion()) return;
    // Adds kUpdateBonusToken (10) tokens to the balance, for example 25 becomes 35.
    gameData->setToken(gameData->getToken() + kUpdateBonusToken);
    gameData->resetUpdateVersion();
    // The thanks wait for the start overlay to go: the tap that starts the game would close them unread.
    updateBonusToTell_ = true;
    auto counters = BHShareData::shareInstance();
    for (int offer = 0; offer < kFirstPurchaseOffers; ++offer)
        counters->setData(platform::format("fp%d", {offer}), true, false);
    GameField::shareInstance()->chargeEnergyFull(0);
}

void AppDelegate::tellOfLostSave(const std::string& messageKey)
{
    // Shown once the start overlay is gone, so the tap that starts the game cannot close it unread;
    // only its buttons close it, and the story waits for it.
    auto message = PopMsgView::initWithSure(GameBase::getLocalString(messageKey));
    // Taps outside the buttons do not close the message.
    message->setIsTouchClose(false);
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    // The pressed button's index is ignored: any button continues to the story or tasks.
    message->showView([weak](int) {
        if (auto self = weak.lock()) self->startStoryOrTasks();
    });
}

void AppDelegate::applicationDidEnterBackground()
{
    GameData::shareInstance()->applicationDidEnterBackground();
    GameTimer::shareInstance()->applicationDidEnterBackground();
    // The countdowns are saved before their notifications are registered, both on every move to
    // the background.
    GameCountDown::save();
    GameCountDown::registerNotifications();
}

void AppDelegate::applicationDidBecomeActive()
{
    GameData::shareInstance()->applicationDidBecomeActive();
    GameTimer::shareInstance()->applicationDidBecomeActive();
    GameCountDown::load();
    auto notifications = platform::LocalNotificationCenter::shared();
    notifications->setBadgeNumber(1);
    notifications->setBadgeNumber(0);
    // A login is attempted on every return to the foreground.
    BHAccountClient::shareInstance()->login();
}

void AppDelegate::applicationWillTerminate()
{
    auto gameData = GameData::shareInstance();
    // The player is saved only when isNewer is 0; the countdowns are saved either way.
    if (gameData->isNewer == 0) gameData->saveObject(false);
    GameCountDown::save();
}

bool AppDelegate::handleOpenURL(const std::string&) { return false; }

void AppDelegate::tellOfUpdateBonus()
{
    // The flag is cleared even when no screen can show the message, so the thanks are attempted
    // only once.
    updateBonusToTell_ = false;
    // The thanks appear only when the last controller is a CommonBaseController.
    if (auto screen = std::dynamic_pointer_cast<CommonBaseController>(ViewManager::shareInstance()->getLastController()))
        screen->showGameMsg("updateAppInfo", kUpdateBonusToken, PopMsgView::CostCrystal, [](int) {});
}

void AppDelegate::onInfoViewClosed()
{
    // The bonus thanks come first. After that, a pending lost-save notice delays the story or
    // tasks until its message is closed.
    if (updateBonusToTell_) tellOfUpdateBonus();
    if (auto notice = SavedGameLoss::takeNotice()) tellOfLostSave(*notice);
    else startStoryOrTasks();
}

void AppDelegate::startStoryOrTasks()
{
    auto config = GameInfo::configInstance();
    // Once the story has been shown, the task controller is set up after kTaskControllerDelayMs
    // (500 ms) instead.
    if (config->getStoreShowed()) {
        std::weak_ptr<AppDelegate> weak = weak_from_this();
        platform::RunLoop::main().after(kTaskControllerDelayMs, [weak] {
            if (auto self = weak.lock()) self->setupTaskController();
        });
        return;
    }
    auto story = OpenStoryView::initWithFrame(platform::Screen::bounds());
    story->setup();
    story->setDelegate(shared_from_this());
    ViewManager::shareInstance()->NavigationController()->view()->addSubview(story);
    story->start();
    // The flag is saved right after the story starts, so a later launch skips the story even if
    // this one is cut short.
    config->saveStoreShowed(true);
}

void AppDelegate::onStoryEnd(OpenStoryView* story)
{
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    auto done = [weak] {
        if (auto self = weak.lock()) self->setupTaskController();
    };
    // Without a story still in a view hierarchy there is nothing to animate, so the controller is
    // set up at once.
    if (!story || !story->superview()) {
        done();
        return;
    }
    AnimationHelper::transitionRemoveView(story->shared_from_this(), kStoryRemoveSeconds, done);
}

void AppDelegate::setupTaskController()
{
    // Both the story's end and the delayed call reach this method; the flag makes the second call
    // do nothing.
    if (taskControllerSetUp_) return;
    taskControllerSetUp_ = true;
    TaskController::shareInstance()->setup();
}

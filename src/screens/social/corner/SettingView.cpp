/*
 * Builds the corner panel and keeps its "new" marks in step with the account client and
 * notifications. initUI makes the settings button and a clipped column holding the account and
 * achievement buttons. It subscribes to account, notice, quest, achievement and sound
 * notifications through weak handlers, and registers the panel as the account client's message
 * delegate. Once the account loads, the account mark is lit by a due check-in, a message in state
 * 0, a finished quest whose reward is not taken, or an unread notice. A cloud restore is then
 * offered in two questions, and a successful restore saves and ends the process after a delay.
 */
#include "screens/social/corner/SettingView.h"

#include "BaseFunction/BaseView/ScreenHooks.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/ProgressIndicatorView.h"
#include "model/GameTimer.h"
#include "model/cloud/CloudData.h"
#include "model/player/GameData.h"
#include "model/world/quest/DailyQuest.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHNotice.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/settings/SettingPopView.h"
#include "screens/tower/quests/AchievementListView.h"

#include <algorithm>

namespace {
// How far the button column slides down when collapsed; the clipping parent hides whatever passes
// its bottom edge.
constexpr float kCollapsedY = 76;
// Period of the timer that keeps a restore question in front.
constexpr int32_t kBringIntervalMs = 1000;
// Pause between saving a restored game and ending the process.
constexpr int64_t kEndDelayMs = 2000;
}  // namespace

std::shared_ptr<SettingView> SettingView::initWithFrame(platform::Rect frame)
{
    // initUI needs shared_from_this, so it can only run after make_shared has given the panel an
    // owner.
    auto panel = std::make_shared<SettingView>(frame);
    panel->initUI();
    return panel;
}

void SettingView::initUI()
{
    // _rect keeps the panel's own frame, so showSettingView can return to it after growing to full
    // screen.
    _rect = frame();
    platform::Size size = bounds().size;
    auto owner = platform::Owner::of(shared_from_this());
    _settingView = std::make_shared<platform::View>(bounds());
    _btnSetting = CreateButton::popNormalButton({0, 87, 34, 36}, owner, [this](platform::Control&) { settingClick(true); }, "btn_setting",
                                                "btn_setting_sel", "", "", "");
    _settingView->addSubview(_btnSetting);
    // The column's window is 36 wide and 41 points shorter than the panel; it clips, so a lowered
    // column disappears below it.
    _baseInfoView = std::make_shared<platform::View>(platform::Rect{2, 0, 36, size.height - 36 - 5});
    _baseInfoView->setClipsToBounds(true);
    _InfoView = std::make_shared<platform::View>(platform::Rect{0, 0, 36, _baseInfoView->bounds().size.height});
    _btnAccount = CreateButton::popNormalButton({0, 4, 29, 30}, owner, [this](platform::Control&) { accountClick(); }, "btn_account", "",
                                                "", "", "");
    // Hidden until the account loads: onAccountLoaded shows it and onAccountLogout hides it again.
    _btnAccount->setHidden(true);
    _btnChengjiu = CreateButton::popNormalButton({0, 47, 29, 27}, owner, [this](platform::Control&) { chengjiuClick(); }, "btn_chengjiu",
                                                 "", "", "", "");
    // Each button gets a hidden "new" image at (20, -3), kept so later handlers only toggle its
    // visibility.
    auto mark = [](platform::View& button) {
        auto image = SocialStyle::imageAt("new", {20, -3});
        image->setHidden(true);
        button.addSubview(image);
        return image;
    };
    _imgAccountNew = mark(*_btnAccount);
    _imgChengjiuNew = mark(*_btnChengjiu);
    _InfoView->addSubview(_btnAccount);
    _InfoView->addSubview(_btnChengjiu);
    _baseInfoView->addSubview(_InfoView);
    _settingView->addSubview(_baseInfoView);
    addSubview(_settingView);
    // Starts open without animation; with isClose false this only sets the column's y to 0 and
    // leaves the panel's frame alone.
    showInfoAnimal(false, false);

    // Handlers hold the panel weakly, so a notification that arrives after the panel is gone does
    // nothing.
    std::weak_ptr<SettingView> weak = std::static_pointer_cast<SettingView>(shared_from_this());
    // The inner handler copies weak and the member pointer, so it outlives this local helper.
    auto observe = [&](const char* name, void (SettingView::*handler)()) {
        platform::NotificationCenter::defaultCenter().addObserver(owner, name, [weak, handler](const platform::Notification&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        });
    };
    observe("NotifyAccountLoaded", &SettingView::onAccountLoaded);
    observe("NotifyAccountLogout", &SettingView::onAccountLogout);
    observe("NotifyNoticeLoaded", &SettingView::onNoticeLoaded);
    observe("NotifyDailyQuestCompleted", &SettingView::onDailyQuestCompleted);
    observe("NotifyAchievementGoal", &SettingView::achievementChanged);
    observe("NotifySoundChanaged", &SettingView::soundChanged);
    soundChanged();
    auto account = BHAccountClient::shareInstance();
    account->setMsgDelegate(std::static_pointer_cast<SettingView>(shared_from_this()));
    // The panel is made with the lab, after the first frame: the account may have loaded already.
    if (account->loadState() == BHAccountClient::loaded) onAccountLoaded();
    // A notice may also have loaded already; an unread one lights the mark, which becomes visible
    // once the account button is shown.
    onNoticeLoaded();
}

void SettingView::settingClick(bool withSound)
{
    if (withSound) SocialStyle::playClick();
    PopViewBase::create<SettingPopView>()->showView();
}

void SettingView::accountClick()
{
    SocialStyle::playClick();
    // The mark clears on any click, even when a message box appears instead of the popup.
    _imgAccountNew->setHidden(true);
    auto state = BHAccountClient::shareInstance()->loadState();
    // ownerMismatch means the account belongs to another player, whose nickname fills the message;
    // serverError gets its own message; any other state, loading included, opens the account
    // popup.
    if (state == BHAccountClient::ownerMismatch) {
        PopMsgView::initWithSure(platform::format(SocialStyle::text("accountNotMatch"), {BHAccountClient::shareInstance()->ownerNickName()}))->showView();
    } else if (state == BHAccountClient::serverError) {
        PopMsgView::initWithSure(SocialStyle::text("serverError"))->showView();
    } else {
        PopViewBase::create<AccountPopView>()->showView();
    }
}

void SettingView::chengjiuClick()
{
    SocialStyle::playClick();
    AchievementListView::init()->showView();
    // Clearing the flag lets the next achievement goal light the mark again.
    _isAchievement = false;
    _imgChengjiuNew->setHidden(true);
}

void SettingView::showMsg(const std::string& message) { PopMsgView::initWithSure(message)->shedule(); }

void SettingView::onAccountLoaded()
{
    _btnAccount->setHidden(false);
    auto account = BHAccountClient::shareInstance();
    // A due check-in lights the mark; otherwise any non-null message in state 0 does. The quest
    // check below runs only if neither did.
    if (account->checkInfo() && account->checkInfo()->canCheckin) {
        _imgAccountNew->setHidden(false);
    } else {
        const auto& messages = account->messages();
        if (std::any_of(messages.begin(), messages.end(), [](const auto& message) { return message && message->state == 0; }))
            _imgAccountNew->setHidden(false);
    }
    refreshDailyQuestNewState();
    // A restore is offered after every account load, not just the first.
    checkRestore();
}

void SettingView::refreshDailyQuestNewState()
{
    // When the mark is already lit, the quest list is not scanned. A quest that is complete but
    // rewarded, or still in progress, never lights it.
    if (!_imgAccountNew->isHidden()) return;
    const auto& quests = BHAccountClient::shareInstance()->dailyQuests();
    if (std::any_of(quests.begin(), quests.end(), [](const auto& quest) { return quest && quest->isCompleted() && !quest->hasReward; }))
        _imgAccountNew->setHidden(false);
}

void SettingView::onAccountLogout() { _btnAccount->setHidden(true); }

void SettingView::onNoticeLoaded()
{
    auto notice = BHAccountClient::shareInstance()->notice();
    if (notice && !notice->hasRead()) _imgAccountNew->setHidden(false);
}

// No test here: the notification itself means a quest has just finished.
void SettingView::onDailyQuestCompleted() { _imgAccountNew->setHidden(false); }

void SettingView::achievementChanged()
{
    // Repeated goal notifications are ignored until chengjiuClick clears the flag.
    if (_isAchievement) return;
    _isAchievement = true;
    _imgChengjiuNew->setHidden(false);
}

void SettingView::checkRestore()
{
    std::weak_ptr<SettingView> weak = std::static_pointer_cast<SettingView>(shared_from_this());
    // The player is asked only when the cloud reports a restorable backup. The first question
    // names its level, the second asks again, and only two Yes answers start restoreFromCloud.
    CloudData::shareInstance()->checkCanRestore([weak](bool canRestore, int32_t level) {
        auto self = weak.lock();
        if (!self || !canRestore) return;
        self->askRestore(platform::format(SocialStyle::text("backupInfo1"), {level}), [weak] {
            if (auto self = weak.lock()) self->askRestore(SocialStyle::text("backupInfo2"), [weak] {
                    if (auto self = weak.lock()) self->restoreFromCloud();
                });
        });
    });
}

void SettingView::askRestore(const std::string& text, std::function<void()> onSure)
{
    auto question = PopMsgView::initPopWithData(text);
    std::weak_ptr<PopMsgView> weakQuestion = question;
    auto timer = GameTimer::shareInstance();
    // Each second the question is raised to the top of its superview, so popups shown later do not
    // stay above it. Once the box is gone, the weak pointer makes the tick do nothing.
    timer->registerRepeatTimer(kBringTimerKey, kBringIntervalMs, [weakQuestion](const auto&, int64_t, bool) {
        auto shown = weakQuestion.lock();
        if (shown && shown->superview()) shown->superview()->bringSubviewToFront(shown.get());
    });
    std::weak_ptr<SettingView> weak = std::static_pointer_cast<SettingView>(shared_from_this());
    question->showView([weak, weakQuestion, onSure](int answer) {
        // Any answer stops the timer, so the next question can register the same key afresh.
        GameTimer::shareInstance()->removeTimer(kBringTimerKey);
        if (answer == PopMsgView::kAnswerSure) return onSure();
        // Only a "No" refuses for good; a box closed or touched away asks again at the next check.
        auto shown = weakQuestion.lock();
        if (auto self = weak.lock(); self && shown && shown->isCancelled()) self->refuseRestore();
    });
}

void SettingView::refuseRestore()
{
    // Stored on the game data rather than on the panel, so the refusal outlasts this panel.
    GameData::shareInstance()->isRefuseRestore = true;
}

void SettingView::restoreFromCloud()
{
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    // The indicator covers the navigation controller's view and is kept so the failure path and
    // backapp can hide it.
    _waitingControl = ProgressIndicatorView::showOver(*host, ProgressIndicatorView::removeWhenHidden);
    _waitingControl->show(true);
    std::weak_ptr<SettingView> weak = std::static_pointer_cast<SettingView>(shared_from_this());
    CloudData::shareInstance()->restore([weak](bool restored) {
        // A restore that failed changed nothing: the player is told and plays on.
        if (!restored) {
            if (auto self = weak.lock(); self && self->_waitingControl) {
                self->_waitingControl->hide(true);
                self->_waitingControl.reset();
            }
            PopMsgView::initWithSure(SocialStyle::text("backupRestoreFail"))->showView();
            return;
        }
        // Success: save the restored data, then wait two seconds before backapp ends the process.
        GameData::shareInstance()->saveObject(false);
        platform::RunLoop::main().after(kEndDelayMs, [weak] {
            if (auto self = weak.lock()) self->backapp();
        });
    });
}

void SettingView::backapp()
{
    auto end = [] { ScreenHooks::shareInstance()->endProcess(); };
    // Without an indicator the process ends at once; otherwise it ends after the fade, for example
    // 300 ms when kFadeSeconds is 0.3.
    if (!_waitingControl) return end();
    _waitingControl->hide(true);
    platform::RunLoop::main().after(static_cast<int64_t>(ProgressIndicatorView::kFadeSeconds * 1000), end);
}

void SettingView::onTouch()
{
    // Touches while collapsed do nothing.
    if (_isClose) return;
    _isClose = true;
    showInfoAnimal(true, true);
}

void SettingView::showInfoAnimal(bool isClose, bool isAnimal)
{
    _isClose = isClose;
    platform::Rect frame = _InfoView->frame();
    // Collapsed puts the column 76 points down inside its clipping parent; open puts it at y 0.
    float end = isClose ? kCollapsedY : 0;
    if (!isAnimal) {
        _InfoView->setFrame({frame.x(), end, frame.width(), frame.height()});
        // Only a collapse resizes the panel; opening without animation leaves the frame as it is.
        if (isClose) showSettingView(_isClose);
        return;
    }
    // Snaps to the opposite end first, so the animation always runs the full 76 points whatever
    // the column's current y.
    _InfoView->setFrame({frame.x(), isClose ? 0 : kCollapsedY, frame.width(), frame.height()});
    auto info = _InfoView;
    std::weak_ptr<SettingView> weak = std::static_pointer_cast<SettingView>(shared_from_this());
    platform::AnimationTiming timing;
    timing.duration = 0.25;
    timing.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(
        timing, [info, end, frame] { info->setFrame({frame.x(), end, frame.width(), frame.height()}); },
        [weak, isClose](bool) {
            auto self = weak.lock();
            // Passes the current _isClose rather than the captured flag. If the column was
            // reopened during the animation, the panel therefore goes full screen instead of
            // shrinking.
            if (self && isClose) self->showSettingView(self->_isClose);
        });
}

void SettingView::showSettingView(bool isClose)
{
    // Collapsed: the panel shrinks back to _rect and its content sits at its origin.
    if (isClose) {
        _settingView->setFrame({{0, 0}, _rect.size});
        setFrame(_rect);
        return;
    }
    // Open: the panel fills the screen from 0,0 and its content is placed at _rect, so it stays
    // where it was on screen.
    _settingView->setFrame(_rect);
    platform::Size screen = platform::Screen::size();
    setFrame({0, 0, screen.width, screen.height});
}

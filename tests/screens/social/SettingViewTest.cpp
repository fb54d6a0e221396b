/*
 * Drives the corner settings panel of the social screen through logins against the loopback
 * server, posted notifications and taps. It checks the panel's account and achievement marks, the
 * popups its buttons open, its queued grant messages and the question that offers a server backup.
 * Each test starts from a panel that SetUp adds to the navigation view. serveBackup seeds the
 * server's user before a login, and loginAndWaitForTheCheck logs in, waits until the client has
 * sent QUERYBACKUPINFO, then settles so the answer and any message box are in place. The backup
 * tests log out at the start of each pass so that the next login runs the check again.
 */
#include "SocialScreenTest.h"

#include "model/GameTimer.h"
#include "model/cloud/CloudData.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/corner/SettingView.h"
#include "screens/social/settings/SettingPopView.h"
#include "screens/tower/quests/AchievementListView.h"

namespace {

// Milliseconds in one hour, used for backup ages: in these tests 2 * kHourMs is old enough for the
// backup to be offered, and exactly kHourMs is not.
constexpr int64_t kHourMs = 3600LL * 1000;

class SettingViewTest : public SocialScreenTest {
protected:
    void SetUp() override
    {
        SocialScreenTest::SetUp();
        // The y of the frame works out to 480 - 208 = 272, with a width of 40 and a height of 132.
        panel = SettingView::initWithFrame({8, 480 - 208, 40, 132});
        panel->setTag(SettingView::kTag);
        host().addSubview(panel);
    }
    // The server holds a backup of the given level, taken `ageMs` before its clock, whose game has
    // `crystals` crystals.
    void serveBackup(int64_t level, int64_t ageMs, int32_t crystals)
    {
        // The payload is captured with the token briefly set to `crystals` and the player's own
        // token is then put back, so the backup differs from the local game in its crystal count
        // while the local game is left as it was; an absent payload becomes an empty string.
        int32_t own = gameData->getToken();
        gameData->setToken(crystals);
        std::string payload = CloudData::shareInstance()->payloadText().value_or("");
        gameData->setToken(own);
        // The server state is edited under its own mutex, as login() in the base class also does.
        std::lock_guard<std::mutex> lock(server.stateMutex());
        // Called with the same id, nickname and number that login() passes to addUser.
        int64_t id = server.state().addUser("G:1", "Rin", 1);
        auto* user = server.state().user(id);
        user->backup = payload;
        user->backupLevel = level;
        // The age is measured back from the server's dateMs, not from the local clock.
        user->backupDateMs = server.state().dateMs - ageMs;
    }
    void loginAndWaitForTheCheck()
    {
        login();
        // QUERYBACKUPINFO is the backup-info request; once it has been seen, settle runs the loop
        // until its answer and any message box have arrived.
        waitFor([&] { return !server.requestsFor("QUERYBACKUPINFO").empty(); });
        settle();
    }
    std::shared_ptr<SettingView> panel;
};

// The button stays hidden until a login loads the account, and a check-in that can be made turns
// the mark on. A logout hides the button again but leaves the mark as it was.
TEST_F(SettingViewTest, TheAccountButtonShowsOnceLoadedWithItsMark)
{
    EXPECT_TRUE(panel->accountButton()->isHidden());
    login([](auto& user) { user.checkInfo = {{"can_check_in", true}, {"days", 1}}; });
    EXPECT_FALSE(panel->accountButton()->isHidden());
    EXPECT_FALSE(panel->accountMark()->isHidden());
    platform::NotificationCenter::defaultCenter().post("NotifyAccountLogout");
    EXPECT_TRUE(panel->accountButton()->isHidden());
    EXPECT_FALSE(panel->accountMark()->isHidden());
}

// The lab, and this panel with it, is built after the first frame, which can be after the login.
TEST_F(SettingViewTest, APanelMadeAfterTheLoginShowsTheAccountAndOffersTheBackup)
{
    // The SetUp panel is removed and released, so only the panel built after the login can react.
    panel->removeFromSuperview();
    panel.reset();
    serveBackup(9, 2 * kHourMs, 5);
    login([](auto& user) { user.checkInfo = {{"can_check_in", true}, {"days", 1}}; });
    // No panel exists during this login, so no question about the backup is expected yet.
    EXPECT_TRUE(messageBoxes().empty());

    panel = SettingView::initWithFrame({8, 480 - 208, 40, 132});
    host().addSubview(panel);
    waitFor([&] { return !server.requestsFor("QUERYBACKUPINFO").empty(); });
    settle();
    EXPECT_FALSE(panel->accountButton()->isHidden());
    EXPECT_FALSE(panel->accountMark()->isHidden());
    // backupInfo1 is formatted with the backup's level, 9 here.
    EXPECT_EQ(lastMessage(), platform::format(text("backupInfo1"), {9}));
}

TEST_F(SettingViewTest, NothingWaitingLeavesTheMarkOffUntilADailyQuestCompletes)
{
    // With can_check_in false nothing is waiting, so the mark starts off and the daily-quest
    // notification alone turns it on.
    login([](auto& user) { user.checkInfo = {{"can_check_in", false}, {"days", 1}}; });
    EXPECT_TRUE(panel->accountMark()->isHidden());
    platform::NotificationCenter::defaultCenter().post("NotifyDailyQuestCompleted");
    EXPECT_FALSE(panel->accountMark()->isHidden());
}

TEST_F(SettingViewTest, TheAccountButtonOpensThePopupOrSaysWhyNot)
{
    // Each state is set on the client before the tap. An owner mismatch and a server error each
    // show a box with their own text, while idle opens the account popup.
    struct Case {
        int64_t state;
        std::string message;
    } cases[] = {{BHAccountClient::ownerMismatch, platform::format(text("accountNotMatch"), {client->ownerNickName()})},
                 {BHAccountClient::serverError, text("serverError")},
                 {BHAccountClient::idle, ""}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.state);
        client->disableGameCenter(c.state);
        // The mark is shown again before every tap, so each case checks that the tap hides it.
        panel->accountMark()->setHidden(false);
        panel->accountClick();
        app->advance(300);
        EXPECT_TRUE(panel->accountMark()->isHidden());
        if (c.message.empty()) {
            ASSERT_TRUE(AccountPopView::current());
            AccountPopView::current()->closeWithoutAnimal();
        } else {
            EXPECT_EQ(lastMessage(), c.message);
            EXPECT_FALSE(AccountPopView::current());
            // The box is answered before the next case, so lastMessage reads that case's box.
            answerLastBox(true);
        }
    }
}

TEST_F(SettingViewTest, TheAchievementMarkShowsOnceUntilTheAchievementsAreOpened)
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post("NotifyAchievementGoal");
    EXPECT_FALSE(panel->achievementMark()->isHidden());
    // A second goal while the mark is already on still leaves isAchievement set.
    center.post("NotifyAchievementGoal");
    EXPECT_TRUE(panel->isAchievement());
    tapView(*panel->achievementButton());
    std::shared_ptr<AchievementListView> list;
    for (const auto& view : host().subviews())
        if (auto shown = std::dynamic_pointer_cast<AchievementListView>(view)) list = shown;
    ASSERT_TRUE(list);
    list->closeWithoutAnimal();
    // Closing the list clears the mark, and the next goal below sets it again.
    EXPECT_TRUE(panel->achievementMark()->isHidden());
    center.post("NotifyAchievementGoal");
    EXPECT_FALSE(panel->achievementMark()->isHidden());
}

TEST_F(SettingViewTest, TheSettingsButtonOpensTheSettings)
{
    tapView(*panel->settingButton());
    app->advance(300);
    bool shown = false;
    // The result is OR-ed over all subviews, so any SettingPopView counts.
    for (auto& view : host().subviews()) shown |= std::dynamic_pointer_cast<SettingPopView>(view) != nullptr;
    EXPECT_TRUE(shown);
}

TEST_F(SettingViewTest, GrantMessagesQueueOneAfterAnother)
{
    // Two messages in a row: only the first box is on screen, and the second appears only once the
    // first has been answered.
    panel->showMsg("first");
    panel->showMsg("second");
    app->advance(300);
    EXPECT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(lastMessage(), "first");
    answerLastBox(true);
    EXPECT_EQ(lastMessage(), "second");
}

TEST_F(SettingViewTest, ABackupNotNewerOrNotOlderThanAnHourIsNotOffered)
{
    struct Case {
        int64_t level, ageMs;
    } cases[] = {{1, 2 * kHourMs}, {9, kHourMs}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Each pass overwrites the user's backup before logging in again.
        serveBackup(c.level, c.ageMs, 5);
        client->logout();
        loginAndWaitForTheCheck();
        EXPECT_TRUE(messageBoxes().empty());
    }
}

TEST_F(SettingViewTest, ClosingOrTouchingBesideTheQuestionAsksAgainLater)
{
    serveBackup(9, 2 * kHourMs, 5);
    // One pass dismisses the question with its close button and the other with a tap at {4, 4}
    // beside it. Neither sets isRefuseRestore, so the last login below asks again.
    for (bool beside : {false, true}) {
        SCOPED_TRACE(beside);
        client->logout();
        loginAndWaitForTheCheck();
        ASSERT_EQ(lastMessage(), platform::format(text("backupInfo1"), {9}));
        if (beside)
            app->tap({4, 4});
        else
            tapView(*messageBoxes().back()->closeButton());
        app->advance(500);
        EXPECT_TRUE(messageBoxes().empty());
        EXPECT_FALSE(gameData->isRefuseRestore);
    }
    client->logout();
    loginAndWaitForTheCheck();
    EXPECT_EQ(lastMessage(), platform::format(text("backupInfo1"), {9}));
}

TEST_F(SettingViewTest, RefusingEitherQuestionIsRemembered)
{
    // There are two ways to refuse: cancel on the first question, or confirm it and cancel the
    // second (backupInfo2). Either way isRefuseRestore is set, the kBringTimerKey timer stops, and
    // the last login shows nothing.
    for (bool sureFirst : {false, true}) {
        SCOPED_TRACE(sureFirst);
        // The flag is reset so the second pass starts unrefused.
        gameData->isRefuseRestore = false;
        serveBackup(9, 2 * kHourMs, 5);
        client->logout();
        loginAndWaitForTheCheck();
        EXPECT_EQ(lastMessage(), platform::format(text("backupInfo1"), {9}));
        // The timer under kBringTimerKey runs while the question is up.
        EXPECT_TRUE(GameTimer::shareInstance()->checkTimer(SettingView::kBringTimerKey));
        if (sureFirst) {
            answerLastBox(true);
            EXPECT_EQ(lastMessage(), text("backupInfo2"));
        }
        tapView(*messageBoxes().back()->cancelButton());
        app->advance(500);
        EXPECT_TRUE(gameData->isRefuseRestore);
        EXPECT_FALSE(GameTimer::shareInstance()->checkTimer(SettingView::kBringTimerKey));
        EXPECT_TRUE(messageBoxes().empty());
    }
    client->logout();
    loginAndWaitForTheCheck();
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(SettingViewTest, TheQuestionStaysInFront)
{
    serveBackup(9, 2 * kHourMs, 5);
    loginAndWaitForTheCheck();
    auto question = messageBoxes().back();
    // A view is added after the question. After 1100 ms the question is expected to be the host's
    // front-most subview again.
    auto later = std::make_shared<platform::View>(platform::Rect{0, 0, 10, 10});
    host().addSubview(later);
    app->advance(1100);
    EXPECT_EQ(host().subviews().back(), question);
}

}  // namespace

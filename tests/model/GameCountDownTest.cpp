/*
 * Tests GameCountDown, the cycle-based countdowns kept in the key-value store. Starting a
 * countdown stores its begin time, interval, cycle count, message and web-date flag under its key
 * plus a suffix, and adds the key to the "CountDownKeys" list. Refreshes driven by the fake run
 * loop count passed cycles and seconds left and post "NotifyCountDownChanged", which the fixture
 * records. A countdown is erased with all its entries when it completes or is removed. Other tests
 * cover restoring from the store, the optional server clock plugged through ServerClock, and local
 * notifications for end times and play reminders. Every test except the reminder test calls load
 * before starting countdowns.
 */
#include "BaseFunction/LocalNotifications.h"
#include "model/GameCountDown.h"
#include "model/GameTimer.h"
#include "model/ServerClock.h"
#include "net/WebDate.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/LocalNotificationCenter.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// These are the suffixes of every store entry a countdown writes. Tests check that all of them are
// gone once it completes or is removed.
const char* const entrySuffixes[] = {"Begin", "Interval", "Cycle", "Message", "UseWebDate"};

class GameCountDownTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // The wall clock is fixed at 1700000000000 ms, so a countdown started now begins at
        // 1700000000.0 seconds.
        clock->setWallMs(1700000000000);
        platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(observer_), "NotifyCountDownChanged",
            [this](const platform::Notification& notification) {
                // The seconds left are recorded at the moment of each announcement, because left()
                // keeps changing afterwards.
                const auto countDown = std::static_pointer_cast<GameCountDown>(notification.object);
                announced.push_back(countDown);
                announcedLeft.push_back(countDown->left());
            });
    }
    void TearDown() override
    {
        // The plugged lambdas capture a test's local variables by reference, so unplugging here
        // stops them from being called after that test ends.
        ServerClock::unplug();
        BrinholdTest::TearDown();
    }

    platform::KeyValueStore& store() { return platform::KeyValueStore::standard(); }
    // Rounds to whole milliseconds, so 0.2 s becomes 200 ms.
    void advanceSeconds(double seconds) { advance(static_cast<int64_t>(std::llround(seconds * 1000))); }
    // A missing list gives a null Json, so comparing it with an expected array fails instead of
    // throwing.
    Json storedKeys() { return store().jsonForKey("CountDownKeys").value_or(Json()); }
    void plugServerClock(int32_t& state, double& date)
    {
        // Both lambdas hold references, so changing state or date in the test changes what the
        // server clock reports on the next refresh.
        ServerClock::plug({[&state] { return state; }, [&date] { return date; }});
    }

    std::vector<std::shared_ptr<GameCountDown>> announced;
    std::vector<double> announcedLeft; // the countdown's seconds left when it was announced

private:
    std::shared_ptr<int> observer_ = std::make_shared<int>(0);
};

TEST_F(GameCountDownTest, StartStoresTheCountdownAndItsKey)
{
    GameCountDown::load();
    // The arguments are interval 10 s, 3 cycles and the message sent when the countdown ends.
    const auto countDown = GameCountDown::countDown("PotionMixCountDown", 10.0, 3, std::string("mixCompleted"));
    EXPECT_EQ(GameCountDown::getCountDown("PotionMixCountDown"), countDown);
    EXPECT_DOUBLE_EQ(*store().doubleForKey("PotionMixCountDownBegin"), 1700000000.0);
    EXPECT_DOUBLE_EQ(*store().doubleForKey("PotionMixCountDownInterval"), 10.0);
    EXPECT_EQ(*store().integerForKey("PotionMixCountDownCycle"), 3);
    EXPECT_EQ(*store().stringForKey("PotionMixCountDownMessage"), "mixCompleted");
    EXPECT_EQ(*store().boolForKey("PotionMixCountDownUseWebDate"), false);
    EXPECT_EQ(storedKeys(), Json::parse(R"(["PotionMixCountDown"])"));
}

TEST_F(GameCountDownTest, RefreshCountsPassedCyclesAndTheSecondsLeft)
{
    GameCountDown::load();
    // Interval 10 s over 25 s: 2 whole cycles have passed and 10 - 5 = 5 s are left in the third.
    // With no message, no Message entry is written.
    const auto countDown = GameCountDown::countDown("Mix", 10.0, 3, std::nullopt);
    advanceSeconds(25);
    EXPECT_EQ(countDown->passedCycle(), 2);
    EXPECT_DOUBLE_EQ(countDown->left(), 5.0);
    EXPECT_FALSE(countDown->isCompleted());
    EXPECT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), countDown);
    EXPECT_FALSE(store().contains("MixMessage"));
}

TEST_F(GameCountDownTest, CompletionAnnouncesOnceAndRemovesEveryEntry)
{
    GameCountDown::load();
    // This countdown has a 1 s interval and the default cycle count, while "Other" stays running,
    // so the stored key list must keep only "Other".
    const auto countDown = GameCountDown::countDown("RestoreEnergy", 1.0, std::string("energyIsFull"));
    GameCountDown::countDown("Other", 100.0);
    advanceSeconds(3);
    EXPECT_TRUE(countDown->isCompleted());
    EXPECT_DOUBLE_EQ(countDown->left(), -1.0);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), countDown), 5); // at 0.2 s to 1.0 s
    // Finds the last announcement of this countdown by searching backwards. base() minus begin
    // minus one turns the reverse iterator into an index, and -1 left marks that announcement as
    // the completion.
    EXPECT_DOUBLE_EQ(announcedLeft[std::find(announced.rbegin(), announced.rend(), countDown).base() - announced.begin() - 1], -1.0);
    EXPECT_EQ(GameCountDown::getCountDown("RestoreEnergy"), nullptr);
    for (const char* suffix : entrySuffixes)
        EXPECT_FALSE(store().contains(std::string("RestoreEnergy") + suffix)) << suffix;
    EXPECT_EQ(storedKeys(), Json::parse(R"(["Other"])"));
}

TEST_F(GameCountDownTest, NothingWakesTheGameWhileNoCountdownRuns)
{
    // The run loop has no due time after load alone. It gets one while a countdown runs and loses
    // it once the countdown completes within 2 s.
    auto& loop = platform::RunLoop::main();
    GameCountDown::load();
    EXPECT_FALSE(loop.nextDueMs());
    GameCountDown::countDown("RestoreEnergy", 1.0);
    EXPECT_TRUE(loop.nextDueMs());
    advanceSeconds(2);
    EXPECT_FALSE(loop.nextDueMs());
}

TEST_F(GameCountDownTest, StopAndRemoveLeaveNothingStored)
{
    GameCountDown::load();
    GameCountDown::countDown("A", 50.0, 2, std::string("a"));
    GameCountDown::countDown("B", 50.0);
    GameCountDown::removeCountDown("A");
    // Removing a key that was never started leaves the store and the other countdown untouched.
    GameCountDown::removeCountDown("missing");
    EXPECT_EQ(GameCountDown::getCountDown("A"), nullptr);
    for (const char* suffix : entrySuffixes)
        EXPECT_FALSE(store().contains(std::string("A") + suffix)) << suffix;
    EXPECT_EQ(storedKeys(), Json::parse(R"(["B"])"));
}

TEST_F(GameCountDownTest, IntervalOfZeroOrLessIsRefused)
{
    GameCountDown::load();
    // NaN is not greater than zero either, so all three intervals are refused.
    for (const double interval : {0.0, -5.0, std::nan("")}) {
        const auto countDown = GameCountDown::countDown("Bad", interval, 2, std::string("bad"));
        // A refused countdown is still returned, but it is neither registered nor stored.
        ASSERT_NE(countDown, nullptr);
        EXPECT_EQ(GameCountDown::getCountDown("Bad"), nullptr) << interval;
        EXPECT_FALSE(store().contains("BadInterval")) << interval;
        countDown->refresh(); // divides by nothing
        EXPECT_EQ(countDown->passedCycle(), 0);
    }
    advanceSeconds(1);
    // Refused countdowns are never refreshed by the run loop, so nothing is announced.
    EXPECT_TRUE(announced.empty());
}

TEST_F(GameCountDownTest, StoredCountdownsAreRestoredInReverseAndFinishedOnesCompleteAtOnce)
{
    // Every stored countdown began 100 s before the fixed now.
    const double begin = 1700000000.0 - 100.0;
    auto storeCountDown = [&](const std::string& key, double interval, int64_t cycle) {
        store().setDouble(key + "Begin", begin);
        store().setDouble(key + "Interval", interval);
        store().setInteger(key + "Cycle", cycle);
        store().setBool(key + "UseWebDate", false);
    };
    storeCountDown("Finished", 30.0, 2);  // ended 40 s ago while the program was closed
    // Running takes 60 × 3 = 180 s in all and still runs after 100 s. Broken has a zero interval,
    // and NeverStored is listed without any entries.
    storeCountDown("Running", 60.0, 3);
    storeCountDown("Broken", 0.0, 1);
    store().setJson("CountDownKeys", Json::parse(R"(["Running", "Broken", "Finished", "NeverStored"])"));

    GameCountDown::load();
    const auto running = GameCountDown::getCountDown("Running");
    const auto finished = GameCountDown::getCountDown("Finished");
    ASSERT_NE(running, nullptr);
    ASSERT_NE(finished, nullptr);
    // Neither an entry with a zero interval nor a listed key without entries is restored.
    EXPECT_EQ(GameCountDown::getCountDown("Broken"), nullptr);
    EXPECT_EQ(GameCountDown::getCountDown("NeverStored"), nullptr);

    advanceSeconds(0.2);
    // Finished completes on the first refresh, so it is announced once and then dropped.
    EXPECT_EQ(std::count(announced.begin(), announced.end(), finished), 1);
    EXPECT_EQ(GameCountDown::getCountDown("Finished"), nullptr);
    EXPECT_EQ(running->passedCycle(), 1);
    // After 100.2 s one 60 s cycle has passed, leaving 60 - 40.2 = 19.8 s.
    EXPECT_NEAR(running->left(), 19.8, 1e-6);
    EXPECT_EQ(storedKeys(), Json::parse(R"(["Running"])"));

    GameCountDown::countDown("Newer", 60.0);
    EXPECT_EQ(storedKeys(), Json::parse(R"(["Newer", "Running"])")); // written from the newest to the oldest
}

TEST_F(GameCountDownTest, LoadAgainRegistersTheRefreshAfterTheBackgroundDrop)
{
    GameCountDown::load();
    const auto countDown = GameCountDown::countDown("Mix", 10.0, 1, std::nullopt);
    GameCountDown::save();
    // Entering background drops the GameTimer entries, including the countdown's refresh, before
    // its first tick.
    GameTimer::shareInstance()->applicationDidEnterBackground();
    store().remove("CountDownKeys"); // the list in memory is kept, nothing is read again
    advanceSeconds(4);
    // With no refresh having run, left() still holds its starting value.
    EXPECT_DOUBLE_EQ(countDown->left(), 0.0);
    GameCountDown::load();
    // The refresh is registered again, and 4.2 s after the start 10 - 4.2 = 5.8 s are left.
    advanceSeconds(0.2);
    EXPECT_EQ(GameCountDown::getCountDown("Mix"), countDown);
    EXPECT_NEAR(countDown->left(), 5.8, 1e-6);
}

TEST_F(GameCountDownTest, IncreaseCycleLengthensAndStoresTheCountdown)
{
    GameCountDown::load();
    const auto countDown = GameCountDown::countDown("RestoreEnergy", 180.0, 2, std::nullopt);
    // The added cycles are stored at once, so the cycle entry reads 2 + 3 = 5 without a save.
    countDown->increaseCycle(3);
    EXPECT_EQ(countDown->cycle(), 5);
    EXPECT_EQ(*store().integerForKey("RestoreEnergyCycle"), 5);
}

TEST_F(GameCountDownTest, ServerClockCountdownNeedsTheServerClockRunning)
{
    int32_t state = 2;
    double date = 5000.0;
    plugServerClock(state, date);
    GameCountDown::load();

    // With state 2 the server-clock countdown is refused and reports itself disabled.
    const auto refused = GameCountDown::countDown("RestorePower6", 7200.0, 1, std::nullopt, true);
    EXPECT_EQ(GameCountDown::getCountDown("RestorePower6"), nullptr);
    EXPECT_FALSE(refused->isEnabled());

    state = 1;
    const auto countDown = GameCountDown::countDown("RestorePower6", 7200.0, 1, std::nullopt, true);
    EXPECT_TRUE(countDown->isEnabled());
    // With state 1 it starts, and its begin time comes from the server date, not the wall clock.
    EXPECT_DOUBLE_EQ(*store().doubleForKey("RestorePower6Begin"), 5000.0);
    date = 5200.0;
    advanceSeconds(0.2);
    // Server date 5200 is 200 s after the begin, so 7200 - 200 = 7000 s are left.
    EXPECT_DOUBLE_EQ(countDown->left(), 7000.0);

    state = 2;
    date = 9000.0;
    announced.clear();
    advanceSeconds(1);
    EXPECT_TRUE(announced.empty());
    // Once the state is back to 2, refreshes announce nothing and the seconds left stay frozen
    // even though the server date jumped.
    EXPECT_DOUBLE_EQ(countDown->left(), 7000.0);
}

TEST_F(GameCountDownTest, WithoutAPluggedClockTheServerClockIsUnavailable)
{
    GameCountDown::load();
    GameCountDown::countDown("RestorePower6", 7200.0, 1, std::nullopt, true);
    // Without a plugged clock the state reads kUnavailable, so the countdown is refused.
    EXPECT_EQ(ServerClock::state(), WebDate::kUnavailable);
    EXPECT_EQ(GameCountDown::getCountDown("RestorePower6"), nullptr);
}

TEST_F(GameCountDownTest, EndNotificationsFollowTheLastRefresh)
{
    GameCountDown::load();
    // This earlier notification under "Mix" is expected to be replaced.
    LocalNotifications::scheduleLocalNotification("Mix", "stale", 999000);
    GameCountDown::countDown("Mix", 10.0, 3, std::string("mixCompleted"));
    GameCountDown::countDown("Silent", 10.0, 3, std::nullopt);
    // Neither a countdown with no message nor one with an empty message gets a notification.
    GameCountDown::countDown("Empty", 10.0, 3, std::string(""));
    advanceSeconds(25);
    GameCountDown::save();
    GameCountDown::registerNotifications();

    const auto scheduled = platform::LocalNotificationCenter::shared()->scheduledNotifications();
    // Only "Mix" remains scheduled, and the stale text is gone.
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].alertBody, "mixCompleted");
    EXPECT_EQ(scheduled[0].userInfo.at("notifyKey"), "Mix");
    EXPECT_EQ(scheduled[0].fireDateMs, GameTimer::getCurrentTime() + 5000); // (3 - 1 - 2) x 10 + 5 s
}

TEST_F(GameCountDownTest, RemindPlayIsScheduledOnceTwoDaysAhead)
{
    GameCountDown::registerRemindPlayNotification();
    // Calling this a second time does not add another notification.
    GameCountDown::registerRemindPlayNotification();
    const auto scheduled = platform::LocalNotificationCenter::shared()->scheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].userInfo.at("notifyKey"), "RemindPlay");
    // 172800000 ms is 48 hours.
    EXPECT_EQ(scheduled[0].fireDateMs, GameTimer::getCurrentTime() + 172800000);
    EXPECT_FALSE(scheduled[0].alertBody.empty());
}

} // namespace

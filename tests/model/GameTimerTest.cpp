/*
 * Tests the GameTimer shared instance, which keeps keyed entries in timerList and drives them from
 * a run-loop tick. A repeating entry calls back near each multiple of its interval, with the
 * milliseconds elapsed since it was registered. A one-shot entry calls back every interval until
 * its `until` time, then once with isEnd set, and is removed. The tick is scheduled only for when
 * some entry will act and stops once a tick ends with no entries left. Entering background drops
 * every entry. Other tests cover the span tolerance, queries and delays of running entries, local
 * notifications, and reading the entries of a saved timer.
 */
#include "model/GameTimer.h"
#include "platform/services/LocalNotificationCenter.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records one callback. The defaulted comparison lets whole vectors of calls be compared.
struct Call {
    int64_t elapsed;
    bool isEnd;
    bool operator==(const Call&) const = default;
};

class GameTimerTest : public BrinholdTest {
protected:
    std::shared_ptr<GameTimer> timer = GameTimer::shareInstance();

    // The lambda captures the vector by reference, so the vector must outlive the entry.
    GameTimer::OnGameTimer recordInto(std::vector<Call>& calls)
    {
        return [&calls](const std::shared_ptr<TimerData>&, int64_t elapsed, bool isEnd) { calls.push_back({elapsed, isEnd}); };
    }
};

TEST_F(GameTimerTest, RepeatingEntryFiresNearEachMultipleOfItsInterval)
{
    std::vector<Call> calls;
    timer->registerRepeatTimer("repeat", 100, recordInto(calls));
    advance(300);
    // The repeating entry is called at each multiple of 100 ms and stays registered.
    EXPECT_EQ(calls, (std::vector<Call>{{100, false}, {200, false}, {300, false}}));
    EXPECT_TRUE(timer->checkTimer("repeat"));
}

TEST_F(GameTimerTest, TickSleepsThroughTicksAtWhichNoEntryActs)
{
    std::vector<Call> calls;
    auto& loop = platform::RunLoop::main();
    const int64_t start = loop.nowMs();
    timer->registerRepeatTimer("slow", 1000, recordInto(calls));
    // With only a 1000 ms entry, the next wake-up is a whole interval away rather than the next
    // tick.
    EXPECT_EQ(loop.nextDueMs(), start + 1000);
    advance(1000);
    EXPECT_EQ(calls, (std::vector<Call>{{1000, false}}));
    EXPECT_EQ(loop.nextDueMs(), start + 2000);
}

TEST_F(GameTimerTest, EntryRegisteredBetweenTicksFiresAtOnceForTheMultipleZero)
{
    std::vector<Call> first;
    std::vector<Call> later;
    timer->registerRepeatTimer("first", 1000, recordInto(first));
    advance(50);
    timer->registerRepeatTimer("later", 100, recordInto(later));
    advance(10);
    // "later" is registered 50 ms after "first" and fires 10 ms after its own registration,
    // because 10 ms is within the tolerance of the multiple zero.
    EXPECT_EQ(later, (std::vector<Call>{{10, false}}));
}

TEST_F(GameTimerTest, OneShotEntryStepsThenEndsAndStopsTheTick)
{
    std::vector<Call> calls;
    timer->registerTimer("once", 100, 40, recordInto(calls));
    advance(200);
    // With until 100 and interval 40, the steps at 40 and 80 are followed by the end call at 100.
    // The entry is then removed and the tick stops.
    EXPECT_EQ(calls, (std::vector<Call>{{40, false}, {80, false}, {100, true}}));
    EXPECT_FALSE(timer->checkTimer("once"));
    EXPECT_FALSE(timer->isTicking());
}

struct OneShotCase {
    int32_t until;
    int32_t interval;
    std::vector<Call> expected;
};

TEST_F(GameTimerTest, OneShotEdgeCases)
{
    const OneShotCase cases[] = {
        {0, 0, {{20, true}}},     // ends on the first tick
        {60, 0, {{60, true}}},    // no interval: only the end call
        {60, -5, {{60, true}}},
    };
    for (const auto& c : cases) {
        std::vector<Call> calls;
        timer->registerTimer("once", c.until, c.interval, recordInto(calls));
        advance(200);
        EXPECT_EQ(calls, c.expected) << "until " << c.until << " interval " << c.interval;
    }
}

TEST_F(GameTimerTest, RepeatingEntryWithoutIntervalNeverCallsAndStays)
{
    std::vector<Call> calls;
    // checkSpan never matches a zero interval, so this entry never calls back but is kept.
    timer->registerRepeatTimer("idle", 0, recordInto(calls));
    advance(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timer->checkTimer("idle"));
}

TEST_F(GameTimerTest, RegisteringAKeyAgainReplacesEntryAndCallback)
{
    std::vector<Call> old;
    std::vector<Call> replacement;
    timer->registerRepeatTimer("key", 100, recordInto(old));
    timer->registerRepeatTimer("key", 100, recordInto(replacement));
    advance(100);
    EXPECT_TRUE(old.empty());
    EXPECT_EQ(replacement.size(), 1u);
    // The second registration replaces the first in place, so only the replacement is called and
    // the list holds one entry.
    EXPECT_EQ(timer->timerList.size(), 1u);
}

TEST_F(GameTimerTest, CallbackRemovingItsOwnEntryStopsFurtherCallsButNotTheTick)
{
    int calls = 0;
    timer->registerRepeatTimer("self", 100, [&](const std::shared_ptr<TimerData>& entry, int64_t, bool) {
        ++calls;
        // Removing the entry inside its own callback prevents any later call. The tick keeps
        // running until a later tick finds the list empty.
        timer->removeTimer(entry->timerKey);
    });
    advance(500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer->timerList.empty());
    EXPECT_TRUE(timer->isTicking());
    // Removing an empty key must be a harmless no-op.
    timer->removeTimer("");
}

TEST_F(GameTimerTest, EndCallbackThatRegistersItsKeyAgainKeepsTheNewEntryRunning)
{
    int ends = 0;
    std::function<void()> arm = [&] {
        timer->registerTimer("again", 40, 0, [&](const std::shared_ptr<TimerData>&, int64_t, bool isEnd) {
            // The end callback registers the same key again twice, giving three ends. After the
            // third end nothing is registered, so the tick stops.
            if (isEnd && ++ends < 3)
                arm();
        });
    };
    arm();
    advance(500);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(timer->isTicking());
}

TEST_F(GameTimerTest, EntryAddedByACallbackIsFirstCheckedOnTheNextTick)
{
    std::vector<Call> added;
    timer->registerTimer("starter", 0, 0, [&](const std::shared_ptr<TimerData>&, int64_t, bool) {
        // This entry is registered during a tick. It is not checked in that tick, and at the next
        // tick its elapsed time, 20 ms, counts from its registration.
        timer->registerTimer("added", 0, 0, recordInto(added));
    });
    advance(20);
    EXPECT_TRUE(added.empty());
    advance(20);
    EXPECT_EQ(added, (std::vector<Call>{{20, true}}));
}

TEST_F(GameTimerTest, BackgroundDropsEntriesWithoutTheirEndCalls)
{
    std::vector<Call> calls;
    timer->registerTimer("once", 1000, 0, recordInto(calls));
    timer->registerRepeatTimer("repeat", 100, recordInto(calls));
    timer->applicationDidEnterBackground();
    advance(2000);
    // Neither the one-shot nor the repeating entry gets a final call.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timer->timerList.empty());
    EXPECT_FALSE(timer->isTicking());
}

TEST_F(GameTimerTest, SettingTheDeviceClockBackChangesNoElapsedTime)
{
    std::vector<Call> repeating;
    std::vector<Call> once;
    timer->registerRepeatTimer("repeat", 100, recordInto(repeating));
    timer->registerTimer("once", 300, 0, recordInto(once));
    advance(40);
    const int64_t wall = GameTimer::getCurrentTime();
    // The wall clock is moved back an hour, but elapsed times keep following the run loop's own
    // time, so both entries still fire on schedule.
    clock->setWallMs(wall - 3600000);
    advance(260);
    EXPECT_EQ(repeating, (std::vector<Call>{{100, false}, {200, false}, {300, false}}));
    EXPECT_EQ(once, (std::vector<Call>{{300, true}}));
    EXPECT_EQ(timer->querySpan("repeat")->timeStamp, wall - 3600000 + 260); // the wall clock is kept as it is
}

struct ToleranceCase {
    int64_t elapsed;
    int32_t interval;
    bool expected;
};

TEST_F(GameTimerTest, SpanToleranceIsTenMillisecondsEitherSide)
{
    const ToleranceCase cases[] = {
        {0, 100, true}, {10, 100, true}, {11, 100, false}, {89, 100, false}, {90, 100, true},
        {1010, 100, true}, {-5, 100, true}, {15, 21, true}, {5, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameTimer::checkSpan(c.elapsed, c.interval), c.expected) << c.elapsed << " / " << c.interval;
}

TEST_F(GameTimerTest, QueriesAndDelaysOfARunningEntry)
{
    std::vector<Call> calls;
    timer->registerTimer("delayed", 100, 0, recordInto(calls));
    advance(60);
    // queryInterval gives the milliseconds elapsed so far, and 0 for an unknown key.
    EXPECT_EQ(timer->queryInterval("delayed"), 60);
    EXPECT_EQ(timer->queryInterval("missing"), 0);
    EXPECT_TRUE(timer->delayTimer("delayed", 100)); // until becomes 40 left + 100
    EXPECT_EQ(timer->querySpan("delayed")->until, 140);
    EXPECT_FALSE(timer->delayTimer("missing", 100));
    EXPECT_EQ(timer->querySpan(""), nullptr);

    auto replacement = TimerData::create();
    replacement->timerKey = "delayed";
    replacement->until = 50;
    // The replacement keeps the 140 - 60 = 80 ms that were left and adds its own 50 ms, then takes
    // the old entry's place.
    EXPECT_TRUE(timer->delayTimer(replacement, recordInto(calls))); // 50 + the 80 left
    EXPECT_EQ(replacement->until, 130);
    EXPECT_EQ(timer->timerList.size(), 1u);
}

TEST_F(GameTimerTest, CurrentTimeIsTheWallClockInMilliseconds)
{
    clock->setWallMs(1609459199123);
    EXPECT_EQ(GameTimer::getCurrentTime(), 1609459199123);
}

std::vector<platform::LocalNotification> scheduled()
{
    return platform::LocalNotificationCenter::shared()->scheduledNotifications();
}

TEST_F(GameTimerTest, LocalNotificationsOfEntriesAndKeys)
{
    auto entry = TimerData::create();
    entry->timerKey = "notified";
    entry->until = 30;
    entry->isNotify = true;
    entry->notifyString = "done";
    timer->registerTimer(entry, nullptr);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0].alertBody, "done");
    // The `until` value of 30 gives a notification 30000 ms ahead, so it is taken as seconds here.
    EXPECT_EQ(scheduled()[0].fireDateMs, GameTimer::getCurrentTime() + 30000);
    EXPECT_EQ(scheduled()[0].userInfo.at("notifyKey"), "notified");

    GameTimer::addLocalNotify("other", "first", 60);
    GameTimer::addLocalNotify("other", "second", 120); // replaces the first
    GameTimer::addLocalNotify("notified", "again", 10);
    ASSERT_EQ(scheduled().size(), 2u);
    // A second notify under the same key replaces the first. Renotifying "notified" puts it after
    // "other" in the list.
    EXPECT_EQ(scheduled()[0].alertBody, "second");
    EXPECT_EQ(scheduled()[1].alertBody, "again");

    // An empty key removes nothing, and "other" then removes only its own notification.
    GameTimer::removeLocalNofity("");
    GameTimer::removeLocalNofity("other");
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0].userInfo.at("notifyKey"), "notified");
}

TEST_F(GameTimerTest, LoadLastDataTakesTheEntriesOfASavedTimer)
{
    // No GameTimer has been saved yet, so there is nothing to load.
    timer->loadLastData();
    EXPECT_TRUE(timer->lastTimerList().empty());

    auto saved = GameTimer::create();
    auto entry = TimerData::create();
    entry->timerKey = "saved";
    entry->until = 500;
    saved->timerList.push_back(entry);
    ASSERT_TRUE(saved->saveObject(false));

    timer->loadLastData();
    // The saved entry is copied with its key, until and start stamp, while the running timer list
    // stays empty.
    ASSERT_EQ(timer->lastTimerList().size(), 1u);
    EXPECT_EQ(timer->lastTimerList()[0]->timerKey, "saved");
    EXPECT_EQ(timer->lastTimerList()[0]->until, 500);
    EXPECT_EQ(timer->lastTimerList()[0]->startStamp, entry->startStamp);
    EXPECT_TRUE(timer->timerList.empty());
}

} // namespace

/*
 * Checks RunLoop::main, the loop that runs posted work, delayed calls and timers. Most tests drive
 * it with the fixture's fake clock through advance and runUntilIdle, recording each call with its
 * time in ms since the start; the rest swap in a RealClock to check real sleeping and waking.
 * Owners tie calls to a key or a shared_ptr, so cancelAll or an expired owner removes them. Timers
 * work on the monotonic clock, coalesce missed fires, and run and runFor may nest, be stopped, or
 * hand their waits to an event pump.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/RealClock.h"
#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <thread>

using platform::Owner;
using platform::RunLoop;

namespace {
class RunLoopTest : public BrinholdTest {
protected:
    static RunLoop& loop() { return RunLoop::main(); }
    std::vector<std::string> fired;

    std::function<void()> record(std::string name)
    {
        // The time written is the fake monotonic clock minus startMs, e.g. "tick@20".
        return [this, name] { fired.push_back(name + "@" + std::to_string(clock->monotonicMs() - startMs)); };
    }

    // Times are measured from the fake clock's starting value.
    int64_t startMs = platform::FakeClock::defaultMonotonicMs;
};

TEST_F(RunLoopTest, FiresDelayedCallsAndTimersInTimeOrderAtTheirDueTimes)
{
    loop().after(30, record("late"));
    loop().after(10, record("early"));
    loop().after(10, record("early-second"));  // same due time: in the order added
    loop().addTimer(20, true, record("tick"));
    loop().post(record("posted"));

    advance(65);

    // Posted work runs first at 0; the repeating 20 ms timer fires at 20, 40 and 60 within the 65
    // ms advance, interleaved with the delayed calls by due time.
    EXPECT_EQ(fired, (std::vector<std::string>{"posted@0", "early@10", "early-second@10", "tick@20", "late@30",
                                               "tick@40", "tick@60"}));
    EXPECT_EQ(clock->monotonicMs() - startMs, 65);
}

TEST_F(RunLoopTest, CallsScheduledForNowRunInTheSameStep)
{
    // A call added with a zero delay from inside a call runs in the same step, still at 10.
    loop().after(10, [&] { loop().after(0, record("chained")); });
    advance(10);
    EXPECT_EQ(fired, std::vector<std::string>{"chained@10"});
}

TEST_F(RunLoopTest, OneShotTimerFiresOnceAndRepeatingTimerCanCancelItself)
{
    loop().addTimer(10, false, record("once"));
    platform::TimerId repeating = 0;
    int ticks = 0;
    // repeating is captured by reference because its id is only assigned after addTimer returns.
    repeating = loop().addTimer(5, true, [&] {
        if (++ticks == 3)
            loop().cancel(repeating);
    });
    advance(100);
    EXPECT_EQ(fired, std::vector<std::string>{"once@10"});
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(loop().hasPendingWork());
}

TEST_F(RunLoopTest, CancelStopsOneCallAndCancelAllStopsEveryCallOfAnOwner)
{
    int ownerKey = 0;
    auto cancelled = loop().after(10, record("cancelled"));
    loop().after(10, record("owned"), Owner::keyed(&ownerKey));
    loop().addTimer(10, true, record("owned-timer"), Owner::keyed(&ownerKey));
    loop().after(20, record("kept"));

    loop().cancel(cancelled);
    // cancelAll removes both the delayed call and the repeating timer of this key.
    loop().cancelAll(&ownerKey);
    advance(30);

    EXPECT_EQ(fired, std::vector<std::string>{"kept@20"});
}

TEST_F(RunLoopTest, CallsOfAnOwnerThatIsGoneAreSkipped)
{
    auto owner = std::make_shared<int>(1);
    loop().after(10, record("skipped"), Owner::of(owner));
    loop().addTimer(10, true, record("skipped-timer"), Owner::of(owner));
    auto alive = std::make_shared<int>(2);
    loop().after(10, record("alive"), Owner::of(alive));
    owner.reset();

    advance(50);

    EXPECT_EQ(fired, std::vector<std::string>{"alive@10"});
    // The expired owner's repeating timer is removed as well, not just skipped.
    EXPECT_FALSE(loop().hasPendingWork());
}

TEST_F(RunLoopTest, WorkPostedFromAnotherThreadRunsOnTheLoopThread)
{
    std::thread::id ranOn;
    std::thread worker([&] { loop().post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    runUntilIdle();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(RunLoopTest, WakeHandlerHearsOfWorkFromOtherThreads)
{
    std::atomic<int> wakes{0};
    loop().setWakeHandler([&] { ++wakes; });
    std::thread worker([&] { loop().post([] {}); });
    worker.join();
    // One post from another thread calls the wake handler once, and the work waits for the loop.
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(loop().hasPendingWork());
}

TEST_F(RunLoopTest, TimerMissedFiresAreCoalescedWhenTheClockJumps)
{
    int ticks = 0;
    loop().addTimer(20, true, [&] { ++ticks; });
    // Jumping the clock by 100 ms skips five due times of the 20 ms timer without running the
    // loop.
    clock->advance(100);  // the loop was busy elsewhere
    runUntilIdle();
    EXPECT_EQ(ticks, 1);
    // The five missed fires become a single tick, and the next one is due 20 ms after the current
    // time.
    EXPECT_EQ(loop().nextDueMs(), clock->monotonicMs() + 20);
}

TEST_F(RunLoopTest, SettingTheWallClockBackMovesNoTimer)
{
    int ticks = 0;
    loop().addTimer(20, true, [&] { ++ticks; });
    // Only the wall clock moves; the timer still fires at 20, 40 and 60.
    clock->setWallMs(0);
    advance(60);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RunLoopTest, RealLoopSleepsUntilTheNextCallAndStops)
{
    // A RealClock replaces the fake one, so run really sleeps until the call is due.
    loop().setClock(std::make_shared<platform::RealClock>());
    int64_t start = loop().nowMs();
    int64_t firedAt = 0;
    loop().after(30, [&] {
        firedAt = loop().nowMs();
        loop().stop();
    });
    loop().run();
    EXPECT_GE(firedAt - start, 30);
}

TEST_F(RunLoopTest, RealLoopWakesForWorkPostedFromAnotherThread)
{
    loop().setClock(std::make_shared<platform::RealClock>());
    bool ran = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        loop().post([&] {
            ran = true;
            loop().stop();
        });
    });
    loop().run();  // would wait forever if a post did not wake it
    worker.join();
    EXPECT_TRUE(ran);
}

TEST_F(RunLoopTest, RunForReturnsAfterItsTime)
{
    loop().setClock(std::make_shared<platform::RealClock>());
    int64_t start = loop().nowMs();
    loop().runFor(20);
    EXPECT_GE(loop().nowMs() - start, 20);
}

TEST_F(RunLoopTest, RunOnTheFakeClockStepsToEachDueCallUntilStopped)
{
    loop().after(40, record("first"));
    loop().after(250, [&] {
        fired.push_back("stop@" + std::to_string(clock->monotonicMs() - startMs));
        loop().stop();
    });
    loop().after(400, record("after-stop"));
    // On the fake clock run jumps straight to each due time; stop at 250 ends it before the call
    // at 400.
    loop().run();
    EXPECT_EQ(fired, (std::vector<std::string>{"first@40", "stop@250"}));
    EXPECT_EQ(clock->monotonicMs() - startMs, 250);
}

TEST_F(RunLoopTest, NestedRunEndsAloneAndTheOuterRunGoesOn)
{
    // A modal wait inside a call of the outer run: stopping it must not end the outer run.
    loop().after(10, [&] {
        loop().after(20, [&] {
            fired.push_back("inner-stop");
            loop().stop();
        });
        // A run nested inside a call; its stop at 30 ends only this inner run.
        loop().run();
        fired.push_back("inner-returned");
    });
    loop().after(100, [&] {
        fired.push_back("outer-stop");
        loop().stop();
    });
    loop().run();
    EXPECT_EQ(fired, (std::vector<std::string>{"inner-stop", "inner-returned", "outer-stop"}));
    EXPECT_EQ(clock->monotonicMs() - startMs, 100);
}

TEST_F(RunLoopTest, RunForOnTheFakeClockFiresWhatIsDueWithinItsTime)
{
    loop().after(15, record("within"));
    loop().after(50, record("beyond"));
    // runFor moves the clock to exactly 30 even though nothing is due then, and the call at 50
    // stays pending.
    loop().runFor(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"within@15"}));
    EXPECT_EQ(clock->monotonicMs() - startMs, 30);
}

TEST_F(RunLoopTest, RunHandsItsWaitsToTheAppsEventPump)
{
    // With nothing due, the run waits in the app's event loop, which delivers the input that ends it.
    int pumped = 0;
    loop().setEventPump([&](std::optional<int64_t> wakeAt) {
        // With nothing due the pump is given no wake time.
        EXPECT_FALSE(wakeAt.has_value());
        if (++pumped == 2) loop().post([&] { loop().stop(); });
    });
    loop().run();
    // The pump is cleared so it does not stay on the shared main loop.
    loop().setEventPump({});
    EXPECT_EQ(pumped, 2);
}

}  // namespace

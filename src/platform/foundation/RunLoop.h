#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/Owner.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

using CallId = uint64_t;   // 0 never names a call
using TimerId = uint64_t;

// The main thread's loop: posted work, delayed calls and timers, all run on the thread that drives
// the loop, in due-time order on the injected clock. Tests install a FakeClock and step time with
// advance(); the app drives it with run(), or asks nextDueMs() and calls runUntilIdle() from its
// own event loop (setWakeHandler tells it when another thread posted work).
class RunLoop {
public:
    static RunLoop& main();

    RunLoop();

    void setClock(std::shared_ptr<Clock> clock);
    std::shared_ptr<Clock> clock() const;
    int64_t nowMs() const;  // the clock's monotonic reading

    // Safe from any thread.
    void post(std::function<void()> work);
    CallId after(int64_t delayMs, std::function<void()> call, Owner owner = {});
    TimerId addTimer(int64_t intervalMs, bool repeats, std::function<void()> call, Owner owner = {});
    void cancel(uint64_t id);
    void cancelAll(const void* ownerKey);
    void setWakeHandler(std::function<void()> wake);
    // The app's own event loop step (wait for input until the given monotonic time, if any, and
    // handle it): a nested run() calls it in place of sleeping, so touches still arrive.
    using EventPump = std::function<void(std::optional<int64_t> wakeAtMs)>;
    void setEventPump(EventPump pump);

    // Runs posted work and every call due now, including ones they schedule for now.
    void runUntilIdle();
    // With a FakeClock: steps the clock, firing due calls in time order at their due times.
    // With a real clock: runs the loop for that long.
    void advance(int64_t ms);
    // run() and runFor() may be nested inside a call that an outer run is running (a modal wait);
    // stop() ends the innermost run only. On a FakeClock they step the clock to each due call.
    void run();
    void runFor(int64_t ms);
    void stop();

    bool hasPendingWork() const;
    std::optional<int64_t> nextDueMs() const;  // monotonic time of the earliest call, if any

private:
    struct Scheduled {
        uint64_t id = 0;
        int64_t intervalMs = 0;
        bool repeats = false;
        std::function<void()> call;
        Owner owner;
    };
    using DueKey = std::pair<int64_t, uint64_t>;  // (due time, id): equal times fire in order added

    uint64_t schedule(int64_t delayMs, int64_t intervalMs, bool repeats, std::function<void()> call, Owner owner);
    bool runPosted();
    bool runOneDue(int64_t cutoffMs);
    void runUntil(int64_t endMs, bool untilStopped);
    void wake();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<Clock> clock_;
    std::vector<std::function<void()>> posted_;
    std::map<DueKey, Scheduled> scheduled_;
    std::unordered_map<uint64_t, DueKey> dueKeyOf_;
    std::function<void()> wakeHandler_;
    EventPump eventPump_;
    uint64_t lastId_ = 0;
    uint64_t changes_ = 0;  // bumped by every post/schedule, so a sleeping run() re-plans
    int runDepth_ = 0;      // runs in progress, nested ones included
    int stopDepth_ = 0;     // the run asked to stop (0: none)
};

}  // namespace platform

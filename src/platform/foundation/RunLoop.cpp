/*
 * Runs one loop of posted work and timed calls that other threads can feed. post() queues work;
 * after() and addTimer() store a call in scheduled_ keyed by due time then id, and dueKeyOf_ maps
 * each id back to its key for cancelling. Each change bumps changes_ and calls the wake handler,
 * so a sleeping run or an outside event pump notices. runUntilIdle drains posted work and calls
 * due by its start; runUntil repeats that, then sleeps, steps a FakeClock, or leaves the waiting
 * to the event pump.
 */
#include "platform/foundation/RunLoop.h"

#include "platform/foundation/FakeClock.h"
#include "platform/foundation/RealClock.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace platform {

RunLoop& RunLoop::main() { return *SharedInstance<RunLoop>::get(); }

RunLoop::RunLoop() : clock_(std::make_shared<RealClock>()) {}

void RunLoop::setClock(std::shared_ptr<Clock> clock)
{
    {
        std::lock_guard lock(mutex_);
        // An empty clock restores the real one; waking lets a sleeping run reckon its wait against
        // the new clock.
        clock_ = clock ? std::move(clock) : std::make_shared<RealClock>();
    }
    wake();
}

std::shared_ptr<Clock> RunLoop::clock() const
{
    std::lock_guard lock(mutex_);
    return clock_;
}

int64_t RunLoop::nowMs() const { return clock()->monotonicMs(); }

void RunLoop::post(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(work));
    }
    wake();
}

CallId RunLoop::after(int64_t delayMs, std::function<void()> call, Owner owner)
{
    return schedule(delayMs, 0, false, std::move(call), std::move(owner));
}

TimerId RunLoop::addTimer(int64_t intervalMs, bool repeats, std::function<void()> call, Owner owner)
{
    // A repeating timer of 0 ms would fire forever within one step; one millisecond is the floor.
    int64_t interval = std::max<int64_t>(intervalMs, repeats ? 1 : 0);
    return schedule(interval, interval, repeats, std::move(call), std::move(owner));
}

uint64_t RunLoop::schedule(int64_t delayMs, int64_t intervalMs, bool repeats, std::function<void()> call, Owner owner)
{
    uint64_t id;
    {
        std::lock_guard lock(mutex_);
        id = ++lastId_;
        // A negative delay counts as zero; the id breaks ties, so calls due in the same
        // millisecond run in the order they were scheduled.
        DueKey key{clock_->monotonicMs() + std::max<int64_t>(delayMs, 0), id};
        scheduled_.emplace(key, Scheduled{id, intervalMs, repeats, std::move(call), std::move(owner)});
        dueKeyOf_.emplace(id, key);
    }
    wake();
    return id;
}

// An id already fired, cancelled or never issued is ignored; a repeating timer keeps its id, so
// this also ends its repeats.
void RunLoop::cancel(uint64_t id)
{
    std::lock_guard lock(mutex_);
    auto found = dueKeyOf_.find(id);
    if (found == dueKeyOf_.end())
        return;
    scheduled_.erase(found->second);
    dueKeyOf_.erase(found);
}

void RunLoop::cancelAll(const void* ownerKey)
{
    if (!ownerKey)
        return;
    std::lock_guard lock(mutex_);
    // Both maps are updated together so every scheduled call keeps exactly one key in dueKeyOf_.
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->second.owner.key() == ownerKey) {
            dueKeyOf_.erase(it->second.id);
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
}

void RunLoop::setWakeHandler(std::function<void()> wake)
{
    std::lock_guard lock(mutex_);
    wakeHandler_ = std::move(wake);
}

void RunLoop::setEventPump(EventPump pump)
{
    std::lock_guard lock(mutex_);
    eventPump_ = std::move(pump);
}

void RunLoop::wake()
{
    std::function<void()> handler;
    {
        std::lock_guard lock(mutex_);
        ++changes_;
        handler = wakeHandler_;
    }
    // The handler is called outside the lock, so it may call back into the loop.
    changed_.notify_all();
    if (handler)
        handler();
}

bool RunLoop::runPosted()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        // Work posted while these items run lands in the fresh vector and runs in the next round.
        work.swap(posted_);
    }
    for (auto& item : work)
        item();
    return !work.empty();
}

bool RunLoop::runOneDue(int64_t cutoffMs)
{
    std::function<void()> call;
    Owner owner;
    {
        std::lock_guard lock(mutex_);
        if (scheduled_.empty())
            return false;
        auto first = scheduled_.begin();
        if (first->first.first > cutoffMs)
            return false;
        int64_t now = clock_->monotonicMs();
        int64_t due = first->first.first;
        Scheduled item = std::move(first->second);
        scheduled_.erase(first);
        dueKeyOf_.erase(item.id);
        if (item.owner.expired())
            return true;  // its owner is gone: the call and any repeats end here
        call = item.call;
        owner = item.owner;
        if (item.repeats) {
            // The next fire time stays on the timer's grid; fires missed while the loop was busy
            // are coalesced into this one.
            int64_t missed = (now - due) / item.intervalMs;
            DueKey next{due + (missed + 1) * item.intervalMs, item.id};
            dueKeyOf_.emplace(item.id, next);
            scheduled_.emplace(next, std::move(item));
        }
    }
    // The call runs outside the lock so it may post, schedule or cancel; keepAlive holds a guarded
    // owner until it returns.
    std::shared_ptr<const void> keepAlive;
    if (owner.lock(keepAlive))
        call();
    return true;
}

void RunLoop::runUntilIdle()
{
    // Only calls due by now: on a real clock a timer slower than its interval must not keep this
    // step going forever (its next fire comes with the next step).
    int64_t cutoffMs = nowMs();
    bool ranSomething = true;
    // Rounds repeat until one runs nothing, so work posted by due calls runs in the same step.
    while (ranSomething) {
        ranSomething = runPosted();
        while (runOneDue(cutoffMs))
            ranSomething = true;
    }
}

void RunLoop::advance(int64_t ms)
{
    // Without a fake clock, advance runs the loop for that much real time.
    auto fake = std::dynamic_pointer_cast<FakeClock>(clock());
    if (!fake) {
        runFor(ms);
        return;
    }
    int64_t target = fake->monotonicMs() + std::max<int64_t>(ms, 0);
    runUntilIdle();
    // The clock stops at each due time up to the target, so every call sees its own fire time.
    // Example: now 0, target 250, timer every 100: the clock stops at 100 and 200, then moves to
    // 250.
    for (auto due = nextDueMs(); due && *due <= target; due = nextDueMs()) {
        fake->advance(*due - fake->monotonicMs());
        runUntilIdle();
    }
    fake->advance(target - fake->monotonicMs());
    runUntilIdle();
}

void RunLoop::run() { runUntil(0, true); }

void RunLoop::runFor(int64_t ms) { runUntil(nowMs() + ms, false); }

void RunLoop::stop()
{
    {
        std::lock_guard lock(mutex_);
        // Only the innermost run going at this moment ends.
        stopDepth_ = runDepth_;
    }
    changed_.notify_all();
}

void RunLoop::runUntil(int64_t endMs, bool untilStopped)
{
    int depth;
    {
        std::lock_guard lock(mutex_);
        depth = ++runDepth_;
        // Entering a run clears an earlier stop request, so a stop() made before run() does not
        // end it.
        stopDepth_ = 0;
    }
    auto fake = std::dynamic_pointer_cast<FakeClock>(clock());
    for (;;) {
        runUntilIdle();
        std::unique_lock lock(mutex_);
        if (stopDepth_ == depth)
            break;
        int64_t now = clock_->monotonicMs();
        if (!untilStopped && now >= endMs)
            break;
        // Sleep until the earliest of: the next due call, the end of the run, new work or stop().
        std::optional<int64_t> wakeAt = untilStopped ? std::nullopt : std::optional<int64_t>(endMs);
        if (!scheduled_.empty())
            wakeAt = std::min(wakeAt.value_or(INT64_MAX), scheduled_.begin()->first.first);
        // Fake time is stepped instead of slept; with run() and nothing scheduled, wakeAt stays
        // empty and the loop waits below.
        if (fake && wakeAt) {
            // Fake time does not pass by itself: step it to the next thing due.
            lock.unlock();
            fake->advance(std::max<int64_t>(*wakeAt - now, 0));
            continue;
        }
        if (eventPump_) {
            auto pump = eventPump_;
            lock.unlock();
            // The pump is called outside the lock with the wake time, empty when nothing is due.
            pump(wakeAt);
            continue;
        }
        uint64_t seen = changes_;
        // Comparing changes_ with the count seen under this lock catches any wake that came before
        // the wait began.
        auto changed = [this, seen, depth] { return stopDepth_ == depth || changes_ != seen || !posted_.empty(); };
        if (wakeAt)
            changed_.wait_for(lock, std::chrono::milliseconds(std::max<int64_t>(*wakeAt - now, 0)), changed);
        else
            changed_.wait(lock, changed);
    }
    std::lock_guard lock(mutex_);
    // A stop aimed at this depth is used up here, so it does not end an outer run.
    if (stopDepth_ == depth)
        stopDepth_ = 0;
    --runDepth_;
}

bool RunLoop::hasPendingWork() const
{
    std::lock_guard lock(mutex_);
    return !posted_.empty() || !scheduled_.empty();
}

std::optional<int64_t> RunLoop::nextDueMs() const
{
    std::lock_guard lock(mutex_);
    if (scheduled_.empty())
        return std::nullopt;
    // The earliest key's first element is its due time on the loop's clock.
    return scheduled_.begin()->first.first;
}

}  // namespace platform


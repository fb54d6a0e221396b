/*
 * Runs queued closures one at a time on a worker thread that shares a State block with the queue.
 * async appends under the mutex and notifies; drain pops each item, runs it with the lock
 * released, and notifies again when it ends. sync and waitUntilIdle block on that same
 * notification. The destructor sets stopping and waits for drain to empty the deque, or detaches
 * when it runs on the worker itself.
 */
#include "platform/foundation/SerialQueue.h"

namespace platform {

// The lambda copies state_, so state_ must stay declared before thread_: members initialise in
// declaration order, and otherwise the worker would start with an empty pointer.
SerialQueue::SerialQueue(std::string label)
    : label_(std::move(label)), thread_([state = state_] { drain(state); })
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    // Dropped by its own work: the thread cannot wait for itself, so it finishes the rest alone.
    if (isCurrent())
        thread_.detach();
    else
        thread_.join();
}

void SerialQueue::async(std::function<void()> work)
{
    {
        std::lock_guard lock(state_->mutex);
        state_->work.push_back(std::move(work));
    }
    state_->changed.notify_all();
}

void SerialQueue::sync(const std::function<void()>& work)
{
    if (isCurrent()) {
        work();
        return;
    }
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool done = false;
    async([&] {
        work();
        // Setting done and notifying under doneMutex keeps the waiter from returning and
        // destroying these locals while notify_all is still running.
        std::lock_guard lock(doneMutex);
        done = true;
        doneChanged.notify_all();
    });
    std::unique_lock lock(doneMutex);
    doneChanged.wait(lock, [&] { return done; });
}

void SerialQueue::waitUntilIdle()
{
    if (isCurrent())
        return;
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [this] { return state_->work.empty() && !state_->running; });
}

bool SerialQueue::isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

void SerialQueue::drain(const std::shared_ptr<State>& state)
{
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->stopping || !state->work.empty(); });
        if (state->work.empty())
            return;  // stopping and nothing left
        auto work = std::move(state->work.front());
        state->work.pop_front();
        state->running = true;
        // The lock is released while the work runs, so the work and other threads can call async
        // without deadlocking.
        lock.unlock();
        work();
        work = nullptr;  // what the work captured goes now, on this thread
        lock.lock();
        state->running = false;
        state->changed.notify_all();
    }
}

}  // namespace platform

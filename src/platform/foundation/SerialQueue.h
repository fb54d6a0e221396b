#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// A background queue that runs its work one item at a time, in the order given, on its own
// thread. Work still queued when the queue is destroyed is run first (a queued save is not lost).
class SerialQueue {
public:
    explicit SerialQueue(std::string label);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const std::string& label() const { return label_; }

    void async(std::function<void()> work);
    // Runs the work after everything queued before it and waits for it; called from the queue's
    // own work it runs at once (waiting would deadlock).
    void sync(const std::function<void()>& work);
    void waitUntilIdle();
    bool isCurrent() const;  // called from this queue's own work

private:
    // Shared with the worker thread, which may outlive the queue when the queue is dropped by its
    // own work.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::function<void()>> work;
        bool running = false;
        bool stopping = false;
    };
    static void drain(const std::shared_ptr<State>& state);

    std::string label_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
};

}  // namespace platform

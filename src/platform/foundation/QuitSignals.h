#pragma once

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

// SIGTERM and SIGINT ask the program to quit the orderly way, as closing its window does. The
// handler only writes the signal's number to a pipe (nothing else is safe inside a handler); a
// watcher thread reads it and posts the quit to the main run loop, once. While this object lives it
// owns both signals; when it goes the handlers it found are put back.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void watch();

    // Shared with the posted call, which does nothing once this object is gone.
    std::shared_ptr<std::function<void()>> quit_;
    std::atomic<bool> posted_{false};
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
    std::thread watcher_;
};

}  // namespace platform

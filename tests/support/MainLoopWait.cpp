/*
 * Drains the main run loop in rounds a millisecond apart until the condition holds or the
 * real-time deadline passes.
 */
#include "MainLoopWait.h"

#include <chrono>
#include <thread>

#include "platform/foundation/RunLoop.h"

namespace brinhold_test {

bool runMainLoopUntil(const std::function<bool()>& done, int64_t deadlineMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    for (;;) {
        platform::RunLoop::main().runUntilIdle();
        // The condition is checked before the deadline, so work finished in the final drain still
        // gives true.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace brinhold_test

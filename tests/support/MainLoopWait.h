#pragma once

#include <cstdint>
#include <functional>

namespace brinhold_test {

// Runs the main run loop's posted work (worker-thread completions) until `done` answers true.
// The real-time deadline only keeps a broken test from hanging; it measures nothing.
bool runMainLoopUntil(const std::function<bool()>& done, int64_t deadlineMs = 30000);

}  // namespace brinhold_test

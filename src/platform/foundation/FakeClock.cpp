/*
 * A test clock whose two readings are atomics, so a test thread may move them while other threads
 * read. advance() ignores zero and negative steps, which keeps the monotonic reading from going
 * back.
 */
#include "platform/foundation/FakeClock.h"

namespace platform {

FakeClock::FakeClock(int64_t monotonicMs, int64_t wallMs) : monotonic_(monotonicMs), wall_(wallMs) {}

int64_t FakeClock::monotonicMs() const { return monotonic_.load(); }

int64_t FakeClock::wallMs() const { return wall_.load(); }

void FakeClock::advance(int64_t ms)
{
    if (ms <= 0)
        return;
    monotonic_ += ms;
    wall_ += ms;
}

void FakeClock::setWallMs(int64_t ms) { wall_ = ms; }

}  // namespace platform

#pragma once

#include "platform/foundation/Clock.h"

#include <atomic>

namespace platform {

// A clock that moves only when a test says so. advance() moves both readings; setWallMs() moves
// only the wall reading (the player setting the device clock).
class FakeClock : public Clock {
public:
    static constexpr int64_t defaultMonotonicMs = 1'000'000;
    static constexpr int64_t defaultWallMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC

    explicit FakeClock(int64_t monotonicMs = defaultMonotonicMs, int64_t wallMs = defaultWallMs);

    int64_t monotonicMs() const override;
    int64_t wallMs() const override;

    void advance(int64_t ms);
    void setWallMs(int64_t ms);

private:
    std::atomic<int64_t> monotonic_;
    std::atomic<int64_t> wall_;
};

}  // namespace platform

#pragma once

#include <cstdint>

namespace platform {

// Where the run loop and the game read the time. Elapsed times use the monotonic reading (setting
// the device clock back must not stop a timer); dates use the wall reading.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t monotonicMs() const = 0;
    virtual int64_t wallMs() const = 0;  // milliseconds since 1970-01-01 UTC
};

}  // namespace platform

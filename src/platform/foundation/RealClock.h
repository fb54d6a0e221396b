/*
 * Declares the Clock that reads real time.
 */
#pragma once

#include "platform/foundation/Clock.h"

namespace platform {

class RealClock : public Clock {
public:
    int64_t monotonicMs() const override;
    int64_t wallMs() const override;
};

}  // namespace platform

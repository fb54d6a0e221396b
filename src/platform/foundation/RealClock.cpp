/*
 * Reads the standard steady and system clocks as whole milliseconds since their epochs.
 */
#include "platform/foundation/RealClock.h"

#include <chrono>

namespace platform {

int64_t RealClock::monotonicMs() const
{
    using namespace std::chrono;
    // steady_clock never goes back, so these readings suit timers.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t RealClock::wallMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace platform

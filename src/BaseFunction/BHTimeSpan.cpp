/*
 * Builds durations from milliseconds or seconds and splits them into display parts by integer
 * division.
 */
#include "BaseFunction/BHTimeSpan.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<BHTimeSpan> BHTimeSpan::fromMilliseconds(int64_t milliseconds)
{
    return std::make_shared<BHTimeSpan>(milliseconds);
}

std::shared_ptr<BHTimeSpan> BHTimeSpan::fromInterval(double seconds)
{
    // Held within the 64-bit range (not a number reads as 0): converting beyond it is undefined.
    constexpr double limit = 9.2e18;
    // Example: 1.2345 s gives 1234 ms, and -0.0019 s gives -1 ms.
    const double ms = std::isnan(seconds) ? 0.0 : std::clamp(std::trunc(seconds * 1000.0), -limit, limit);
    return fromMilliseconds(static_cast<int64_t>(ms));
}

int32_t BHTimeSpan::seconds() const { return static_cast<int32_t>(totalMilliseconds_ / 1000 % 60); }
int32_t BHTimeSpan::minutes() const { return static_cast<int32_t>(totalMilliseconds_ / 60000 % 60); }
int32_t BHTimeSpan::hours() const { return static_cast<int32_t>(totalMilliseconds_ / 3600000 % 24); }
int32_t BHTimeSpan::totalHours() const { return static_cast<int32_t>(totalMilliseconds_ / 3600000); }

std::string BHTimeSpan::toString() const
{
    // Seconds are dropped once hours show. Whole days fold away modulo 24, so 25 hours shows "1h
    // 0m", and 3,723,000 ms shows "1h 2m". A negative span always falls through to the seconds
    // text: -90,000 ms gives "-30s".
    if (hours() >= 1)
        return std::to_string(hours()) + "h " + std::to_string(minutes()) + "m";
    if (minutes() >= 1)
        return std::to_string(minutes()) + "m " + std::to_string(seconds()) + "s";
    return std::to_string(seconds()) + "s";
}

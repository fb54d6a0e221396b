#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A duration with its hour, minute and second parts and a short display text ("1h 2m", "3m 4s",
// "5s"). Divisions truncate toward zero, so the parts of a negative span are negative.
class BHTimeSpan {
public:
    // The system's initWithMilliseconds:.
    explicit BHTimeSpan(int64_t totalMilliseconds = 0) : totalMilliseconds_(totalMilliseconds) {}

    static std::shared_ptr<BHTimeSpan> fromMilliseconds(int64_t milliseconds);
    // Seconds times 1000, truncated toward zero.
    static std::shared_ptr<BHTimeSpan> fromInterval(double seconds);

    int64_t totalMilliseconds() const { return totalMilliseconds_; }
    int32_t seconds() const;
    int32_t minutes() const;
    int32_t hours() const;
    int32_t totalHours() const;
    std::string toString() const;

private:
    const int64_t totalMilliseconds_;
};

#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Battle values are 32-bit; products are computed in floating point and cut toward zero. A result
// beyond the 32-bit range is clamped instead of overflowing.
class BattleMath {
public:
    template <class Real>
    static int32_t trunc(Real value)
    {
        if (std::isnan(value))
            return 0;
        if (value >= static_cast<Real>(std::numeric_limits<int32_t>::max()))
            return std::numeric_limits<int32_t>::max();
        if (value <= static_cast<Real>(std::numeric_limits<int32_t>::min()))
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    // a + b and a - b held within the 32-bit range.
    static int32_t add(int32_t a, int32_t b) { return clamp(static_cast<int64_t>(a) + b); }
    // Current HP changed by `amount`, kept within 0 and `maxHp`.
    static int32_t changedHp(int32_t current, int32_t amount, int32_t maxHp)
    {
        int64_t hp = static_cast<int64_t>(current) + amount;
        if (hp > maxHp)
            hp = maxHp;
        return hp < 0 ? 0 : static_cast<int32_t>(hp);
    }
    static int32_t clamp(int64_t value)
    {
        if (value > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min())
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
};

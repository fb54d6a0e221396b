#pragma once

#include "platform/foundation/JsonFwd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The random draws of the game rules. Every draw comes from the one shared random source, so a
// seeded or scripted source makes battles, rewards and treasures repeatable.
class RandomHelper {
public:
    // NO for 0, YES for 1 or more (neither draws); otherwise YES when (r mod 10000) / 10000 <= p.
    static bool genRateByFloat(float p);

    // One element with equal chance; the default value (nullptr for objects) for an empty array.
    // A one-element array answers its element without a draw.
    template <class T>
    static T getRandomObject(const std::vector<T>& array)
    {
        if (array.empty())
            return T{};
        return array[randomIndex(array.size())];
    }
    // The same for a JSON array; null for anything else or an empty array.
    static Json getRandomObject(const Json& array);

    // A value from -n/2 up to n - 1 - n/2; 0 without a draw when n <= 0.
    static int32_t getPlusMinus(int32_t n);

    // An integer from min to max inclusive; 1 for (1, 1) and min for max < min, both without a draw.
    static int32_t getRawByRange(int32_t min, int32_t max);

private:
    // r mod count for count >= 2; 0 without a draw for a single element.
    static size_t randomIndex(size_t count);
    static uint32_t draw();
};

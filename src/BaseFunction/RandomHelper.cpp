#include "BaseFunction/RandomHelper.h"

#include "platform/foundation/RandomSource.h"

uint32_t RandomHelper::draw()
{
    return platform::RandomSource::shared().next();
}

size_t RandomHelper::randomIndex(size_t count)
{
    return count <= 1 ? 0 : draw() % count;
}

bool RandomHelper::genRateByFloat(float p)
{
    if (p == 0.0f)
        return false;
    if (p >= 1.0f)
        return true;
    return static_cast<float>(draw() % 10000) / 10000.0f <= p;
}

Json RandomHelper::getRandomObject(const Json& array)
{
    if (!array.is_array() || array.empty())
        return nullptr;
    return array[randomIndex(array.size())];
}

int32_t RandomHelper::getPlusMinus(int32_t n)
{
    // A spread of 0 or less has no values to pick from.
    if (n <= 0)
        return 0;
    return static_cast<int32_t>(draw() % static_cast<uint32_t>(n)) - n / 2;
}

int32_t RandomHelper::getRawByRange(int32_t min, int32_t max)
{
    if (min == 1 && max == 1)
        return 1;
    if (max < min)
        return min;
    // The span of the whole 32-bit range is 2^32, so it is counted in 64 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    return static_cast<int32_t>(min + static_cast<int64_t>(draw() % span));
}

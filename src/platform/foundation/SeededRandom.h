#pragma once

#include "platform/foundation/RandomSource.h"

#include <array>
#include <mutex>

namespace platform {

// xoshiro256** seeded through splitmix64: the same seed gives the same draws on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed);
    uint32_t next() override;

private:
    std::mutex mutex_;
    std::array<uint64_t, 4> state_{};
};

}  // namespace platform

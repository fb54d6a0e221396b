/*
 * Splitmix64 expands the seed into four state words. Each draw derives its output from state word
 * 1 before mixing all four words for the next draw, under a mutex so concurrent draws never share
 * a step.
 */
#include "platform/foundation/SeededRandom.h"

namespace platform {

namespace {
uint64_t splitmix64(uint64_t& state)
{
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must stay between 1 and 63 (callers pass 7 and 45), since shifting a 64-bit value by 64 is
// undefined.
uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed)
{
    for (auto& word : state_)
        word = splitmix64(seed);
}

uint32_t SeededRandom::next()
{
    std::lock_guard lock(mutex_);
    uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 45);
    return static_cast<uint32_t>(result >> 32);  // the high bits are the strongest
}

}  // namespace platform

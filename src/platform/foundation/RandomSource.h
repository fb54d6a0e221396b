#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Where all game randomness comes from: 32-bit draws like the system's arc4random. The shared
// source is seeded from the operating system; tests install a seeded or scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t next() = 0;

    static RandomSource& shared();
    static void setShared(std::shared_ptr<RandomSource> source);
    // Draws for what is only shown (a shake's offsets), apart from the shared source: showing
    // something never changes the game's random course. Seeded alike on every run.
    static RandomSource& looks();
    static void setLooks(std::shared_ptr<RandomSource> source);
};

}  // namespace platform

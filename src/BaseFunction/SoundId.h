#pragma once

#include <cstdint>

// The sound effects several screens play, by their number in the sound bank (SoundEngine::playSound).
namespace SoundId {
inline constexpr int32_t kClick = 4;         // a button or a tap
inline constexpr int32_t kClear = 6;         // a reward or a cleared stage
inline constexpr int32_t kTaskComplete = 2;  // a quest or task done
}  // namespace SoundId

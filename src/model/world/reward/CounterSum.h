#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/player/GameData.h"

// Adds to one of the player's counters through its getter and setter (the setter keeps the shadow
// copy and announces the change). The sum is computed wide and held within 32 bits.
inline void addToCounter(GameData& data, int32_t (GameData::*get)(), void (GameData::*set)(int32_t), int64_t amount)
{
    int64_t sum = int64_t((data.*get)()) + amount;
    (data.*set)(int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

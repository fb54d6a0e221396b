#pragma once

#include <cstdint>

#include "model/battle/BattleMath.h"
#include "model/player/GameData.h"

// Adds to one of the player's counters through its getter and setter (the setter keeps the shadow
// copy and announces the change). The sum is computed wide and held within 32 bits.
inline void addToCounter(GameData& data, int32_t (GameData::*get)(), void (GameData::*set)(int32_t), int32_t amount)
{
    (data.*set)(BattleMath::add((data.*get)(), amount));
}

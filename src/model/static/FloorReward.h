#pragma once

#include <cstdint>

#include "model/GameBase.h"

// One row of a floor's drop table.
class FloorReward : public GameBase {
    VORLITH_CLASS(FloorReward, GameBase)
    int32_t rewardType = 0;  // a reward item kind
    int32_t rewardValue = 0; // its amount or identifier
    float rewardRate = 0;    // its chance
};

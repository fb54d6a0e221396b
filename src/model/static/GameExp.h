#pragma once

#include <cstdint>

#include "model/GameBase.h"

// One row of the player's experience table.
class GameExp : public GameBase {
    VORLITH_CLASS(GameExp, GameBase)
    int32_t expLevel = 0;
    int32_t reqExp = 0;     // experience needed to finish the level
    int32_t maxEnergy = 0;  // collect-energy cap from this level on
    int32_t rewTitleId = 0;
    int32_t rewToken = 0;
    int32_t rewPotion = 0;

    // Progress through the level in whole percent, truncated. A row without a positive
    // requirement cannot be progressed through: it answers 100 once any experience is held, else 0.
    int32_t getPercent(int32_t exp) const;
};

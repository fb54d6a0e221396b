#pragma once

#include <cstdint>

#include "model/GameBase.h"

// One row of the team-slot table: when the next slot opens and what it costs.
class GameSlot : public GameBase {
    VORLITH_CLASS(GameSlot, GameBase)
    int32_t maxSlot = 0;  // the number of slots this row opens up to
    int32_t reqLevel = 0;
    int32_t reqToken = 0;
};

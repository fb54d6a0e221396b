#pragma once

#include <cstdint>
#include <string>

#include "model/GameBase.h"

// A bundle of the five element energies, crystals and souls: the cost of a monster level and a
// reward.
class GameEnergy : public GameBase {
    VORLITH_CLASS(GameEnergy, GameBase)
    int32_t energy1 = 0;
    int32_t energy2 = 0;
    int32_t energy3 = 0;
    int32_t energy4 = 0;
    int32_t energy5 = 0;
    int32_t token = 0;
    int32_t soul = 0;

    // The localized name of element energy `index` (1 to 5).
    static std::string getEnergyName(int32_t index);
    // energy1 to energy5 for 1 to 5, 0 for any other index.
    int32_t getEnergy(int32_t index) const;
};

/*
 * Registers the seven keys of an energy bundle for loading, and reads one element energy, or its
 * localized name, by a 1-based index.
 */
#include "model/static/GameEnergy.h"

#include "Utitily/VorlithPropertyTable.h"


VORLITH_PROPERTIES(GameEnergy)
{
    table.add("energy1", &GameEnergy::energy1);
    table.add("energy2", &GameEnergy::energy2);
    table.add("energy3", &GameEnergy::energy3);
    table.add("energy4", &GameEnergy::energy4);
    table.add("energy5", &GameEnergy::energy5);
    table.add("token", &GameEnergy::token);
    table.add("soul", &GameEnergy::soul);
}

std::string GameEnergy::getEnergyName(int32_t index)
{
    // Builds the key from the index with no range check: index 3 looks up "energyName3", and index
    // 9 looks up "energyName9".
    return getLocalString("energyName" + std::to_string(index));
}

int32_t GameEnergy::getEnergy(int32_t index) const
{
    switch (index) {
    case 1: return energy1;
    case 2: return energy2;
    case 3: return energy3;
    case 4: return energy4;
    case 5: return energy5;
    default: return 0;
    }
}

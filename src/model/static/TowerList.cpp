/*
 * Registers the tower list's two properties with its property table, and finds a monster's tower
 * by scanning towers and then their floors in order, skipping null entries; only floors marked new
 * match.
 */
#include "model/static/GameFloor.h"
#include "model/static/TowerList.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(TowerList)
{
    table.add("selectTowerId", &TowerList::selectTowerId);
    table.add("towers", &TowerList::towers);
}

int32_t TowerList::getMonsterTower(int32_t monsterId) const
{
    for (const auto& tower : towers) {
        if (!tower)
            continue;
        for (const auto& floor : tower->floors) {
            if (floor && floor->monsterId == monsterId && floor->isNew)
                return tower->towerId;
        }
    }
    return -1;
}

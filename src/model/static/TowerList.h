#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/GameBase.h"
#include "model/static/GameTower.h"

// The towers of one data file (normal or nightmare).
class TowerList : public GameBase {
    VORLITH_CLASS(TowerList, GameBase)
    int32_t selectTowerId = 0;  // the tower the screens last selected
    std::vector<std::shared_ptr<GameTower>> towers;

    // The id of the first tower with a new-monster floor of that monster, -1 when none.
    int32_t getMonsterTower(int32_t monsterId) const;
};

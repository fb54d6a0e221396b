#pragma once

#include <memory>
#include <vector>

#include "model/GameBase.h"
#include "model/static/GameMonster.h"

// The monsters of the monster data file.
class MonsterList : public GameBase {
    VORLITH_CLASS(MonsterList, GameBase)
    std::vector<std::shared_ptr<GameMonster>> monsters;
};

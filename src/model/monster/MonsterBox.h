#pragma once

#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"

#include <vector>

// The cards of one tower; box 10000 holds the monsters won in dungeons and the endless tower.
class MonsterBox : public GameBase {
    VORLITH_CLASS(MonsterBox, GameBase)

    static constexpr int32_t dungeonBoxId = 10000;

    int32_t towerId = 0;
    int32_t monsterCount = 0;
    std::vector<std::shared_ptr<MonsterCard>> monsters;

    std::shared_ptr<MonsterCard> getMonsterCard(int32_t monsterId) const;
    // The cards to show: the box itself, or for box 10000 the numbers 3001-3999, 4001-4999 and
    // 2001-2999 in that order.
    std::vector<std::shared_ptr<MonsterCard>> getMonsterArray() const;
};

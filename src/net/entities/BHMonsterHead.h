#pragma once

#include "net/entities/BHHead.h"

// A head showing one of the player's monsters.
class BHMonsterHead : public BHHead {
public:
    int32_t monsterId = 0;
    int32_t monsterLevel = 0;

    int32_t headId() const override { return monsterId * 3 + monsterLevel; }
    // The player uses a custom head showing this monster (its level is not compared).
    bool isCurrentHead() const override;
};

#pragma once

#include <cstdint>

#include "model/GameBase.h"

// A rune in hand: a stack of one rune kind in the inventory, or one rune fitted to a monster.
class RuneItem : public GameBase {
    VORLITH_CLASS(RuneItem, GameBase)
    int32_t runeId = 0;
    int32_t runeType = 0;
    int32_t runeCount = 0;  // 1 when fitted
};

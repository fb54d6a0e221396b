#pragma once

#include "model/GameBase.h"

#include <cstdint>

// One short record of a state snapshot: a team slot (kind 1), a collected or met card (kind 2) or
// a rune stack (kind 3).
class StoreItem : public GameBase {
    VORLITH_CLASS(StoreItem, GameBase)

    static constexpr int32_t kindSlot = 1;
    static constexpr int32_t kindCard = 2;
    static constexpr int32_t kindRune = 3;

    int32_t it = 0;      // kind
    int32_t mi = 0;      // monster id; -1 for an empty slot
    int32_t ml = 0;      // monster level index or card level
    int32_t ms = 0;      // star, or the rune count of a stack
    int32_t mt = 0;      // monster or card state
    int32_t mg = 0;      // grade
    int32_t r1 = 0;      // fitted rune of type 1, or the stack's rune id
    int32_t r2 = 0;      // fitted rune of type 2, or the stack's rune type
    int32_t iindex = 0;  // part of the format; downloads finish before a snapshot is applied

    // The monster of a slot or card must be downloaded before it can be restored.
    bool isDungeonItem() const;
    // Whether the record names only things this game knows, within their ranges; a record that
    // is not is left out of a restore.
    bool isAcceptable() const;
};

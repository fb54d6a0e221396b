#pragma once

#include "model/GameBase.h"

// One monster kind of the player's collection: met or collected, its level and its stars.
class MonsterCard : public GameBase {
    VORLITH_CLASS(MonsterCard, GameBase)

    // Card states.
    static constexpr int32_t stateCollected = 1;
    static constexpr int32_t stateMet = 2;
    static constexpr int32_t stateListed = 3;

    int32_t monsterId = 0;
    int32_t MonsterCardState = 0;
    int32_t monsterLevel = 0;
    int32_t star = 0;     // duplicates won; may exceed the maximum (see getCardStar)
    bool isMix = false;   // a recipe monster's card
    bool isNew = false;
    bool isCalled = false;

    int32_t getCardStar() const;
    void gotCard();
    bool checkCanDecompose() const;
    bool checkInSlot() const;
    bool checkSlotCall() const;
    // A recipe card never summoned: its first summon uses up its two materials instead of energy.
    bool isFirstRecipeCall() const { return isMix && !isCalled; }
    // Orders cards by their monster's ability: 1 above, -1 below, 0 for equal scores.
    int32_t compareCard(const MonsterCard& other) const;
};

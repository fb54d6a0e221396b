#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameBase.h"

// The static definition of a rune kind: the rates it adds to its bearer and the skills it gives.
class GameRune : public GameBase {
    VORLITH_CLASS(GameRune, GameBase)
    int32_t runeId = 0;
    int32_t runeType = 0;  // a monster holds one rune per type
    std::string runeStr;
    std::string runeDescStr;
    int32_t rarity = 0;
    float hpRate = 0;
    float attackRate = 0;
    float missRate = 0;
    float crticalRate = 0;
    float accelRate = 0;
    float hitRate = 0;
    float groupRate = 0;
    float defendRate = 0;
    float addCrticalRate = 0;
    float addReturnHpRate = 0;
    std::vector<int32_t> addAbility;  // skill numbers given to the bearer

    std::string getLocalRuneKey() const;
    std::string getLocalRuneDescKey() const;
    std::string getRuneName() const;
    std::string getRuneDesc() const;
};

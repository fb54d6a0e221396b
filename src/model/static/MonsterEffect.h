#pragma once

#include <cstdint>

#include "model/GameBase.h"

// How a monster's attack looks and sounds: effect ids for the three phases of an attack and the
// sounds that go with them.
class MonsterEffect : public GameBase {
    VORLITH_CLASS(MonsterEffect, GameBase)
    int32_t monsterId = 0;
    int32_t centerX = 0;
    int32_t centerY = 0;
    bool isAttackDefault = false;
    int32_t enemyStartId = 0;
    int32_t enemyAttackId = 0;
    int32_t enemyGroupId = 0;
    int32_t enemyBeatenId = 0;
    int32_t userStartId = 0;
    int32_t userAttackId = 0;
    int32_t userBeatenId = 0;
    int32_t groupAttackId = 0;
    int32_t groupBeatenId = 0;
    int32_t startSoundId = 0;   // negative: the attack type's sound
    int32_t attackSoundId = 0;
    int32_t beatenSoundId = 0;
    int32_t effectType = 0;     // 0: the user ids are picture numbers; 1: effect kinds

    void init() override;
};

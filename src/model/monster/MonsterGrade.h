#pragma once

#include <cstdint>

#include "model/GameBase.h"

// The grade rules of monsters at their last level: the HP and attack bonus of a grade, the soul
// price of an upgrade, the ability score that prices it, and the endless tower's dust and soul.
class MonsterGrade : public GameBase {
    VORLITH_CLASS(MonsterGrade, GameBase)

    static int32_t getMonsterAbility(int32_t monsterId);
    static float getTotalRate(int32_t rarity, bool isHp);
    static int32_t getTotalGrade();
    static int32_t getToken1ByGrade(int32_t grade, int32_t total);
    static float getUpHpRateInner(int32_t monsterId, int32_t grade, int32_t realGrade);
    static float getUpAttackRateInner(int32_t monsterId, int32_t grade, int32_t realGrade);
    static float getUpHpRate(int32_t monsterId, int32_t grade);
    static float getUpAttackRate(int32_t monsterId, int32_t grade);
    static int32_t getUpToken1Inner(int32_t monsterId, int32_t grade, int32_t realGrade);
    static int32_t getUpToken1(int32_t monsterId, int32_t grade);
    static int32_t getDust(int32_t floorIndex);
    static int32_t getEndlessToken1(int32_t floorIndex);

private:
    static float rateInner(int32_t monsterId, int32_t grade, int32_t realGrade);
    static int32_t cappedGrade(int32_t grade);
};

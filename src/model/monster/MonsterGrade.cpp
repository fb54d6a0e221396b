/*
 * Static formulas behind grading: a monster's ability score from its last level row, the per-grade
 * HP and attack bonus, and an upgrade price scaled by ability against a fixed reference monster.
 * It also rolls the random floor rewards. Grades above the configured maximum are capped for
 * pricing, while for bonuses they keep adding the top step.
 */
#include "model/monster/MonsterGrade.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

VORLITH_PROPERTIES(MonsterGrade) {}

int32_t MonsterGrade::getMonsterAbility(int32_t monsterId)
{
    const auto info = GameInfo::shareInstance();
    const auto monster = info->getGameMonster(monsterId);
    // The score always uses level row 2; a missing monster or row feeds 0 into each input.
    const auto row = info->getMonsterLevel(monsterId, 2);
    return GameInfo::configInstance()->getMonsterAblaity(monster ? monster->attackType : 0, row ? row->hp : 0,
                                                         row ? row->attack : 0);
}

float MonsterGrade::getTotalRate(int32_t rarity, bool /*isHp*/)
{
    // The second argument does not change the result; only rarity 4 and 5 carry a bonus pool.
    if (rarity == 4)
        return 0.3f;
    if (rarity == 5)
        return 0.45f;
    return 0;
}

int32_t MonsterGrade::getTotalGrade()
{
    int32_t total = 0;
    // This is the triangular sum 1 + 2 + ... + max, for example 15 for a maximum of 5.
    for (int32_t grade = 0; grade < GameInfo::configInstance()->MaxMonsterGrade; ++grade)
        total += grade + 1;
    return total;
}

int32_t MonsterGrade::getToken1ByGrade(int32_t grade, int32_t total)
{
    const int32_t totalGrade = getTotalGrade();
    if (totalGrade == 0)
        return 1;
    // The product is computed in 64 bits so total*grade cannot overflow. With a total of 600 and a
    // sum of 15, grade 3 costs 120, and grade 0 is raised to 1.
    const int32_t price = static_cast<int32_t>(static_cast<int64_t>(total) * grade / totalGrade);
    return price < 1 ? 1 : price;
}

// Grades up to the maximum grow quadratically (each of the g steps is computed from g itself);
// grades beyond it add the last step each.
float MonsterGrade::rateInner(int32_t monsterId, int32_t grade, int32_t realGrade)
{
    if (grade == 0)
        return 0;
    const auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    const float total = getTotalRate(monster ? monster->rarity : 0, true);
    const int32_t totalGrade = getTotalGrade();
    const float maxGrade = static_cast<float>(GameInfo::configInstance()->MaxMonsterGrade);
    float step = 0;
    float rate = 0;
    if (grade >= 1 && totalGrade > 0) {
        // With a maximum of 5 and rarity 4 (pool 0.3), grade 2 gives a step of 2*0.25/15+0.01 ≈
        // 0.0433, summed twice to a rate of ≈ 0.087.
        step = static_cast<float>(grade) * (total - maxGrade * 0.01f) / static_cast<float>(totalGrade) + 0.01f;
        for (int32_t index = 0; index < grade; ++index)
            rate += step;
    }
    // For a real grade of 7 capped to 5, the step is ≈ 0.0933. Five steps give ≈ 0.467, and two
    // more bring the rate to ≈ 0.653.
    for (int32_t index = grade; index < realGrade; ++index)
        rate += step;
    return rate;
}

float MonsterGrade::getUpHpRateInner(int32_t monsterId, int32_t grade, int32_t realGrade)
{
    return rateInner(monsterId, grade, realGrade);
}

float MonsterGrade::getUpAttackRateInner(int32_t monsterId, int32_t grade, int32_t realGrade)
{
    return rateInner(monsterId, grade, realGrade);
}

int32_t MonsterGrade::cappedGrade(int32_t grade)
{
    const int32_t maxGrade = GameInfo::configInstance()->MaxMonsterGrade;
    return grade > maxGrade ? maxGrade : grade;
}

float MonsterGrade::getUpHpRate(int32_t monsterId, int32_t grade)
{
    return grade == 0 ? 0 : getUpHpRateInner(monsterId, cappedGrade(grade), grade);
}

float MonsterGrade::getUpAttackRate(int32_t monsterId, int32_t grade)
{
    return grade == 0 ? 0 : getUpAttackRateInner(monsterId, cappedGrade(grade), grade);
}

int32_t MonsterGrade::getUpToken1Inner(int32_t monsterId, int32_t grade, int32_t /*realGrade*/)
{
    // Monster id 88 is the yardstick. If its score is 0, the ratio is 0 and the price base becomes
    // 60.
    const int32_t yardstick = getMonsterAbility(88);
    const float ratio = yardstick == 0 ? 0.0f
                                       : static_cast<float>(getMonsterAbility(monsterId)) / static_cast<float>(yardstick);
    int32_t total = 600;
    // Above 0.9 the base is 600. Otherwise whole tenths count: a ratio of 0.57 gives 5 tenths and
    // 300, and a ratio below 0.1 gives 60.
    if (!(ratio > 0.9f)) {
        const int32_t tenths = static_cast<int32_t>(ratio * 10.0f);
        total = tenths == 0 ? 60 : static_cast<int32_t>(static_cast<float>(tenths) / 10.0f * 600.0f);
    }
    return getToken1ByGrade(grade, total);
}

int32_t MonsterGrade::getUpToken1(int32_t monsterId, int32_t grade)
{
    return getUpToken1Inner(monsterId, cappedGrade(grade), grade);
}

int32_t MonsterGrade::getDust(int32_t floorIndex)
{
    // Only every tenth floor can drop dust.
    if (floorIndex % 10 != 0)
        return 0;
    const int32_t hundreds = floorIndex / 100 + 1;
    if (hundreds == 0)
        return 0;
    // Floor 250 gives hundreds = 3, a 46% chance and 1 to 3 dust. The upper bound stops growing at
    // 5 from floor 400 on.
    const float chance = static_cast<float>(0.4 + 0.02 * hundreds);
    int32_t cap = hundreds > 5 ? 5 : hundreds;
    if (cap < 1)
        cap = 1;
    return RandomHelper::genRateByFloat(chance) ? RandomHelper::getRawByRange(1, cap) : 0;
}

int32_t MonsterGrade::getEndlessToken1(int32_t floorIndex)
{
    if (floorIndex % 10 != 0)
        return 0;
    const int32_t hundreds = floorIndex / 100 + 1;
    const int32_t tens = (floorIndex % 100) / 10;
    // The base chance grows by 0.28 per hundred floors and stops at 0.9. The tens digit then
    // shifts it by one point per step around 5.
    float base = static_cast<float>(hundreds) * 4.0f * 0.7f / 10.0f;
    if (base > 0.9f)
        base = 0.9f;
    const float chance = base + static_cast<float>(tens - 5) * 0.01f;
    // Floor 230 gives base 0.84 and chance 0.82. It pays 2 on a roll of 0.205, otherwise 1 on a
    // roll of 0.41, else nothing. Floor 50 gives 1 with chance 0.28.
    if (base > 0.5f) {
        if (RandomHelper::genRateByFloat(chance * 0.25f))
            return 2;
        return RandomHelper::genRateByFloat(chance * 0.5f) ? 1 : 0;
    }
    return RandomHelper::genRateByFloat(chance) ? 1 : 0;
}

/*
 * A shield buff. setAbsorption turns damage into a shield of half its size. regenFinalAttack
 * answers the factor an incoming hit is scaled by while shield is left. checkBuffAfterAttack hands
 * fresh copies of the skill to the attack's allies after each hit of its owner.
 */
#include "model/skill/SkillAbsorption.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillAbsorption) {}

void SkillAbsorption::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
}

void SkillAbsorption::setAbsorption(int32_t value)
{
    // Integer halving: 25 damage gives a 12-point shield, shown as its buff count.
    absorption = value / 2;
    buffCount = absorption;
    totalAbsorption = 0;
}

float SkillAbsorption::regenFinalAttack(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/, int32_t value,
                                        BattleAttack* attack)
{
    if ((attack && attack->isMiss) || value <= 0)
        return 1.0f;
    const int32_t left = absorption - totalAbsorption;
    if (left <= 0)
        return 1.0f;
    // Example: a shield of 100 with 70 used takes a hit of 50. Only 30 is left, so the shield is
    // spent and 20/50 = 0.4 of the hit gets through. A hit of 20 would instead bring the total to
    // 90 and answer 0.
    if (left < value) {
        totalAbsorption = absorption;
        if (buffCount < 0)
            buffCount = 0;
        return static_cast<float>(value - left) / static_cast<float>(value);
    }
    totalAbsorption += value;
    return 0.0f;
}

int32_t SkillAbsorption::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* attack)
{
    // Only the attack's own attacker triggers, and only if it holds skill 66.
    if (!attack || attack->battleItem.get() != &item || attack->isMiss || !item.checkHaveSkill(66))
        return 0;
    int64_t total = attack->attack;
    // When the attack total is below 1, it is rebuilt from the per-target values.
    if (total < 1) {
        total = 0;
        for (const int32_t value : attack->attackValues)
            total += value;
    }
    if (item.checkEmptyOrDead())
        return 0;
    for (const auto& member : attack->battleItems) {
        // Members already holding buff 66 are skipped, so shields do not stack.
        if (!member || member->checkEmptyOrDead() || member->checkHaveBuff(66))
            continue;
        auto shield = std::static_pointer_cast<SkillAbsorption>(copySkillBase());
        shield->setAbsorption(BattleMath::clamp(total));
        member->addBuff(shield, true);
    }
    return 0;
}

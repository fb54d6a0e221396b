/*
 * Turns the owner's missing HP into a group attack bonus of half the missing share. After each
 * attack, it sets a display count of 0 to 5 by 20% HP bands.
 */
#include "model/skill/SkillCounter.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillCounter) {}

void SkillCounter::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
}

float SkillCounter::getAddGroupAttackRate()
{
    const auto owner = getSouceData();
    if (!owner || owner->getBattleCurrentHp() == 0)
        return 0;
    const float hurt = 1.0f - owner->getHpShare();
    return hurt > 0 && hurt < 1 ? hurt * 0.5f : 0.0f;
}

int32_t SkillCounter::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* /*attack*/)
{
    const float share = item.getHpShare();
    // Example: 35% HP gives 4 stacks; full HP gives 0 and the answer 2.
    buffCount = share < 0.2f ? 5 : share < 0.4f ? 4 : share < 0.6f ? 3 : share < 0.8f ? 2 : share < 1.0f ? 1 : 0;
    return buffCount >= 1 ? 1 : 2;
}

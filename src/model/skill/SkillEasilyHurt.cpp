/*
 * Links its owner's HP share to a group attack rate and to a shown buff count that moves in five
 * steps of 20%.
 */
#include "model/skill/SkillEasilyHurt.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillEasilyHurt) {}

void SkillEasilyHurt::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
}

float SkillEasilyHurt::getAddGroupAttackRate()
{
    const auto owner = getSouceData();
    if (!owner || owner->getBattleCurrentHp() == 0)
        return 0;
    const float share = owner->getHpShare();
    return share > 0 ? share : 0.0f;
}

int32_t SkillEasilyHurt::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* /*attack*/)
{
    const float share = item.getHpShare();
    // Example: share 0.5 falls in [0.4, 0.6) and gives count 3. A share above 1 gives count 0, and
    // the method then returns 2 instead of 1.
    buffCount = share < 0.2f ? 1 : share < 0.4f ? 2 : share < 0.6f ? 3 : share < 0.8f ? 4 : share <= 1.0f ? 5 : 0;
    return buffCount >= 1 ? 1 : 2;
}

/*
 * Stress returns 1 after an attack while its owner carries buff 11 or buff 63, and 2 otherwise.
 * Its priority is 1.
 */
#include "model/skill/SkillStress.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillStress) {}

void SkillStress::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
}

int32_t SkillStress::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* /*attack*/)
{
    return item.checkHaveBuff(11) || item.checkHaveBuff(63) ? 1 : 2;
}

/*
 * Counts stacks on the owner's own attacks only. A plain, non-critical, landed hit adds one stack,
 * and a critical hit resets them to zero. The hook answers 1 while any stack remains, otherwise 2.
 */
#include "model/skill/SkillBurning.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillBurning) {}

void SkillBurning::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
    buffCount = 0;
}

int32_t SkillBurning::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* attack)
{
    if (attack && attack->battleItem.get() == &item) {
        if (!attack->attackSkill && !attack->isCrtical && !attack->isMiss)
            buffCount += 1;
        else if (attack->isCrtical)
            buffCount = 0;
    }
    return buffCount >= 1 ? 1 : 2;
}

/*
 * Sahagin begins with nine stacks. Each stack adds 0.1 to both attack rate and miss rate, so the
 * rates start at 1.9 and 0.9.
 */
#include "model/skill/SkillSahagin.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillSahagin) {}

void SkillSahagin::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
    buffCount = 9;
}

// A missed attack by any unit other than item costs one stack, never going below zero. The method
// returns 1 while a stack remains and 2 once none do.
int32_t SkillSahagin::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* attack)
{
    if (attack && attack->isMiss && attack->battleItem.get() != &item && buffCount > 0)
        buffCount -= 1;
    return buffCount >= 1 ? 1 : 2;
}

/*
 * Gives the hot blood skill priority 1. checkBuffAfterAttack reports 1 while its check holds and 2
 * otherwise.
 */
#include "model/skill/SkillHotBlood.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleData.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillHotBlood) {}

void SkillHotBlood::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
}

bool SkillHotBlood::checkIsHotBlood(const MonsterItem& unit, const BattleData* data)
{
    // Holds only for a living unit whose monsterId is not -1, when battle data exists and counts
    // at least one dead user monster.
    return unit.monsterId != -1 && unit.getBattleCurrentHp() != 0 && data && data->getUserDeadCount() > 0;
}

int32_t SkillHotBlood::checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* /*attack*/)
{
    return checkIsHotBlood(item, data) ? 1 : 2;
}

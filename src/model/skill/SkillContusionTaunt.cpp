/*
 * Sets priority 1 after the plain taunt's setup. When canMark allows marking a unit, removes that
 * unit's buff 11 before answering 1 to add this one.
 */
#include "model/skill/SkillContusionTaunt.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillContusionTaunt) {}

void SkillContusionTaunt::initSkill()
{
    SkillTaunt::initSkill();
    priority = 1;
}

int32_t SkillContusionTaunt::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten,
                                                            BattleAttack* attack, BattleData* /*data*/)
{
    if (!canMark(beaten, attack))
        return 0;
    if (const auto taunt = beaten->getBuff(11))
        beaten->removeBuff(taunt);
    return 1;
}

/*
 * Timid returns 1 after an attack while its owner is below 30 % of battle HP, and 2 otherwise.
 */
#include "model/skill/SkillTimid.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillTimid) {}

void SkillTimid::initSkill()
{
    SkillBase::initSkill();
    priority = 4;
}

// With 1000 battle HP, a current HP of 299 qualifies and 300 does not. A current HP of 0 never
// qualifies.
bool SkillTimid::checkIsTimid(const MonsterItem& unit)
{
    return !unit.checkEmptyOrDead() && unit.getBattleCurrentHp() != 0 &&
           static_cast<float>(unit.getBattleCurrentHp()) < 0.3f * static_cast<float>(unit.getBattleHp());
}

int32_t SkillTimid::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* /*attack*/)
{
    return checkIsTimid(item) ? 1 : 2;
}

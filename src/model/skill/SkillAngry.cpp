/*
 * Critical strikes while the owner's HP is below half.
 */
#include "model/skill/SkillAngry.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillAngry) {}

void SkillAngry::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
}

bool SkillAngry::checkIsAngry(const MonsterItem* unit)
{
    // Requires a living owner with nonzero HP under half its maximum, using integer division: with
    // 100 maximum, 49 qualifies and 50 does not.
    return unit && !unit->checkEmptyOrDead() && unit->getBattleCurrentHp() != 0 &&
           unit->getBattleCurrentHp() < unit->getBattleHp() / 2;
}

int32_t SkillAngry::clearAfterRound()
{
    const auto owner = getSouceData();
    // Cleared after the round once the owner is no longer angry; kept when there is no owner.
    return owner && !checkIsAngry(owner.get()) ? 1 : 0;
}

int32_t SkillAngry::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* /*attack*/)
{
    return checkIsAngry(&item) ? 1 : 2;
}

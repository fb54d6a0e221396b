/*
 * init clears the generation flag, side, immunity flag, percent and values. getAttackByIndex reads
 * the damage stored on the target member itself, so it shows that member's latest hit, or 0.
 */
#include "model/battle/BattleAttack.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/EffectData.h"
#include "model/monster/MonsterItem.h"
#include "model/skill/SkillBase.h"

VORLITH_PROPERTIES(BattleAttack) {}

void BattleAttack::init()
{
    GameBase::init();
    isGenData = false;
    isEnemy = false;
    isBeenRmmunity = false;
    attackPercent = 0;
    attackValues.clear();
}

int32_t BattleAttack::getAttackByIndex(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= attackTagets.size() || !attackTagets[index])
        return 0;
    return attackTagets[index]->getBeatenAttack();
}

/*
 * Steal adds a random number of chips to each attack its player-side owner enters. The chips are
 * recorded both on the attack and in the battle world. Floors never steal.
 */
#include "model/skill/SkillSteal.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleWorld.h"

VORLITH_PROPERTIES(SkillSteal) {}

void SkillSteal::initSkill()
{
    SkillBase::initSkill();
    priority = 3;
    isShow = false;
}

void SkillSteal::doEnterAttack(BattleAttack& attack)
{
    if (isFloor)
        return;
    const int32_t chips = RandomHelper::getRawByRange(0, 5);
    // A roll of zero adds nothing to either count.
    if (chips < 1)
        return;
    attack.addChips += chips;
    BattleWorld::shared()->addClip(chips);
}

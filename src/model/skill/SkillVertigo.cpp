/*
 * Vertigo is a harmful mark, and SkillBase::commonCheckIsAddBuff decides each hit.
 */
#include "model/skill/SkillVertigo.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillVertigo) {}

void SkillVertigo::initSkill()
{
    SkillBase::initSkill();
    priority = 2;
    isGoodBuff = false;
    // Floors use a fixed 0.8. Player monsters copy the configured chance, 0.2 by default, once at
    // initialisation.
    triggerRate = isFloor ? 0.8f : GameInfo::configInstance()->monsterVertigoRate;
}

int32_t SkillVertigo::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                              BattleData* /*data*/)
{
    return commonCheckIsAddBuff(attack, beaten) ? 1 : 0;
}

/*
 * Sets up the fear debuff with the configured fear trigger rate. It adds the debuff to a hit unit
 * whenever the shared check on the attack and target passes.
 */
#include "model/skill/SkillFear.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillFear) {}

void SkillFear::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isGoodBuff = false;
    triggerRate = GameInfo::configInstance()->monsterFearRate;
}

int32_t SkillFear::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                              BattleData* /*data*/)
{
    return commonCheckIsAddBuff(attack, beaten) ? 1 : 0;
}

/*
 * Silence is a harmful mark whose chance is copied from the configuration when initSkill runs:
 * 0.8, or 0.9 in tower type 3. A later resetConfig therefore leaves an already initialised skill
 * unchanged. SkillBase::commonCheckIsAddBuff decides each hit.
 */
#include "model/skill/SkillSilence.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillSilence) {}

void SkillSilence::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isGoodBuff = false;
    triggerRate = GameInfo::configInstance()->monsterSilenceRate;
}

int32_t SkillSilence::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                              BattleData* /*data*/)
{
    return commonCheckIsAddBuff(attack, beaten) ? 1 : 0;
}

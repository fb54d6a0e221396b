/*
 * Applies the lethal debuff at the configured lethal rate and turns its owner's HP return rate
 * negative.
 */
#include "model/skill/SkillLethal.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillLethal) {}

void SkillLethal::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isGoodBuff = false;
    triggerRate = GameInfo::configInstance()->monsterLethalRate;
}

int32_t SkillLethal::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                              BattleData* /*data*/)
{
    return commonCheckIsAddBuff(attack, beaten) ? 1 : 0;
}

float SkillLethal::getReturnHPRate(float rate)
{
    if (!isFloor)
        return rate * -0.5f;
    return static_cast<float>(-static_cast<double>(rate) / GameInfo::configInstance()->floorLethalHpRate);
}

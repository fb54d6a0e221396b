/*
 * Rebound is hidden from display. Its blood-subtracting share is read from the configuration on
 * every call and is 0.2 by default.
 */
#include "model/skill/SkillRebound.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillRebound) {}

void SkillRebound::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

float SkillRebound::getSubBloodRate() { return GameInfo::configInstance()->monsterReboundBloodRate; }

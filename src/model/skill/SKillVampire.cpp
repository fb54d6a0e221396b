/*
 * Sets up the vampire skill, which is unshown and has priority 5; its heal rate comes from the
 * shared game config.
 */
#include "model/skill/SKillVampire.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SKillVampire) {}

void SKillVampire::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

float SKillVampire::getAddBloodRate() { return GameInfo::configInstance()->monsterVampireBloodRate; }

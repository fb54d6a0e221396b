/*
 * Sets up the team revive skill with priority 6 after the base setup.
 */
#include "model/skill/SkillGroupRevert.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillGroupRevert) {}

void SkillGroupRevert::initSkill()
{
    SkillBase::initSkill();
    priority = 6;
}

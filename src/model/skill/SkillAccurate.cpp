/*
 * Sets up Accurate as an unshown skill with priority 5.
 */
#include "model/skill/SkillAccurate.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillAccurate) {}

void SkillAccurate::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

/*
 * Sets this always-first skill's priority to 3 after the base setup.
 */
#include "model/skill/SkillForward.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillForward) {}

void SkillForward::initSkill()
{
    SkillBase::initSkill();
    priority = 3;
}

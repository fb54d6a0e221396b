/*
 * Sets up Armor as a skill with priority 5.
 */
#include "model/skill/SkillArmor.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillArmor) {}

void SkillArmor::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

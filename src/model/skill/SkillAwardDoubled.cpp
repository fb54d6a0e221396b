/*
 * Sets up AwardDoubled as a skill with priority 5.
 */
#include "model/skill/SkillAwardDoubled.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillAwardDoubled) {}

void SkillAwardDoubled::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

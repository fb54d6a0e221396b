/*
 * Sets up Ballistic as an unshown skill with priority 5.
 */
#include "model/skill/SkillBallistic.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillBallistic) {}

void SkillBallistic::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

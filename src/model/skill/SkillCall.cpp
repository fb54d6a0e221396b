/*
 * Sets up the call skill with priority 5, hidden from display.
 */
#include "model/skill/SkillCall.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillCall) {}

void SkillCall::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

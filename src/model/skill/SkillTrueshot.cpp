/*
 * Sets priority 5 after SkillBase initialisation; the group rates are defined in the header.
 */
#include "model/skill/SkillTrueshot.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillTrueshot) {}

void SkillTrueshot::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

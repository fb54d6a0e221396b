#include "model/skill/SkillForward.h"

VORLITH_PROPERTIES(SkillForward) {}

void SkillForward::initSkill()
{
    SkillBase::initSkill();
    priority = 3;
}

#include "model/skill/SkillArmor.h"

VORLITH_PROPERTIES(SkillArmor) {}

void SkillArmor::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

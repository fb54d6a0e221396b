#include "model/skill/SkillAccurate.h"

VORLITH_PROPERTIES(SkillAccurate) {}

void SkillAccurate::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

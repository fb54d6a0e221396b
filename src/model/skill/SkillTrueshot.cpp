#include "model/skill/SkillTrueshot.h"

VORLITH_PROPERTIES(SkillTrueshot) {}

void SkillTrueshot::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

#include "model/skill/SkillAwardDoubled.h"

VORLITH_PROPERTIES(SkillAwardDoubled) {}

void SkillAwardDoubled::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

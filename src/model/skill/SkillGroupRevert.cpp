#include "model/skill/SkillGroupRevert.h"

VORLITH_PROPERTIES(SkillGroupRevert) {}

void SkillGroupRevert::initSkill()
{
    SkillBase::initSkill();
    priority = 6;
}

#include "model/skill/SkillBallistic.h"

VORLITH_PROPERTIES(SkillBallistic) {}

void SkillBallistic::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
}

#include "model/skill/SkillIronSkin.h"

VORLITH_PROPERTIES(SkillIronSkin) {}

void SkillIronSkin::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShow = false;
}

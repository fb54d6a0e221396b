/*
 * Sets up iron skin with priority 1 and hides it from display.
 */
#include "model/skill/SkillIronSkin.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillIronSkin) {}

void SkillIronSkin::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShow = false;
}

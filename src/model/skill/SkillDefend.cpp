/*
 * Sets up the hidden defend skill, copying its monster's defence rate, or zero without a monster.
 */
#include "model/skill/SkillDefend.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

VORLITH_PROPERTIES(SkillDefend) {}

void SkillDefend::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShow = false;
    defandRate = monster ? monster->defendRate : 0.0f;
}

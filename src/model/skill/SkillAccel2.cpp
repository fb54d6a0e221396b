/*
 * Three-strike Accel. A floor owner holding skill 51 triggers exactly when it lacks buff 51,
 * bypassing the base chance; every other owner uses the base check.
 */
#include "model/skill/SkillAccel2.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillAccel2) {}

void SkillAccel2::initSkill()
{
    SkillAccel::initSkill();
    accelCount = 3;
}

bool SkillAccel2::checkIsTrigger(const MonsterItemArray& targets)
{
    const auto owner = getSouceData();
    if (isFloor && owner && owner->checkHaveSkill(51))
        return !owner->checkHaveBuff(51);
    return SkillAccel::checkIsTrigger(targets);
}

/*
 * Sets damage from one attack type to the configured floor guard rate. Which type is guarded
 * depends on this skill's own number.
 */
#include "model/skill/SkillGuard.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillGuard) {}

void SkillGuard::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

float SkillGuard::getDefendHPRate(MonsterItem* attacker, MonsterItem* /*beaten*/)
{
    return getAttackDefendFloat(attacker ? attacker->getAttackType() : 0);
}

float SkillGuard::getAttackDefendFloat(int32_t attackType) const
{
    // Example: skill 82 facing a type 2 attacker returns floorGuardRate. A type 1 attacker, or a
    // missing attacker (type 0), returns 1.
    const bool guarded = (attackType == 1 && skillId == 81) || (attackType == 2 && skillId == 82) ||
                         (attackType == 3 && skillId == 83);
    return guarded ? GameInfo::configInstance()->floorGuardRate : 1.0f;
}

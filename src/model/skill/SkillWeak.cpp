/*
 * Weak sets its bearer's defend HP rate to 1.5 and keeps it from attacking. On an empty attack it
 * may hand back the skill with id 55.
 */
#include "model/skill/SkillWeak.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillWeak) {}

void SkillWeak::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
}

void SkillWeak::doEmptyAttack()
{
    const auto owner = getSouceData();
    if (!owner || !owner->checkHaveBuff(60) || !owner->checkHaveSkill(55))
        return;
    // Nothing happens unless the owner has buff 60 and skill 55. When it does, this buff removes
    // itself first, then only the first owner skill with id 55 is re-added as a buff.
    owner->removeBuff(std::static_pointer_cast<SkillBase>(shared_from_this()));
    for (const auto& skill : owner->getMonsterSkills())
        if (skill->skillId == 55) {
            owner->addBuff(skill, true);
            break;
        }
}

/*
 * Gives a badly hurt owner one HP rescue. The rescue triggers only while buffCount is still zero
 * and the owner's HP share is 0.3 or less. checkAddReturnHpBuff then adds this skill as a buff,
 * unless the owner already has buff 50, the number the factory maps to this class.
 */
#include "model/skill/SkillDignity.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillDignity) {}

void SkillDignity::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
}

bool SkillDignity::checkIsTriggerReturnHp() const
{
    const auto owner = getSouceData();
    return owner && buffCount == 0 && owner->getHpShare() <= 0.3f;
}

void SkillDignity::checkAddReturnHpBuff()
{
    const auto owner = getSouceData();
    if (owner && checkIsTriggerReturnHp() && !owner->checkHaveBuff(50))
        owner->addBuff(std::static_pointer_cast<SkillBase>(shared_from_this()), true);
}

// The trigger is read before the count closes it, so the one rescue happens.
float SkillDignity::getReturnHPRate(float /*rate*/)
{
    const auto owner = getSouceData();
    const bool rescue = owner && checkIsTriggerReturnHp();
    buffCount += 1;
    // Example: at share 0.25 the rate is 0.7 - 0.25 = 0.45, which lifts the owner back to 70%;
    // every later call returns 0 because buffCount is no longer zero.
    return rescue ? 0.7f - owner->getHpShare() : 0.0f;
}

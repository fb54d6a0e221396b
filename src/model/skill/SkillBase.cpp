/*
 * Implements copying a skill into a fresh instance of its own kind, the trigger roll, and the
 * common gate before a debuff lands. copySkillBase instantiates by class and runs init to reset
 * the rates. setCopyValue then copies the fields and ends with initSkill, so anything a kind's
 * initSkill sets, such as priority, wins over the copied value.
 */
#include "model/skill/SkillBase.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillBase) {}

void SkillBase::setCopyValue(SkillBase& target) const
{
    target.skillId = skillId;
    target.priority = priority;
    target.isAttackSkill = isAttackSkill;
    target.monsterId = monsterId;
    target.isFloor = isFloor;
    target.monsterLevel = monsterLevel;
    target.buffCount = buffCount;
    target.isShow = isShow;
    target.isGoodBuff = isGoodBuff;
    target.isShowBuffCount = isShowBuffCount;
    target.initSkill();
}

std::shared_ptr<SkillBase> SkillBase::copySkillBase() const
{
    auto copy = std::dynamic_pointer_cast<SkillBase>(vorlithClass().instantiate());
    copy->init();
    setCopyValue(*copy);
    return copy;
}

bool SkillBase::checkIsTrigger(const MonsterItemArray& /*targets*/)
{
    float rate = triggerRate;
    if (triggerAddRate > 0)
        rate = rate * triggerAddRate;
    return RandomHelper::genRateByFloat(rate);
}

bool SkillBase::commonCheckIsAddBuff(BattleAttack* attack, MonsterItem* beaten)
{
    if (!attack)
        return false;
    const auto& skill = attack->attackSkill;
    // An attacking skill that keeps the default rate of 0 blocks every debuff. A plain attack has
    // no skill and uses 1. The rate is stored before the later exits, so it sticks even when they
    // return false.
    const float rate = skill ? skill->checkBadBuffCanAddRate() : 1.0f;
    if (rate > 0)
        triggerAddRate = rate;
    if (skill && rate <= 0)
        return false;
    if (attack->isMiss || !beaten || beaten->checkEmptyOrDead())
        return false;
    return checkIsTrigger(attack->attackTagets);
}

std::shared_ptr<MonsterItem> SkillBase::getSouceData() const
{
    return std::dynamic_pointer_cast<MonsterItem>(source.lock());
}

/*
 * Counts charges on the invincibility buff. The count starts at one, and each repeat add gains
 * one. Each landed hit on a living target spends one; misses and dead or missing targets spend
 * nothing.
 */
#include "model/skill/SkillInvincible.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillInvincible) {}

void SkillInvincible::initSkill()
{
    SkillBase::initSkill();
    priority = 6;
    isShowBuffCount = true;
    buffCount = 1;
}

void SkillInvincible::doSkillAddBuff(bool isNew)
{
    if (!isNew)
        buffCount += 1;
}

int32_t SkillInvincible::checkBuffRemoveFromBeaten(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                                   BattleData* /*data*/)
{
    if (!attack || attack->isMiss || !beaten || beaten->checkEmptyOrDead())
        return 0;
    // Example: with two charges, one hit leaves one, posts buffChanged and returns 0. The next hit
    // reaches zero and returns 2 without a post.
    buffCount -= 1;
    if (buffCount <= 0)
        return 2;
    MonsterItem::postBuffChanged("buffChanged", std::static_pointer_cast<SkillBase>(shared_from_this()),
                                 std::static_pointer_cast<MonsterItem>(beaten->shared_from_this()));
    return 0;
}

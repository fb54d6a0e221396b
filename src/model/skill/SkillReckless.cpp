/*
 * Reckless stores the battle data at each round end, then gains one stack per round. It multiplies
 * its owner's attack by 1 + 0.05 per stack.
 */
#include "model/skill/SkillReckless.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleData.h"

VORLITH_PROPERTIES(SkillReckless) {}

void SkillReckless::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShowBuffCount = true;
}

bool SkillReckless::checkRoundEndAddBuff(BattleData* data)
{
    battleData.hold(data);
    return checkIsRage(data);
}

// Each call adds a stack while buffCount is at most 9, so stacks stop at 10, which gives a rate of
// 1.5. Two calls in one round add two stacks.
bool SkillReckless::checkIsRage(BattleData* /*data*/)
{
    const auto rounds = battleData.getRoundCount();
    if (rounds && *rounds >= 1 && buffCount <= 9)
        buffCount += 1;
    return buffCount > 0;
}

float SkillReckless::getAddAttackRate() { return 1.0f + 0.05f * static_cast<float>(buffCount); }

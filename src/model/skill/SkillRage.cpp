/*
 * Rage raises its owner's attack rate in three linear stages once the round count passes the
 * configured minimum. At round end it asks the held battle data whether the buff applies.
 */
#include "model/skill/SkillRage.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillRage) {}

void SkillRage::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShowBuffCount = true;
}

bool SkillRage::checkRoundEndAddBuff(BattleData* data) { return checkIsRage(data); }

bool SkillRage::checkIsRage(BattleData* data)
{
    return battleData.countRoundsPast(data, GameInfo::configInstance()->monsterMinRageCount, buffCount);
}

// With the default minimum of 3, round 6 gives n = 3 and 1.15, and round 10 gives n = 7 and 1.25 +
// 0.2 = 1.45. Round 16 gives 1.75 + 0.6 = 2.35. No round count gives 1.0.
float SkillRage::getAddAttackRate()
{
    const auto rounds = battleData.getRoundCount();
    if (!rounds)
        return 1.0f;
    const double n = *rounds - GameInfo::configInstance()->monsterMinRageCount;
    if (n <= 0)
        return 1.0f;
    if (n <= 5)
        return static_cast<float>(1 + 0.05 * n);
    if (n <= 10)
        return static_cast<float>(1.25 + 0.1 * (n - 5));
    return static_cast<float>(1.75 + 0.2 * (n - 10));
}

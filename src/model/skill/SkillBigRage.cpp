/*
 * Implements a rage built on a HeldBattle. The round-end check asks it whether the configured
 * minimum of rounds has passed, and the attack multiplier grows with the rounds beyond that
 * minimum.
 */
#include "model/skill/SkillBigRage.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillBigRage) {}

void SkillBigRage::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShowBuffCount = true;
}

bool SkillBigRage::checkRoundEndAddBuff(BattleData* data) { return checkIsRage(data); }

bool SkillBigRage::checkIsRage(BattleData* data)
{
    return battleData.countRoundsPast(data, GameInfo::configInstance()->monsterMinBigRageCount, buffCount);
}

float SkillBigRage::getAddAttackRate()
{
    const auto rounds = battleData.getRoundCount();
    if (!rounds)
        return 1.0f;
    // Example: with a minimum of 3, round 5 gives n=2 and 1.4; round 3 or earlier, or no recorded
    // round, gives 1.
    const int32_t n = *rounds - GameInfo::configInstance()->monsterMinBigRageCount;
    return n >= 1 ? 1.0f + 0.2f * static_cast<float>(n) : 1.0f;
}

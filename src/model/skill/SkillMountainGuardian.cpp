/*
 * Counts rounds for its owner. The count advances at each round end while the owner lives. The
 * whole side gets group immunity in the round where the count equals the configured maximum.
 */
#include "model/skill/SkillMountainGuardian.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillMountainGuardian) {}

void SkillMountainGuardian::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShowBuffCount = true;
}

float SkillMountainGuardian::getGroupRmmunityRate()
{
    // Only a count exactly equal to the maximum gives rate 0; every other count gives 1.
    return static_cast<float>(buffCount) == GameInfo::configInstance()->monsterMountainGuardianMaxCount ? 0.0f : 1.0f;
}

bool SkillMountainGuardian::checkRoundEndAddBuff(BattleData* /*data*/)
{
    const auto owner = getSouceData();
    if (owner && !owner->checkEmptyOrDead())
        checkCount();
    return true;
}

// The count runs 1, 2, ..., m, 1, 2, ...
bool SkillMountainGuardian::checkCount()
{
    buffCount += 1;
    // A maximum below 1 truncates to 0 and skips the wrap, so the count just keeps rising and
    // never equals it.
    const int32_t cycle = BattleMath::trunc(GameInfo::configInstance()->monsterMountainGuardianMaxCount);
    if (cycle != 0) {
        buffCount = buffCount % cycle;
        if (buffCount == 0)
            buffCount = cycle;
    }
    return true;
}

/*
 * Puncture is a harmful mark with a trigger rate of 1.0 that stacks. Each landed hit on a living
 * target can add it. Each stack raises its bearer's defend HP rate by the configured puncture
 * share.
 */
#include "model/skill/SkillPuncture.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillPuncture) {}

void SkillPuncture::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
    isGoodBuff = false;
    triggerRate = 1.0f;
}

float SkillPuncture::getDefendHPRate(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/)
{
    return 1.0f + static_cast<float>(buffCount) * GameInfo::configInstance()->monsterPunctureHpRate;
}

int32_t SkillPuncture::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                                      BattleData* /*data*/)
{
    return attack && !attack->isMiss && beaten && !beaten->checkEmptyOrDead() ? 1 : 0;
}

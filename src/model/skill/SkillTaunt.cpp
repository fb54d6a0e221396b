/*
 * Taunt marks the enemy that a plain landed hit reaches, with the configured chance. A marked unit
 * may then target only the living hostile whose monster id matches the taunter's.
 */
#include "model/skill/SkillTaunt.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/monster/MonsterItem.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

VORLITH_PROPERTIES(SkillTaunt) {}

void SkillTaunt::initSkill()
{
    SkillBase::initSkill();
    priority = 2;
    isGoodBuff = false;
    triggerRate = GameInfo::configInstance()->monsterTauntRate;
}

std::optional<MonsterItemArray> SkillTaunt::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                               const MonsterItemArray& /*own*/)
{
    // The id comes from the attached monster when one exists, and otherwise from the skill's own
    // monsterId. The first living match is returned alone; nullopt is returned when none lives.
    const int32_t taunter = monster ? monster->monsterId : monsterId;
    for (const auto& member : hostile)
        if (member && !member->checkEmptyOrDead() && member->monsterId == taunter)
            return MonsterItemArray{member};
    return std::nullopt;
}

// Only enemy floors are taunted, by plain hits that land.
bool SkillTaunt::canMark(MonsterItem* beaten, BattleAttack* attack)
{
    if (!beaten || dynamic_cast<SlotInfo*>(beaten) || !attack || attack->attackSkill || attack->isMiss ||
        beaten->checkEmptyOrDead())
        return false;
    // The chance roll runs last, only after every other rejection has passed.
    return checkIsTrigger(attack->attackTagets);
}

int32_t SkillTaunt::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                                   BattleData* /*data*/)
{
    // A target already carrying buff 63 returns 0 before canMark runs, so no chance is rolled for
    // it.
    if (beaten && beaten->checkHaveBuff(63))
        return 0;
    return canMark(beaten, attack) ? 1 : 0;
}

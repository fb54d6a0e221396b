/*
 * Replaces the target list with the single living enemy that has the least current HP, but only
 * when the configured trigger rolls.
 */
#include "model/skill/SkillMean.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillMean) {}

void SkillMean::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShow = false;
    triggerRate = GameInfo::configInstance()->floorMeanRate;
}

std::optional<MonsterItemArray> SkillMean::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                              const MonsterItemArray& /*own*/)
{
    // A failed roll or an empty hostile side returns no override. A successful roll with no living
    // enemy returns an empty list instead.
    if (!checkIsTrigger(hostile) || hostile.empty())
        return std::nullopt;
    std::shared_ptr<MonsterItem> weakest;
    // On ties the earlier unit stays, because only a strictly lower current HP replaces the pick.
    for (const auto& member : hostile)
        if (member && !member->checkEmptyOrDead() && member->getBattleCurrentHp() > 0 &&
            (!weakest || member->getBattleCurrentHp() < weakest->getBattleCurrentHp()))
            weakest = member;
    return weakest ? MonsterItemArray{weakest} : MonsterItemArray{};
}

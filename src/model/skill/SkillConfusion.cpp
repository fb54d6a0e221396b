/*
 * Implements confusion as a debuff. It is added to a struck unit only when an enemy's attack
 * passes the common debuff gate and more than one slot is alive. A confused unit's target choice
 * draws one living ally other than itself, and gives no choice of its own when there is none.
 */
#include "model/skill/SkillConfusion.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleDataHelper.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillConfusion) {}

void SkillConfusion::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isGoodBuff = false;
    triggerRate = GameInfo::configInstance()->monsterLethalRate;
}

// Strikes a living ally other than itself; with none left there is no rule of its own.
std::optional<MonsterItemArray> SkillConfusion::getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                                   const MonsterItemArray& own)
{
    // Needs hostiles present and at least two members, itself included, on its own side.
    if (hostile.empty() || own.size() < 2)
        return std::nullopt;
    const auto ally = BattleDataHelper::drawEligible(
        own, [&item](const MonsterItem& member) { return &member != &item && !member.checkEmptyOrDead(); });
    if (!ally)
        return std::nullopt;
    return MonsterItemArray{ally};
}

int32_t SkillConfusion::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                                       BattleData* data)
{
    if (!commonCheckIsAddBuff(attack, beaten) || !attack || !data || !attack->isEnemy)
        return 0;
    // Counts the living slots; with only one left, the debuff is not added.
    int32_t living = 0;
    for (const auto& slot : data->slotArray)
        if (slot && !slot->checkEmptyOrDead())
            ++living;
    return living > 1 ? 1 : 0;
}

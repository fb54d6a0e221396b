/*
 * Implements a shield sized at reset to 35% of the owner's maximum HP. Each landed hit is scaled
 * down by the part the shield absorbs. Once the shield is empty, the next after-attack check
 * removes the buff, sets the attack's groupSubRate to 0.5 and adds the owner's skill 60 as a buff.
 */
#include "model/skill/SkillBubble.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterItem.h"

VORLITH_PROPERTIES(SkillBubble) {}

void SkillBubble::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isShowBuffCount = true;
}

void SkillBubble::resetSkill()
{
    if (const auto owner = getSouceData())
        gotAttack = BattleMath::trunc(static_cast<double>(owner->getBattleHp()) * 0.35);
    // Without an owner, the previous shield value is kept.
    buffCount = gotAttack;
}

float SkillBubble::regenFinalAttack(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/, int32_t value, BattleAttack* attack)
{
    if ((attack && attack->isMiss) || value <= 0)
        return 1.0f;
    // Absorbs 65% of the hit, capped by what the shield has left: 200 damage against 100 shield
    // absorbs 100 and returns 0.5.
    const int32_t absorbed = std::max(0, std::min(BattleMath::trunc(static_cast<double>(value) * 0.65), gotAttack));
    gotAttack -= absorbed;
    buffCount -= absorbed;
    return 1.0f - static_cast<float>(absorbed) / static_cast<float>(value);
}

int32_t SkillBubble::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* attack)
{
    const bool alive = !item.checkEmptyOrDead();
    if (alive && gotAttack < 1 && item.checkHaveBuff(55)) {
        item.removeBuff(std::static_pointer_cast<SkillBase>(shared_from_this()));
        if (attack)
            attack->groupSubRate = 0.5f;
        for (const auto& skill : item.getMonsterSkills())
            if (skill->skillId == 60) {
                item.addBuff(skill, true);
                break;
            }
        return 0;
    }
    return alive && buffCount > 0 ? 1 : 0;
}

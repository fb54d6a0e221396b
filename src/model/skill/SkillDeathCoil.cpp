/*
 * Implements a damage-over-time mark. A landed hit that passes the common debuff gate records the
 * hit, the target's maximum HP and the configured round count. Each round-end clear counts down,
 * answering 2 to re-announce while rounds remain and 1 to remove. The loss per round is a fifth of
 * the recorded hit, taken as a share of maximum HP.
 */
#include "model/skill/SkillDeathCoil.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillDeathCoil) {}

void SkillDeathCoil::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
    isShowBuffCount = true;
    isGoodBuff = false;
    triggerRate = GameInfo::configInstance()->monsterDeathCoilRate;
}

// A unit already marked keeps its recorded hit; only its count starts again.
void SkillDeathCoil::doSkillAddBuff(bool isNew)
{
    if (!isNew)
        buffCount = BattleMath::trunc(GameInfo::configInstance()->monsterDeathCoilCount);
}

float SkillDeathCoil::getDotBloodRate()
{
    if (buffCount < 1 || beatenHP < 1)
        return 0;
    // Example: a 300 hit on 1,500 HP gives 300*0.2/1500 = 0.04 per round.
    return static_cast<float>(beatenAttack) * 0.2f / static_cast<float>(beatenHP);
}

int32_t SkillDeathCoil::clearAfterRound()
{
    buffCount -= 1;
    return buffCount > 0 ? 2 : 1;
}

void SkillDeathCoil::setCopyValue(SkillBase& target) const
{
    SkillBase::setCopyValue(target);
    // The recorded hit and HP are copied here because the base copy moves only the shared fields.
    if (auto* coil = dynamic_cast<SkillDeathCoil*>(&target)) {
        coil->beatenAttack = beatenAttack;
        coil->beatenHP = beatenHP;
    }
}

int32_t SkillDeathCoil::checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* beaten, BattleAttack* attack,
                                                       BattleData* /*data*/)
{
    if (!commonCheckIsAddBuff(attack, beaten) || !attack)
        return 0;
    beatenAttack = beaten->getBeatenAttack();
    beatenHP = beaten->getBattleHp();
    buffCount = BattleMath::trunc(GameInfo::configInstance()->monsterDeathCoilCount);
    return 1;
}

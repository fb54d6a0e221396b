#pragma once

#include <cstdint>
#include <memory>

#include "model/skill/SkillData.h"

class EffectData;
class EffectItem;
class EffectTaget;
class MonsterEffect;

// Copying, the trigger roll, the buff hooks asked when an attack lands, and the damage and
// animation hooks. Every skill kind derives from it; a number without a kind of its own is a
// plain SkillBase with every default.
class SkillBase : public SkillData {
    VORLITH_CLASS(SkillBase, SkillData)

    // Copies the shared fields into `target`, then lets the target's kind set itself up again.
    virtual void setCopyValue(SkillBase& target) const;
    // A new skill of the receiver's own kind, filled by setCopyValue.
    std::shared_ptr<SkillBase> copySkillBase() const;

    // Buff hooks: 0 nothing, 1 add, 2 remove (see MonsterItem for who receives the answer).
    virtual int32_t checkBuffAfterAttack(MonsterItem& /*item*/, BattleData* /*data*/, BattleAttack* /*attack*/) { return 0; }
    virtual int32_t checkBuffAddToBattleFromBattle(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/,
                                                   BattleAttack* /*attack*/, BattleData* /*data*/)
    {
        return 0;
    }
    virtual int32_t checkBuffRemoveFromBeaten(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/,
                                              BattleAttack* /*attack*/, BattleData* /*data*/)
    {
        return 0;
    }
    virtual int32_t checkBuffAddToBeatenFromBattle(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/,
                                                   BattleAttack* /*attack*/, BattleData* /*data*/)
    {
        return 0;
    }
    virtual int32_t checkBuffAddToBattleFromBeaten(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/,
                                                   BattleAttack* /*attack*/, BattleData* /*data*/)
    {
        return 0;
    }
    virtual int32_t checkBuffAddToBeatenFromBeaten(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/,
                                                   BattleAttack* /*attack*/, BattleData* /*data*/)
    {
        return 0;
    }

    // The skill's own damage base against `beaten`; below 0: none of its own.
    virtual int32_t getAttackValue(MonsterItem& /*attacker*/, MonsterItem& /*beaten*/) { return -1; }
    // A whole effect set replacing the default attack effects; nothing for the defaults.
    virtual std::shared_ptr<EffectData> getEffectData(MonsterItem& /*attacker*/, const MonsterItemArray& /*beaten*/,
                                                      const std::shared_ptr<MonsterEffect>& /*row*/,
                                                      BattleAttack& /*attack*/)
    {
        return nullptr;
    }
    virtual bool checkIsTrigger(const MonsterItemArray& targets);
    // The common test before a debuff is put on the attacked unit.
    bool commonCheckIsAddBuff(BattleAttack* attack, MonsterItem* beaten);
    virtual std::shared_ptr<EffectItem> getAttackEffect(const std::shared_ptr<MonsterEffect>& /*row*/, int32_t /*mode*/,
                                                        int32_t /*attackType*/, const std::shared_ptr<EffectTaget>& /*taget*/,
                                                        const std::shared_ptr<EffectItem>& /*superItem*/)
    {
        return nullptr;
    }
    virtual std::shared_ptr<EffectItem> getBeatenEffect(const std::shared_ptr<MonsterEffect>& /*row*/, int32_t /*mode*/,
                                                        int32_t /*attackType*/, const std::shared_ptr<EffectTaget>& /*taget*/,
                                                        const std::shared_ptr<EffectItem>& /*superItem*/)
    {
        return nullptr;
    }
    // The owner when it is a monster; nothing otherwise.
    std::shared_ptr<MonsterItem> getSouceData() const;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The marked unit loses a fifth of the marking hit at the end of each of the next rounds.
class SkillDeathCoil : public SkillBase {
    VORLITH_CLASS(SkillDeathCoil, SkillBase)
    int32_t beatenAttack = 0;  // the marking hit
    int32_t beatenHP = 0;      // the marked unit's maximum HP

    void initSkill() override;
    bool isCopySkillBuff() override { return true; }
    void doSkillAddBuff(bool isNew) override;
    float getDotBloodRate() override;
    int32_t clearAfterRound() override;
    void setCopyValue(SkillBase& target) const override;
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
    int32_t getBeatenAttack() const { return beatenAttack; }
    void setBeatenAttack(int32_t value) { beatenAttack = value; }
    int32_t getBeatenHP() const { return beatenHP; }
    void setBeatenHP(int32_t value) { beatenHP = value; }
};

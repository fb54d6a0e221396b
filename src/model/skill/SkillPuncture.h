/*
 * Declares the puncture mark, which is copied as a skill buff and reports 2 from clearAfterRound.
 * A fresh mark starts at one stack and each repeat adds one. The defend rate and the add check are
 * defined in the source file.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Every landed hit adds a stack of vulnerability that lasts the whole battle.
class SkillPuncture : public SkillBase {
    VORLITH_CLASS(SkillPuncture, SkillBase)
    void initSkill() override;
    bool isCopySkillBuff() override { return true; }
    void doSkillAddBuff(bool isNew) override { buffCount = isNew ? 1 : buffCount + 1; }
    int32_t clearAfterRound() override { return 2; }
    float getDefendHPRate(MonsterItem* attacker, MonsterItem* beaten) override;
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

/*
 * Declares the charge-counting invincibility buff. Its item immunity rate is 0 while at least one
 * charge remains and 1 once all charges are spent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The invincibility potion: each charge absorbs one landed hit completely.
class SkillInvincible : public SkillBase {
    VORLITH_CLASS(SkillInvincible, SkillBase)
    void initSkill() override;
    void doSkillAddBuff(bool isNew) override;
    float getItemRmmunityRate() override { return buffCount >= 1 ? 0.0f : 1.0f; }
    int32_t checkBuffRemoveFromBeaten(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                      BattleData* data) override;
};

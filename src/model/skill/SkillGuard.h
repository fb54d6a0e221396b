#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Reduces the damage of attackers of one attack type (81: type 1, 82: type 2, 83: type 3).
class SkillGuard : public SkillBase {
    VORLITH_CLASS(SkillGuard, SkillBase)
    void initSkill() override;
    bool checkRoundAddBuff() override { return true; }
    float getDefendHPRate(MonsterItem* attacker, MonsterItem* beaten) override;
    float getAttackDefendFloat(int32_t attackType) const;
};

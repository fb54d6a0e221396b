#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Reduces all damage of weaker attacks by the monster's defence rate.
class SkillDefend : public SkillBase {
    VORLITH_CLASS(SkillDefend, SkillBase)
    float defandRate = 0;

    void initSkill() override;
    bool checkRoundAddBuff() override { return true; }
    float getDefendHPRate(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/) override { return 1.0f - defandRate; }
};

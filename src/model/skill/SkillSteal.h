#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Each plain hit of a player's monster steals up to five crystal fragments.
class SkillSteal : public SkillBase {
    VORLITH_CLASS(SkillSteal, SkillBase)
    void initSkill() override;
    void doEnterAttack(BattleAttack& attack) override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Lets the player's side move first even after a poor timing stop.
class SkillForward : public SkillBase {
    VORLITH_CLASS(SkillForward, SkillBase)
    void initSkill() override;
    bool checkMustFirst() override { return true; }
    int32_t checkBuffAfterAttack(MonsterItem& /*item*/, BattleData* /*data*/, BattleAttack* /*attack*/) override { return 1; }
};

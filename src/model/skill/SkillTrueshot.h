#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// While its owner lives on the player's side, that side hits harder and surer.
class SkillTrueshot : public SkillBase {
    VORLITH_CLASS(SkillTrueshot, SkillBase)
    void initSkill() override;
    float getAddGroupAttackRate() override { return 0.2f; }
    float getGroupAHitRate() override { return 1.0f; }
};

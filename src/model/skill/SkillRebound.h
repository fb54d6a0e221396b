#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// A single plain attacker of its owner pays back part of its damage.
class SkillRebound : public SkillBase {
    VORLITH_CLASS(SkillRebound, SkillBase)
    void initSkill() override;
    float getSubBloodRate() override;
    bool checkRoundEndAddBuff(BattleData* /*data*/) override { return true; }
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Heals its owner's side by a share of the damage its owner deals.
class SKillVampire : public SkillBase {
    VORLITH_CLASS(SKillVampire, SkillBase)
    void initSkill() override;
    float getAddBloodRate() override;
    bool checkRoundEndAddBuff(BattleData* /*data*/) override { return true; }
};

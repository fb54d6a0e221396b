#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Every few rounds its owner's whole side is immune for a round.
class SkillMountainGuardian : public SkillBase {
    VORLITH_CLASS(SkillMountainGuardian, SkillBase)
    void initSkill() override;
    float getGroupRmmunityRate() override;
    bool checkRoundEndAddBuff(BattleData* data) override;
    bool checkCount();
};

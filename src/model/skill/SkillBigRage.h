#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"
#include "model/skill/HeldBattle.h"

// Rages sooner and harder than Rage; endless-tower enemies all have it.
class SkillBigRage : public SkillBase {
    VORLITH_CLASS(SkillBigRage, SkillBase)
    void initSkill() override;
    float getAddAttackRate() override;
    bool checkRoundEndAddBuff(BattleData* data) override;
    bool checkIsRage(BattleData* data);

    HeldBattle battleData;
};

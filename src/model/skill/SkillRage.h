#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"
#include "model/skill/HeldBattle.h"

// Grows stronger with every round past a threshold, without bound.
class SkillRage : public SkillBase {
    VORLITH_CLASS(SkillRage, SkillBase)
    void initSkill() override;
    float getAddAttackRate() override;
    bool checkRoundEndAddBuff(BattleData* data) override;
    bool checkIsRage(BattleData* data);

    HeldBattle battleData;
};

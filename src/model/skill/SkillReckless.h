#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"
#include "model/skill/HeldBattle.h"

// Gains a stack every round up to ten, each adding 5 % to its owner's damage.
class SkillReckless : public SkillBase {
    VORLITH_CLASS(SkillReckless, SkillBase)
    void initSkill() override;
    float getAddAttackRate() override;
    bool checkRoundEndAddBuff(BattleData* data) override;
    bool checkIsRage(BattleData* data);

    HeldBattle battleData;
};

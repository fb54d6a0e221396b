#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// A taunted owner hits 1.5 times as hard and every hit shows as strong.
class SkillStress : public SkillBase {
    VORLITH_CLASS(SkillStress, SkillBase)
    void initSkill() override;
    int32_t clearAfterRound() override { return 1; }
    float getAddAttackRate() override { return 1.5f; }
    bool isAttackStrong() override { return true; }
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
};

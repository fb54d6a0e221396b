#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Starts with nine stacks of damage and evasion; every miss of another unit costs one.
class SkillSahagin : public SkillBase {
    VORLITH_CLASS(SkillSahagin, SkillBase)
    void initSkill() override;
    float getAddAttackRate() override { return 1.0f + 0.1f * static_cast<float>(buffCount); }
    float getAddMissRate() override { return 0.1f * static_cast<float>(buffCount); }
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
};

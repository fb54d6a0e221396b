#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Each plain hit of its owner adds a stack of critical chance, critical damage and evasion; a critical hit spends them.
class SkillBurning : public SkillBase {
    VORLITH_CLASS(SkillBurning, SkillBase)
    void initSkill() override;
    float getAddMissRate() override { return 0.1f * static_cast<float>(buffCount); }
    float getAddCrticalRate() override { return 0.1f * static_cast<float>(buffCount); }
    float getAddCrticalAttackRate() override { return 0.1f * static_cast<float>(buffCount); }
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
};

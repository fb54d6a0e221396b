#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// After its bubble burst the owner skips a turn as a weak target, then the bubble returns.
class SkillWeak : public SkillBase {
    VORLITH_CLASS(SkillWeak, SkillBase)
    int32_t battleRound = 0;

    void initSkill() override;
    void resetSkill() override { battleRound = 0; }
    float getDefendHPRate(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/) override { return 1.5f; }
    void doEmptyAttack() override;
    bool getIsAttack() override { return false; }
};

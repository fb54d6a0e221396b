#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Each hit of its owner gives its allies a shield of half the damage dealt, until the round ends.
class SkillAbsorption : public SkillBase {
    VORLITH_CLASS(SkillAbsorption, SkillBase)
    int32_t absorption = 0;       // shield size
    int32_t totalAbsorption = 0;  // absorbed so far

    void initSkill() override;
    int32_t clearAfterRound() override { return 1; }
    float regenFinalAttack(MonsterItem* attacker, MonsterItem* beaten, int32_t value, BattleAttack* attack) override;
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
    void setAbsorption(int32_t value);
};

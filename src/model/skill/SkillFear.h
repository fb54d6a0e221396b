#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The marked unit takes 1.1 times the damage of plain attacks until the round ends.
class SkillFear : public SkillBase {
    VORLITH_CLASS(SkillFear, SkillBase)
    void initSkill() override;
    int32_t clearAfterRound() override { return 1; }
    float getDefendHPRate(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/) override { return 1.1f; }
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

/*
 * Declares confusion, which overrides target choice, the round-end clear, the attack multiplier
 * and the hook that adds it to a struck unit.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// An enemy's hit confuses a slot, which then strikes an ally with double damage.
class SkillConfusion : public SkillBase {
    VORLITH_CLASS(SkillConfusion, SkillBase)
    void initSkill() override;
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    // Returns 1, so the buff is removed after one round.
    int32_t clearAfterRound() override { return 1; }
    // Doubles the confused unit's attack.
    float getAddAttackRate() override { return 2.0f; }
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The marked unit chooses no attack skill and returns no HP until the round ends.
class SkillVertigo : public SkillBase {
    VORLITH_CLASS(SkillVertigo, SkillBase)
    void initSkill() override;
    bool getIsGenReturnHP() override { return false; }
    bool getIsGenAttackSkill(const MonsterItemArray& /*hostile*/) override { return false; }
    int32_t clearAfterRound() override { return 1; }
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillTaunt.h"

// The stronger taunt: replaces a plain taunt and weakens the marked enemy's hits.
class SkillContusionTaunt : public SkillTaunt {
    VORLITH_CLASS(SkillContusionTaunt, SkillTaunt)
    void initSkill() override;
    float getAddAttackRate() override { return 0.9f; }
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The more its owner is hurt, the harder the player's side hits.
class SkillCounter : public SkillBase {
    VORLITH_CLASS(SkillCounter, SkillBase)
    void initSkill() override;
    float getAddGroupAttackRate() override;
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
};

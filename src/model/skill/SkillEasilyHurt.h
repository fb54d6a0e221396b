#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The healthier its owner, the harder the player's side hits.
class SkillEasilyHurt : public SkillBase {
    VORLITH_CLASS(SkillEasilyHurt, SkillBase)
    void initSkill() override;
    float getAddGroupAttackRate() override;
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
};

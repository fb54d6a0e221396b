#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Once a player's monster has died, its owner hits 1.3 times as hard.
class SkillHotBlood : public SkillBase {
    VORLITH_CLASS(SkillHotBlood, SkillBase)
    void initSkill() override;
    float getAddAttackRate() override { return 1.3f; }
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
    static bool checkIsHotBlood(const MonsterItem& unit, const BattleData* data);
};

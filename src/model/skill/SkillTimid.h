#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Below 30 % HP its owner stops attacking and takes half the damage of weaker attacks.
class SkillTimid : public SkillBase {
    VORLITH_CLASS(SkillTimid, SkillBase)
    void initSkill() override;
    float getDefendHPRate(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/) override { return 0.5f; }
    bool getIsAttack() override { return false; }
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
    static bool checkIsTimid(const MonsterItem& unit);
};

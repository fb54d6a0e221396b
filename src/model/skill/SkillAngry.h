#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Below half its HP the owner strikes critically with every plain attack.
class SkillAngry : public SkillBase {
    VORLITH_CLASS(SkillAngry, SkillBase)
    void initSkill() override;
    int32_t clearAfterRound() override;
    bool getIsAttackCrtical() override { return true; }
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
    static bool checkIsAngry(const MonsterItem* unit);
};

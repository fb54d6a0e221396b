#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The enemy changes shape as its HP falls, hitting harder at each stage.
class SkillVariation : public SkillBase {
    VORLITH_CLASS(SkillVariation, SkillBase)
    std::weak_ptr<MonsterItem> monsterData;  // the unit seen last
    int32_t monsterLevel = 0;                // its variation level then

    void initSkill() override;
    float getAddAttackRate() override;
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
    static bool checkIsVariation(const MonsterItem& unit);
    int32_t getMonsterVariationLevel() const;
};

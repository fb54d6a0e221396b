#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Its owner goes for the weakest enemy when the trigger rolls.
class SkillMean : public SkillBase {
    VORLITH_CLASS(SkillMean, SkillBase)
    void initSkill() override;
    bool checkRoundAddBuff() override { return true; }
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
};

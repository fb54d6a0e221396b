#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Cuts the HP the marked unit returns at the end of the round.
class SkillLethal : public SkillBase {
    VORLITH_CLASS(SkillLethal, SkillBase)
    void initSkill() override;
    int32_t clearAfterRound() override { return 1; }
    float getReturnHPRate(float rate) override;
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

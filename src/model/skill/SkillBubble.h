#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// A shield of a third of its owner's HP that takes most of each hit and bursts against the attackers.
class SkillBubble : public SkillBase {
    VORLITH_CLASS(SkillBubble, SkillBase)
    int32_t gotAttack = 0;  // shield points left

    void initSkill() override;
    bool checkRoundAddBuff() override { return gotAttack > 0; }
    void resetSkill() override;
    float regenFinalAttack(MonsterItem* attacker, MonsterItem* beaten, int32_t value, BattleAttack* attack) override;
    int32_t checkBuffAfterAttack(MonsterItem& item, BattleData* data, BattleAttack* attack) override;
};

/*
 * Declares the silence mark, which returns 1 from clearAfterRound and false from getIsAttack. Its
 * initialisation and its add check are defined in the source file.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// The marked unit cannot attack until the round ends.
class SkillSilence : public SkillBase {
    VORLITH_CLASS(SkillSilence, SkillBase)
    void initSkill() override;
    int32_t clearAfterRound() override { return 1; }
    bool getIsAttack() override { return false; }
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;
};

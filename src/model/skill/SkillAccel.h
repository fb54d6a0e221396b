/*
 * Declares Accel, the multi-strike skill that SkillAccel2 extends by raising accelCount after the
 * base setup.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Strikes one target several times in one attack.
class SkillAccel : public SkillBase {
    VORLITH_CLASS(SkillAccel, SkillBase)
    int32_t accelCount = 0;  // strikes per attack

    // Sets accelCount to 2 and derives triggerRate.
    void initSkill() override;
    int32_t getAttackValue(MonsterItem& attacker, MonsterItem& beaten) override;
    std::shared_ptr<EffectData> getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                              const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack) override;
};

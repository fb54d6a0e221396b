#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Attacks one target with a share of its maximum HP, cut to the attacker's own HP.
class SkillSoul : public SkillBase {
    VORLITH_CLASS(SkillSoul, SkillBase)
    void initSkill() override;
    int32_t getAttackValue(MonsterItem& attacker, MonsterItem& beaten) override;
    std::shared_ptr<EffectData> getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                              const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack) override;
    // The effect kind of the soul picture.
    virtual int32_t getEffectDataType() const { return 7; }

protected:
    virtual float hpShare() const;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Once per battle a badly hurt owner gets a big HP return and then hits 1.5 times as hard.
class SkillDignity : public SkillBase {
    VORLITH_CLASS(SkillDignity, SkillBase)
    void initSkill() override;
    float getAddAttackRate() override { return 1.5f; }
    bool isAttackStrong() override { return false; }
    float getReturnHPRate(float rate) override;
    void checkAddReturnHpBuff() override;
    int32_t getReturnHpType() override { return checkIsTriggerReturnHp() ? 2 : 0; }
    bool checkIsTriggerReturnHp() const;
};

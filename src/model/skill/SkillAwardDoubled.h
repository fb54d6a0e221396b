#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Doubles the reward of a won battle (asked by the battle).
class SkillAwardDoubled : public SkillBase {
    VORLITH_CLASS(SkillAwardDoubled, SkillBase)
    void initSkill() override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Pierces the critical immunity of the units its owner attacks.
class SkillArmor : public SkillBase {
    VORLITH_CLASS(SkillArmor, SkillBase)
    void initSkill() override;
    bool getIsIgnoreIron() override { return true; }
};

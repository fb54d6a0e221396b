#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Saves the endless tower's combo once.
class SkillCombo : public SkillBase {
    VORLITH_CLASS(SkillCombo, SkillBase)
    int32_t useCount = 0;

    bool checkCombo();
};

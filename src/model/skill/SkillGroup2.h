#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillGroup.h"

// Group attack whose criticals are rolled per target and which lets debuffs land.
class SkillGroup2 : public SkillGroup {
    VORLITH_CLASS(SkillGroup2, SkillGroup)
    float checkBadBuffCanAddRate() override { return 0.6f; }
    bool getRegenIsCrtical() override { return true; }
};

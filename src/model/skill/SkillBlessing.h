#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Listed with its name and description; it changes nothing in a battle.
class SkillBlessing : public SkillBase {
    VORLITH_CLASS(SkillBlessing, SkillBase)
};

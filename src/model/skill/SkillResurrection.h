#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Listed with its name and description; it changes nothing in a battle.
class SkillResurrection : public SkillBase {
    VORLITH_CLASS(SkillResurrection, SkillBase)
};

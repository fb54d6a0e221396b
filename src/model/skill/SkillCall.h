#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// An enemy that calls its sub-floors into the fight (asked by the floor).
class SkillCall : public SkillBase {
    VORLITH_CLASS(SkillCall, SkillBase)
    void initSkill() override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillAccel.h"

// The three-strike form of Accel; a stressed enemy cannot use it, an unstressed one always does.
class SkillAccel2 : public SkillAccel {
    VORLITH_CLASS(SkillAccel2, SkillAccel)
    void initSkill() override;
    bool checkIsTrigger(const MonsterItemArray& targets) override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Makes its owner's Group attack every round (read by the Group kinds).
class SkillBallistic : public SkillBase {
    VORLITH_CLASS(SkillBallistic, SkillBase)
    void initSkill() override;
};

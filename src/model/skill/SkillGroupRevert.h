#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Revives the player's team once after a lost battle (asked by the battle).
class SkillGroupRevert : public SkillBase {
    VORLITH_CLASS(SkillGroupRevert, SkillBase)
    void initSkill() override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Its owner's plain attacks never miss.
class SkillAccurate : public SkillBase {
    VORLITH_CLASS(SkillAccurate, SkillBase)
    void initSkill() override;
    bool checkRoundAddBuff() override { return true; }
};

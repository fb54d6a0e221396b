#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Critical hits on its owner count as ordinary hits (unless the attacker has Armor).
class SkillIronSkin : public SkillBase {
    VORLITH_CLASS(SkillIronSkin, SkillBase)
    void initSkill() override;
    bool checkRoundAddBuff() override { return true; }
    bool getIsIgnoreCrtical() override { return true; }
};

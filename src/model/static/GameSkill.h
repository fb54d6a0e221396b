#pragma once

#include <cstdint>
#include <string>

#include "model/GameBase.h"

// The identity of a skill kind: its number and its texts. Skill instances in a battle derive
// from it and add their state and hooks.
class GameSkill : public GameBase {
    VORLITH_CLASS(GameSkill, GameBase)
    int32_t skillId = 0;
    std::string skillStr;
    std::string skillDescStr;

    std::string getLocalNameKey() const;
    std::string getLocalDescKey() const;
    std::string getSkillName() const;
    std::string getSkillDesc() const;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameSkill.h"

// One level row of a monster: its strength at that level, the summoning or upgrade time and cost,
// and the skills gained.
class MonsterLevel : public GameBase {
    VORLITH_CLASS(MonsterLevel, GameBase)
    int32_t attack = 0;
    int32_t hp = 0;
    int32_t upTime = 0;  // seconds
    int32_t upToken = 0;
    std::shared_ptr<GameEnergy> upEnergy;
    std::vector<int32_t> skills;  // skill numbers

    // `upTime` as "1h2m5s" (parts that are 0 left out; empty for 0).
    std::string getUpTimeString() const;
    // The skill of each number in `skills`.
    std::vector<std::shared_ptr<GameSkill>> getGameSkills() const;
};

#pragma once

#include <cstdint>
#include <string>

#include "model/GameBase.h"

// A static achievement row of the general data.
class GameAchievement : public GameBase {
    VORLITH_CLASS(GameAchievement, GameBase)
    int32_t achievementId = 0;
    std::string achievementStr;
    std::string achievementImg;

    std::string getAchievementName() const { return achievementStr; }
    std::string getLocalNameKey() const;
};

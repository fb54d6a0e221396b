#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/GameCentre.h"

// The game's thin wrapper of the platform game centre: achievement reports by percentage, with
// completion banners, only while the local player is authenticated.
class BHGameCenter {
public:
    static std::shared_ptr<BHGameCenter> shareInstance();

    bool isAuthenticated() const;
    void reportAchievements(std::vector<platform::GameCentreAchievement> achievements);
    void reportAchievement(const platform::GameCentreAchievement& achievement);
    void reportAchievementIdentifier(const std::string& identifier, float percentComplete);
    // Posts "NotifyGameCenterLogin" each time the local player is authenticated.
    void authenticate();
};

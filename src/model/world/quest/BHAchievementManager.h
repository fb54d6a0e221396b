#pragma once

#include <memory>
#include <vector>

#include "model/GameBase.h"
#include "model/world/quest/BHAchievement.h"

// The achievements of the static data ("AC"), in data order. Reports every achievement's progress
// to the game centre once the player is authenticated there.
class BHAchievementManager : public GameBase {
    VORLITH_CLASS(BHAchievementManager, GameBase)

    std::vector<std::shared_ptr<BHAchievement>> achievements;

    static std::shared_ptr<BHAchievementManager> shareInstance();
    void didCreate();

    void setup();
    void onGameCenterLogin();
    void onShareDataReloaded();
    void postAchievementProgress() const;

private:
    void setupAchievements();
};

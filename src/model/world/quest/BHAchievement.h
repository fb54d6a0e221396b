#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "platform/foundation/Notification.h"
#include "platform/services/GameCentre.h"

// One achievement: a named counter of BHShareData and three stars reached at rising thresholds.
// Reaching a new star announces the goal and makes its reward claimable; the claim grants the
// reward of the star reached at that moment. Reward flags per star live in BHShareData under
// "AchievementState<identifier><star>": absent (never offered), NO (waiting), YES (taken).
class BHAchievement : public GameBase {
    VORLITH_CLASS(BHAchievement, GameBase)

    std::string identifier;
    std::string reqProperty;
    int32_t reqNum1 = 0;
    int32_t reqNum2 = 0;
    int32_t reqNum3 = 0;
    int32_t rewExp1 = 0;
    int32_t rewExp2 = 0;
    int32_t rewExp3 = 0;
    int32_t rewCrystal1 = 0;
    int32_t rewCrystal2 = 0;
    int32_t rewCrystal3 = 0;

    // Localized texts of the data's string keys.
    std::string title() const;
    std::string description1() const;
    std::string description2() const;
    std::string description3() const;

    int32_t progress() const;
    int32_t stars() const;
    bool hasReward() const { return hasReward_; }
    bool hasSetup() const { return hasSetup_; }

    void setup();
    void parseOldData();
    void onNotify(const platform::Notification& notification);
    void reward();
    void setHasRewardFlag(bool flag, int32_t star);
    bool readHasRewardFlag(int32_t star) const;
    bool containsRewardFlag(int32_t star) const;
    platform::GameCentreAchievement achievementWithStar(int32_t star) const;
    std::vector<platform::GameCentreAchievement> starAchievements() const;
    void postProgress() const;

private:
    std::string flagKey(int32_t star) const;

    std::string title_;
    std::string description1_;
    std::string description2_;
    std::string description3_;
    bool hasReward_ = false;
    bool hasSetup_ = false;
};

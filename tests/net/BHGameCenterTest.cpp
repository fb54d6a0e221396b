/*
 * Checks the Game Center wrapper against the platform GameCentre double, which counts report
 * calls, stores reported percentages and lets a test change the local player. Reports are shown to
 * go through whether or not a player is signed in. authenticate is shown to post a login for each
 * authenticated player it sees and none for the signed-out state.
 */
#include "net/BHGameCenter.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "support/BrinholdTest.h"

namespace {

using BHGameCenterTest = BrinholdTest;

TEST_F(BHGameCenterTest, ReportsWithBannersOnlyWhileAuthenticated) {
    auto& centre = platform::GameCentre::shared();
    auto wrapper = BHGameCenter::shareInstance();
    wrapper->reportAchievements({});
    EXPECT_EQ(centre.reportCalls(), 1);  // an empty list is still one report
    wrapper->reportAchievementIdentifier("ach.win10", 33.3f);
    // The float 33.3f is widened to double on the way, so the expected value is the widened float,
    // not the literal 33.3.
    EXPECT_DOUBLE_EQ(centre.reportedAchievements()["ach.win10"], static_cast<double>(33.3f));

    // An empty id and name sign the player out; the report below is still made.
    centre.setLocalPlayer("", "");
    wrapper->reportAchievement({"ach.win20", 100.0, false});
    EXPECT_EQ(centre.reportCalls(), 2);
    EXPECT_FALSE(wrapper->isAuthenticated());
}

TEST_F(BHGameCenterTest, AuthenticatePostsTheLoginForAnAuthenticatedPlayer) {
    int logins = 0;
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), "NotifyGameCenterLogin",
                                                              [&](const auto&) { ++logins; });
    // The player already signed in at authentication gives the first login. Clearing the player
    // adds none, and the new player G:2 gives the second.
    BHGameCenter::shareInstance()->authenticate();
    runUntilIdle();
    platform::GameCentre::shared().setLocalPlayer("", "");
    runUntilIdle();
    platform::GameCentre::shared().setLocalPlayer("G:2", "Two");
    runUntilIdle();
    EXPECT_EQ(logins, 2);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

}  // namespace

/*
 * Exercises the local player. Its identity comes from setting overrides, or, when the player id
 * setting is empty, from one per-installation identity that every instance shares. The
 * authenticate handler runs later from the run loop, and again after each player change.
 * Achievement reports keep each identifier's highest percentage, capped at 100, and a fresh
 * instance can read them back.
 */
#include "platform/services/GameCentre.h"

#include <gtest/gtest.h>

#include "platform/foundation/Settings.h"
#include "support/BrinholdTest.h"

using platform::GameCentre;

namespace {

using GameCentreTest = BrinholdTest;

TEST_F(GameCentreTest, LocalPlayerComesFromSettingsOrOnePerInstallation) {
    platform::Settings::shared().setOverride("gameCentre.playerId", "G:123");
    platform::Settings::shared().setOverride("gameCentre.alias", "Rin");
    GameCentre configured;
    EXPECT_TRUE(configured.isAuthenticated());
    EXPECT_EQ(configured.playerID(), "G:123");
    EXPECT_EQ(configured.alias(), "Rin");

    // An empty player id falls back to the per-installation identity, so two separately made
    // instances must agree on it.
    platform::Settings::shared().setOverride("gameCentre.playerId", "");
    GameCentre first, second;
    EXPECT_TRUE(first.isAuthenticated());
    EXPECT_EQ(first.playerID(), second.playerID());
}

TEST_F(GameCentreTest, HandlerRunsLaterAndOnEveryPlayerChange) {
    auto& centre = GameCentre::shared();
    int calls = 0;
    centre.setAuthenticateHandler([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    runUntilIdle();
    EXPECT_EQ(calls, 1);
    // Clearing the player counts as a change, so the handler runs a second time and the centre is
    // no longer authenticated.
    centre.setLocalPlayer("", "");
    runUntilIdle();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(centre.isAuthenticated());

    // The optional starts filled, so finding it empty afterwards shows the callback ran and passed
    // nothing while signed out.
    std::optional<std::vector<std::string>> friends = std::vector<std::string>{"x"};
    centre.loadFriends([&](auto list) { friends = list; });
    runUntilIdle();
    EXPECT_FALSE(friends);
}

TEST_F(GameCentreTest, ReportsKeepTheHighestPercentage) {
    auto& centre = GameCentre::shared();
    centre.reportAchievements({{"a1", 50.0, true}, {"a2", 120.0, true}});
    centre.reportAchievements({{"a1", 20.0, true}});
    centre.reportAchievements({});
    // A new instance reads the kept reports: a2's 120 is capped to 100, and a1's later 20 does not
    // lower its 50. All three calls are counted, including the empty one.
    auto kept = GameCentre().reportedAchievements();
    EXPECT_EQ(kept, (std::map<std::string, double>{{"a1", 50.0}, {"a2", 100.0}}));
    EXPECT_EQ(centre.reportCalls(), 3);
}

}  // namespace

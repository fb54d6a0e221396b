/*
 * Tests three-star achievements that follow a counter in the shared counter store, and the shipped
 * achievement manager. The helper builds an achievement with thresholds 10, 100 and 1000 on
 * "TestCount" and calls setup(). The tests then move the counter through BHShareData and read back
 * the per-star claim flags, keyed "AchievementState" plus the identifier plus the star number. A
 * flag of false marks a star waiting to be claimed, true marks it claimed, and no key means
 * nothing was offered.
 */
#include "QuestWorldTest.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/player/BHShareData.h"
#include "model/world/quest/BHAchievementManager.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/GameCentre.h"

namespace {

class BHAchievementTest : public QuestWorldTest {
protected:
    // Star n pays rewCrystaln tokens, so claims pay 5, 15 or 50. setup() reads and converts the
    // saved flags, and the tests rely on it having run before the counter moves.
    std::shared_ptr<BHAchievement> achievement(const std::string& identifier = "t.Test")
    {
        auto made = BHAchievement::objectFromDictionary({{"identifier", identifier},
                                                         {"title", "AchievementTitleWin"},
                                                         {"reqProperty", "TestCount"},
                                                         {"reqNum1", 10},
                                                         {"reqNum2", 100},
                                                         {"reqNum3", 1000},
                                                         {"rewExp1", 1},
                                                         {"rewExp2", 2},
                                                         {"rewExp3", 3},
                                                         {"rewCrystal1", 5},
                                                         {"rewCrystal2", 15},
                                                         {"rewCrystal3", 50}});
        made->setup();
        return made;
    }
    static std::shared_ptr<BHShareData> store() { return BHShareData::shareInstance(); }
    // An absent key gives an empty optional, so EXPECT_FALSE(flag(...)) checks that no flag was
    // written, while Json(false) checks for a waiting claim.
    static std::optional<Json> flag(const std::string& key) { return store()->getData(key); }
};

// One increase of 1200 crosses all three thresholds. It writes only the star 3 flag, posts one
// goal, and turns hasReward() from true to false while the claim waits.
TEST_F(BHAchievementTest, AJumpOverEveryStarOffersOnlyTheTopOne)
{
    auto made = achievement();
    EXPECT_TRUE(made->hasReward());
    observe("NotifyAchievementGoal");
    store()->increaseInteger("TestCount", 1200);
    EXPECT_EQ(made->stars(), 3);
    EXPECT_FALSE(made->hasReward());
    EXPECT_EQ(postsOf("NotifyAchievementGoal"), 1);
    EXPECT_EQ(flag("AchievementStatet.Test3"), Json(false));
    EXPECT_FALSE(flag("AchievementStatet.Test2"));
    EXPECT_FALSE(flag("AchievementStatet.Test1"));

    // The claim pays star 3's 50 tokens and sets its flag to true. A second claim pays nothing.
    int32_t token = gameData()->getToken();
    made->reward();
    EXPECT_EQ(gameData()->getToken(), token + 50);
    EXPECT_TRUE(made->hasReward());
    EXPECT_EQ(flag("AchievementStatet.Test3"), Json(true));
    made->reward();
    EXPECT_EQ(gameData()->getToken(), token + 50);
}

// Going to 150 crosses 10 and 100 in one step and is posted once. The +1 crosses nothing, and a
// change to another counter is ignored.
TEST_F(BHAchievementTest, AStarIsAnnouncedOnce)
{
    auto made = achievement();
    observe("NotifyAchievementGoal");
    store()->increaseInteger("TestCount", 150);
    store()->increaseInteger("TestCount", 1);
    store()->increaseInteger("OtherCount", 5000);
    EXPECT_EQ(postsOf("NotifyAchievementGoal"), 1);
    EXPECT_EQ(made->stars(), 2);
}

// At 10 star 1 waits. Going to 100 reaches star 2. The claim then pays only star 2's 15, star 1's
// flag stays false, and nothing waits afterwards.
TEST_F(BHAchievementTest, ALowerStarLeftWaitingIsNotGrantedLater)
{
    auto made = achievement();
    store()->increaseInteger("TestCount", 10);
    EXPECT_FALSE(made->hasReward());
    store()->increaseInteger("TestCount", 90);
    EXPECT_FALSE(made->hasReward());
    int32_t token = gameData()->getToken();
    made->reward();
    EXPECT_EQ(gameData()->getToken(), token + 15);
    EXPECT_EQ(flag("AchievementStatet.Test1"), Json(false));
    EXPECT_TRUE(made->hasReward());
}

// No setup() is needed here. Percent is the counter over the star's threshold, capped at 100:
// 150/100 caps at 100, and 30/120 gives 25.
TEST_F(BHAchievementTest, ProgressIsReportedByStarCappedAtAHundred)
{
    auto made = BHAchievement::objectFromDictionary(
        {{"identifier", "t.P"}, {"reqProperty", "TestCount"}, {"reqNum1", 100}, {"reqNum2", 120}, {"reqNum3", 0}});
    store()->setIntData("TestCount", 150);
    EXPECT_EQ(made->achievementWithStar(1).identifier, "t.P1");
    EXPECT_DOUBLE_EQ(made->achievementWithStar(1).percentComplete, 100.0);
    store()->setIntData("TestCount", 30);
    EXPECT_DOUBLE_EQ(made->achievementWithStar(2).percentComplete, 25.0);
    EXPECT_DOUBLE_EQ(made->achievementWithStar(3).percentComplete, 100.0) << "a zero threshold counts as reached";
}

// With the counter at 150 (two stars), an older flag of true becomes true flags for stars 1 and 2,
// and the old key is removed. An older flag of false leaves a claim waiting. Without an older key,
// no star flag is written.
TEST_F(BHAchievementTest, TheOlderSingleFlagIsConvertedOnTheFirstSetup)
{
    store()->setIntData("TestCount", 150);
    store()->setData("AchievementStatet.Old", Json(true), false);
    auto converted = achievement("t.Old");
    EXPECT_EQ(flag("AchievementStatet.Old2"), Json(true));
    EXPECT_EQ(flag("AchievementStatet.Old1"), Json(true));
    EXPECT_FALSE(flag("AchievementStatet.Old"));
    EXPECT_TRUE(converted->hasReward());

    store()->setData("AchievementStatet.Waiting", Json(false), false);
    auto waiting = achievement("t.Waiting");
    EXPECT_FALSE(waiting->hasReward());

    auto plain = achievement("t.Plain");
    EXPECT_FALSE(flag("AchievementStatet.Plain2"));
    EXPECT_TRUE(plain->hasReward());
}

// A counter already at 500 when setup() runs opens no claim, so the claim writes no star 2 flag.
// Only the change to 1100 opens star 3.
TEST_F(BHAchievementTest, CountersAlreadyPastAThresholdOfferNothingUntilTheyChange)
{
    store()->setIntData("TestCount", 500);
    auto made = achievement();
    EXPECT_TRUE(made->hasReward());
    made->reward();
    EXPECT_FALSE(flag("AchievementStatet.Test2"));
    store()->increaseInteger("TestCount", 600);
    EXPECT_FALSE(made->hasReward());
}

// A waiting flag for star 0 is rewritten to true, but no tokens are paid.
TEST_F(BHAchievementTest, ClaimWithoutAStarGrantsNothing)
{
    auto made = achievement();
    store()->setData("AchievementStatet.Test0", Json(false), false);
    made->setup();
    ASSERT_FALSE(made->hasReward());
    int32_t token = gameData()->getToken();
    made->reward();
    EXPECT_EQ(gameData()->getToken(), token);
    EXPECT_EQ(flag("AchievementStatet.Test0"), Json(true));
}

// With isNewer at 0, the "GameData" record saved by the claim already holds the token count after
// the claim.
TEST_F(BHAchievementTest, TheClaimIsSavedBeforeItIsMarkedTaken)
{
    gameData()->isNewer = 0;
    auto made = achievement();
    store()->increaseInteger("TestCount", 10);
    made->reward();
    auto saved = AppDataHelper::readGameDataString("GameData");
    ASSERT_TRUE(saved);
    EXPECT_EQ(Json::parse(*saved).value("token", 0), gameData()->getToken());
}

// The shipped list has 31 achievements with localized titles, and three stars of each (93) are
// reported at start. Ten wins post once, and the report shows star 1 at 100 percent and star 2 at
// 10 percent.
TEST_F(BHAchievementTest, TheShippedAchievementsFollowTheirCounters)
{
    auto manager = BHAchievementManager::shareInstance();
    ASSERT_EQ(manager->achievements.size(), 31u);
    EXPECT_EQ(manager->achievements.front()->identifier, "brinhold.Win");
    EXPECT_NE(manager->achievements.front()->title(), "AchievementTitleWin");
    auto reported = platform::GameCentre::shared().reportedAchievements();
    EXPECT_EQ(reported.size(), 93u) << "three stars of every achievement reported at start";

    observe("NotifyAchievementGoal");
    store()->increaseInteger("WinCount", 10);
    ASSERT_EQ(postsOf("NotifyAchievementGoal"), 1);
    // The notification's object is compared as a Vorlith pointer, so the achievement is cast to
    // that type.
    EXPECT_EQ(posted[0].object.get(), static_cast<Vorlith*>(manager->achievements.front().get()));
    EXPECT_DOUBLE_EQ(platform::GameCentre::shared().reportedAchievements()["brinhold.Win1"], 100.0);
    EXPECT_DOUBLE_EQ(platform::GameCentre::shared().reportedAchievements()["brinhold.Win2"], 10.0);
}

// With an empty local player, setup() sends no report. The report is sent once after the player is
// set and the login notification is posted.
TEST_F(BHAchievementTest, WithoutAGameCentrePlayerTheReportWaitsForTheLogin)
{
    auto& centre = platform::GameCentre::shared();
    centre.setLocalPlayer("", "");
    auto manager = BHAchievementManager::create();
    manager->achievements.push_back(achievement());
    int calls = centre.reportCalls();
    manager->setup();
    EXPECT_EQ(centre.reportCalls(), calls);
    centre.setLocalPlayer("G:7", "Ayla");
    platform::NotificationCenter::defaultCenter().post("NotifyGameCenterLogin");
    EXPECT_EQ(centre.reportCalls(), calls + 1);
    EXPECT_EQ(centre.reportedAchievements().count("t.Test3"), 1u);
}

// A flag written straight into the key/value store, with the "SD_" prefix, is picked up once the
// share store is read again.
TEST_F(BHAchievementTest, AReloadedStoreRereadsTheFlags)
{
    auto manager = BHAchievementManager::shareInstance();
    auto win = manager->achievements.front();
    store()->increaseInteger("WinCount", 10);
    ASSERT_FALSE(win->hasReward());
    platform::KeyValueStore::standard().setJson("SD_AchievementStatebrinhold.Win1", true);
    store()->read(Json::object(), {});
    EXPECT_TRUE(win->hasReward());
}

}  // namespace

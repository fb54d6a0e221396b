/*
 * Checks the analytics wrapper's online parameters, its update offer and its plain records. The
 * fixture plugs in a FakePlayerLink, whose app version is 1.0.2, and captures every URL the
 * wrapper opens. configure writes online_config.json to the data directory, relaunches analytics
 * and drains the loop, so each call replaces what the wrapper read before. Records are read in
 * order from the platform AnalyticsService.
 */
#include "net/GameAnalytics.h"

#include <gtest/gtest.h>

#include "FakePlayerLink.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Settings.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/UrlOpener.h"
#include "support/BrinholdTest.h"

namespace {

class GameAnalyticsTest : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        player.plug();
        platform::UrlOpener::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // Resetting the opener keeps the capture, which refers to this fixture, from outliving it.
        platform::UrlOpener::setOpener({});
        BrinholdTest::TearDown();
    }
    void configure(Json config) {
        // The file is written whole before lunachAnalytics reads it.
        platform::Files::writeAtomically(platform::Paths::dataDir() / "online_config.json", config.dump());
        GameAnalytics::shareInstance()->lunachAnalytics();
        runUntilIdle();
    }
    const std::vector<Json>& events() { return platform::AnalyticsService::shared().events(); }

    brinhold_test::FakePlayerLink player;
    std::vector<std::string> opened;
};

TEST_F(GameAnalyticsTest, OnlineParametersAreReadWithSaneRanges) {
    platform::Settings::shared().setOverride("IsEnVersion", false);  // the English edition asks no server
    std::vector<bool> announced;
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::keyed(this), "UMOnlineConfigDidFinished",
        [&](const platform::Notification& n) { announced.push_back(*std::static_pointer_cast<bool>(n.object)); });
    // review1.0.2 matches the fake player's app version 1.0.2.
    configure({{"params", {{"endless_JumpAttack", "5000"}, {"review1.0.2", "0"}, {"game_key_lock", "0"},
                           {"YouMiADVisible", "1"}, {"cut.p50", "60"}}}});
    auto analytics = GameAnalytics::shareInstance();
    // There is one announcement, carrying false, after the first configuration.
    EXPECT_EQ(announced, std::vector<bool>{false});
    // 5000 is held to the top of the range, 100.
    EXPECT_EQ(analytics->getEndlessJumpAttackRate(), 100);
    EXPECT_FALSE(analytics->isServerAvailable());
    EXPECT_FALSE(analytics->isGameKeyLock());
    // YouMiADVisible is "1"; Duomeng has no entry and reads false.
    EXPECT_TRUE(analytics->getYouMiADVisible());
    EXPECT_FALSE(analytics->getDuomengADVisible());
    EXPECT_EQ(analytics->getConfigValue("cut.p50"), "60");

    // The second config drops game_key_lock, and without it the lock reads true. An empty jump
    // rate gives 25, and "00" does not count as the value "0".
    configure({{"params", {{"endless_JumpAttack", ""}, {"review1.0.2", "00"}}}});
    EXPECT_EQ(analytics->getEndlessJumpAttackRate(), 25);
    EXPECT_TRUE(analytics->isServerAvailable());
    EXPECT_TRUE(analytics->isGameKeyLock());
    configure({{"params", {{"endless_JumpAttack", "abc"}}}});
    // Text that is not a number gives 0.
    EXPECT_EQ(analytics->getEndlessJumpAttackRate(), 0);
    platform::Settings::shared().setOverride("IsEnVersion", true);
    // Switching to the English edition makes the server unavailable whatever the config says.
    EXPECT_FALSE(analytics->isServerAvailable());
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(GameAnalyticsTest, UpdateIsOfferedOnlyForAWebAddress) {
    // Only a web address is offered: a file path, a script address, an empty path and a command
    // each leave pendingUpdate null.
    for (const char* path : {"file:///etc/passwd", "javascript:x", "", "sh -c reboot"}) {
        configure({{"update", {{"update", "YES"}, {"version", "2.0"}, {"path", path}}}});
        EXPECT_TRUE(GameAnalytics::shareInstance()->pendingUpdate().is_null()) << path;
    }
    // An update flag other than YES offers nothing, even with a web address.
    configure({{"update", {{"update", "NO"}, {"path", "https://example.org/b"}}}});
    EXPECT_TRUE(GameAnalytics::shareInstance()->pendingUpdate().is_null());

    configure({{"update", {{"update", "YES"}, {"version", "2.0"}, {"path", "https://example.org/brinhold"}}}});
    auto analytics = GameAnalytics::shareInstance();
    EXPECT_EQ(analytics->pendingUpdate()["version"], "2.0");
    // update_log is absent from the config and comes out as an empty string.
    EXPECT_EQ(analytics->pendingUpdate()["update_log"], "");
    // Button 0 opens nothing; button 1 opens the update address through the captured opener.
    analytics->alertViewClickedButtonAtIndex(0);
    EXPECT_TRUE(opened.empty());
    analytics->alertViewClickedButtonAtIndex(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/brinhold"});
    // The installed opener would answer true, so the false comes from UrlOpener's own check of the
    // address.
    EXPECT_FALSE(platform::UrlOpener::open("file:///etc/passwd"));
}

TEST_F(GameAnalyticsTest, RecordsOfPagesLevelsAndCurrencies) {
    auto analytics = GameAnalytics::shareInstance();
    // None of these screens produce a record; screen 2 below produces one page-begin record.
    for (int screen : {6, 7, 10, 11, 12, 15, 1, 17}) analytics->beginLogPageView(screen);
    EXPECT_TRUE(events().empty());
    analytics->beginLogPageView(2);
    // A buy is also recorded as a crystal use, with 12.9 cut to 12.
    analytics->buyItem("potion", 5, 12.9);
    // bonusCrystal(4, 3) records 300 crystals, three times 100; bonusChip(4, 3) records 3 under
    // the crystal item.
    analytics->bonusCrystal(4, 3);
    analytics->bonusChip(4, 3);
    analytics->speedCollect(0);
    // Posted before lunachAnalytics, this change is not heard.
    platform::NotificationCenter::defaultCenter().post("NotifyPassTowerChanaged", {},
                                                       {{"propertyName", "tower"}, {"propertyValue", 4}});
    analytics->lunachAnalytics();
    // After launch, tower 4 gives a levelFinish and a levelStart, both named T4.
    platform::NotificationCenter::defaultCenter().post("NotifyPassTowerChanaged", {},
                                                       {{"propertyName", "tower"}, {"propertyValue", 4}});
    // Without a propertyValue, the change records nothing.
    platform::NotificationCenter::defaultCenter().post("NotifyPassTowerChanaged", {}, {{"propertyName", "tower"}});
    std::vector<Json> expected = {
        {{"kind", "pageBegin"}, {"page", "祭坛"}},
        {{"kind", "buy"}, {"item", "potion"}, {"amount", 5}, {"price", 12.9}},
        {{"kind", "use"}, {"item", "crystal"}, {"amount", 12}, {"price", 1.0}},
        {{"kind", "bonus"}, {"item", "crystal"}, {"amount", 300}, {"price", 1.0}, {"source", 4}},
        {{"kind", "bonus"}, {"item", "crystal"}, {"amount", 3}, {"price", 1.0}, {"source", 4}},
        {{"kind", "event"}, {"name", "speedCollect"}, {"label", "采集加速"}},
        {{"kind", "levelFinish"}, {"level", "T4"}},
        {{"kind", "levelStart"}, {"level", "T4"}},
    };
    EXPECT_EQ(events(), expected);
}

}  // namespace

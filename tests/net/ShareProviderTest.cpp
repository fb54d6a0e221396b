/*
 * Exercises ShareProvider's daily share reward against a loopback server clock and a fake player,
 * along with its posts per platform and its QQ account store. A share posts through ShareService
 * and then asks the server for DATE. That answer decides whether crystals are paid and is stored
 * as the platform's share record. The fixture counts NotifyShareChanaged notifications and sets
 * the server clock under the server's state mutex before each share.
 */
#include "net/ShareProvider.h"

#include <gtest/gtest.h>

#include "FakePlayerLink.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/ShareService.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

namespace {

constexpr int64_t kNoon = 1700049600000;  // 2023-11-15 12:00:00 UTC

class ShareProviderTest : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        ASSERT_TRUE(server.start());
        player.plug();
        // The observer is keyed to the fixture, so TearDown can remove it by the same pointer
        // before the fixture is destroyed.
        platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), "NotifyShareChanaged",
                                                                  [this](const auto&) { ++changes; });
    }
    void TearDown() override {
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        server.stop();
        BrinholdTest::TearDown();
    }
    // Shares on a platform with the server's clock at `serverMs` and waits for the server time.
    void shareAt(int32_t type, int64_t serverMs, bool answered = true) {
        {
            std::lock_guard lock(server.stateMutex());
            server.state().dateMs = serverMs;
        }
        // Counting the DATE requests first lets the wait tell this share's request from earlier
        // ones.
        size_t asked = server.requestsFor("DATE").size();
        ShareProvider::shareInstance()->shareSnsInfo(type);
        ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return server.requestsFor("DATE").size() > asked; }));
        // A stored server time is the sign that the answer was taken; a failed answer stores none.
        std::string stored = std::to_string(serverMs);
        // The result of this wait is not asserted. When no answer is expected, it only gives the
        // provider 300 ms, since no record should appear.
        brinhold_test::runMainLoopUntil([&] { return record(type) == stored; }, answered ? 10000 : 300);
    }
    std::string record(int32_t type) { return ShareProvider::shareInstance()->getShareValue(type).value_or(""); }

    brinhold_test::LoopbackGameServer server;
    brinhold_test::FakePlayerLink player;
    int changes = 0;
};

TEST_F(ShareProviderTest, DailyRewardFollowsUtcDaysOnTheServerClock) {
    shareAt(1, kNoon);
    EXPECT_EQ(player.crystals, 5);
    // The first paid share raises two change notifications.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(record(1), std::to_string(kNoon));

    shareAt(1, kNoon + 3600000);  // same day
    EXPECT_EQ(player.crystals, 5);
    EXPECT_EQ(record(1), std::to_string(kNoon + 3600000));

    // Twelve hours less one second after kNoon is the day's last second, so the share two seconds
    // later falls on the next UTC day and pays another 5.
    int64_t lastSecond = kNoon + 12 * 3600000 - 1000;  // 23:59:59
    shareAt(1, lastSecond);
    shareAt(1, lastSecond + 2000);  // 00:00:01 next day
    EXPECT_EQ(player.crystals, 10);

    // An earlier server time pays nothing yet still overwrites the record.
    shareAt(1, kNoon);  // the server answers an earlier time
    EXPECT_EQ(player.crystals, 10);
    EXPECT_EQ(record(1), std::to_string(kNoon));

    shareAt(2, kNoon);  // every platform pays its own first share
    EXPECT_EQ(player.crystals, 15);
    EXPECT_GE(player.saves, 3);
}

TEST_F(ShareProviderTest, FailedPostsAndServerClockFailures) {
    platform::ShareService::shared().setResponseCode(500);
    ShareProvider::shareInstance()->shareSnsInfo(1);
    runUntilIdle();
    EXPECT_EQ(player.crystals, 0);
    EXPECT_EQ(record(1), "");

    platform::ShareService::shared().setResponseCode(200);
    server.setBehaviour("DATE", {.fault = brinhold_test::LoopbackGameServer::Fault::status});
    // With DATE failing, the reward is still paid and the record becomes "1". The next share
    // treats that record as a day it cannot rule out.
    shareAt(3, kNoon, false);
    EXPECT_EQ(player.crystals, 5);
    EXPECT_EQ(record(3), "1");
    server.setBehaviour("DATE", {});
    shareAt(3, kNoon);  // the first share's day is unknown: it may have been today
    EXPECT_EQ(player.crystals, 5);
    EXPECT_EQ(record(3), std::to_string(kNoon));
    // A full day of 86400000 ms after a known time pays again.
    shareAt(3, kNoon + 86400000);  // from a known time on, every new day pays again
    EXPECT_EQ(player.crystals, 10);
}

TEST_F(ShareProviderTest, PostsByPlatform) {
    auto provider = ShareProvider::shareInstance();
    provider->shareSnsInfo(3);
    provider->shareSnsInfo(5);
    provider->shareSnsInfo(9);
    auto& posts = platform::ShareService::shared().posts();
    ASSERT_EQ(posts.size(), 3u);
    // Type 3 posts to qzone with the icon image. Type 5 posts to twitter with ct=china_twitter in
    // the link. Type 9 posts to no platform with an empty ct.
    EXPECT_EQ(posts[0].platforms, std::vector<std::string>{"qzone"});
    EXPECT_EQ(posts[0].image, "Icon.png");
    EXPECT_EQ(posts[1].platforms, std::vector<std::string>{"twitter"});
    EXPECT_NE(posts[1].url.find("ct=china_twitter"), std::string::npos);
    EXPECT_TRUE(posts[2].platforms.empty());
    EXPECT_NE(posts[2].url.find("ct=&"), std::string::npos);
    // The same millisecond is the same day, so no share; time 1 lies on an earlier day.
    EXPECT_FALSE(ShareProvider::isCanShare(kNoon, kNoon));
    EXPECT_TRUE(ShareProvider::isCanShare(kNoon, 1));
}

TEST_F(ShareProviderTest, TheQqAccountIsKeptInTheStoreAndNeverLogged) {
    auto provider = ShareProvider::shareInstance();
    EXPECT_FALSE(provider->checkLogin());
    provider->doQQLogin();
    provider->didFinishGetShareDataInViewController({{"accessToken", "secret-token"}, {"userName", "Rin"}});
    runUntilIdle();
    EXPECT_FALSE(provider->checkLogin());  // signing in alone keeps nothing
    // Only the key names of the received login data are logged.
    EXPECT_TRUE(loggedContains("data:accessToken,userName"));

    provider->saveAccountInfo({{"usid", "77"}, {"accessToken", "secret-token"}});
    EXPECT_TRUE(provider->checkLogin());
    // The account string comes back exactly as it was stored.
    EXPECT_EQ(provider->getAccountString(), R"({"usid":"77","accessToken":"secret-token"})");
    provider->saveAccountInfo("");
    EXPECT_FALSE(provider->checkLogin());
    // A non-string value under the account key reads as no account.
    platform::KeyValueStore::standard().setInteger("NotifyAccountInfo", 5);
    EXPECT_EQ(provider->getAccountString(), std::nullopt);

    for (const auto& line : logged) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("local-access-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("Local player"), std::string::npos) << line;
        EXPECT_EQ(line.find("Rin"), std::string::npos) << line;
    }
}

}  // namespace

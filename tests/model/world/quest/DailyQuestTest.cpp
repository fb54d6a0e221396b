/*
 * Tests daily quests served by the loopback game server through the account client. They cover how
 * a record is parsed, which records a load keeps, how increases of a counter advance matching
 * records and upload their steps, and how a reward is claimed. The fixture sets the server's quest
 * list under its state mutex, then logs in and waits for the delegate's first load callback before
 * it checks anything.
 */
#include "model/player/BHShareData.h"
#include "model/world/quest/DailyQuest.h"
#include "net/AccountClientFixture.h"

#include <algorithm>

namespace {

using Item = BHPlayerLink::Item;

// Counts load callbacks, so a test can wait for the first one and confirm that a failed load adds
// none.
struct DailyDelegate : BHAccountDelegate {
    void dailyQuestLoaded() override { ++loaded; }
    int loaded = 0;
};

class DailyQuestTest : public AccountClientFixture {
protected:
    void SetUp() override
    {
        AccountClientFixture::SetUp();
        client->setDelegate(delegate);
    }
    // The server reads and updates this state while it answers requests, so it is changed only
    // under its mutex.
    void serveQuests(Json quests)
    {
        std::lock_guard lock(server.stateMutex());
        server.state().dailyQuests = std::move(quests);
    }
    // Returns a null Json when the server holds no quest with that id.
    Json serverQuest(int32_t id)
    {
        std::lock_guard lock(server.stateMutex());
        for (const auto& quest : server.state().dailyQuests)
            if (quest.value("id", 0) == id)
                return quest;
        return Json();
    }
    // Returns nullptr when the client holds no such record, for example after the record was
    // rewarded and removed.
    std::shared_ptr<DailyQuest> loaded(int32_t id)
    {
        for (const auto& quest : client->dailyQuests())
            if (quest->questId == id)
                return quest;
        return nullptr;
    }
    // Logging in leads to a quest load, and this waits for that load to be delivered.
    void loginAndLoad()
    {
        loginFully();
        waitFor([&] { return delegate->loaded >= 1; });
    }
    void observeCompleted()
    {
        platform::NotificationCenter::defaultCenter().addObserver(
            platform::Owner::of(owner), "NotifyDailyQuestCompleted", [this](const platform::Notification&) { ++completedPosts; });
    }
    // Each built record gives 20 exp, no crystals and no potions, and is not yet rewarded.
    static Json quest(int32_t id, const std::string& property, int32_t progress, int32_t need)
    {
        return {{"id", id}, {"name", "Daily"}, {"desc", "Do it"}, {"property", property}, {"progress", progress},
                {"need", need}, {"exp", 20}, {"crystal", 0}, {"potion", nullptr}, {"is_reward", false}};
    }

    std::shared_ptr<DailyDelegate> delegate = std::make_shared<DailyDelegate>();
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int completedPosts = 0;
};

// A progress of -3, of 0 or with no key at all reads as 0. A missing need reads as -1 and counts
// as completed. A null potion means no potions, an id given as the string "7" reads as 7, and
// is_reward 1 reads as true.
TEST_F(DailyQuestTest, ServerRecordsAreReadWithNullSafeDefaults)
{
    for (Json progress : {Json(-3), Json(0), Json()}) {
        Json fields = {{"id", 1}, {"need", 3}};
        if (!progress.is_null())
            fields["progress"] = progress;
        EXPECT_EQ(DailyQuest::parse(fields)->progress, 0) << progress;
    }
    auto bare = DailyQuest::parse({{"id", 2}, {"potion", nullptr}, {"name", "Win"}, {"property", "WinCount"}});
    EXPECT_EQ(bare->need, -1);
    EXPECT_TRUE(bare->isCompleted());
    EXPECT_FALSE(bare->potions);
    EXPECT_FALSE(bare->hasReward);
    EXPECT_EQ(bare->questName, "Win");
    auto full = DailyQuest::parse({{"id", "7"}, {"potion", "1,0,2"}, {"crystal", 4}, {"is_reward", 1}});
    EXPECT_EQ(full->questId, 7);
    EXPECT_EQ(full->potions, "1,0,2");
    EXPECT_EQ(full->crystals, 4);
    EXPECT_TRUE(full->hasReward);
}

// Quest 3 (already rewarded) and quest 4 (no need) are dropped, and the server's order is kept. A
// second load answered with a status fault keeps the list and does not call the delegate.
TEST_F(DailyQuestTest, LoadingKeepsOnlyOpenRecordsWithARealNeed)
{
    Json taken = quest(3, "WinCount", 5, 5);
    taken["is_reward"] = true;
    Json noNeed = quest(4, "WinCount", 0, 0);
    noNeed.erase("need");
    serveQuests({quest(1, "WinCount", 0, 3), taken, noNeed, quest(2, "CollectCount", 9, 10)});
    loginAndLoad();
    ASSERT_EQ(client->dailyQuests().size(), 2u);
    EXPECT_EQ(client->dailyQuests()[0]->questId, 1);
    EXPECT_EQ(client->dailyQuests()[1]->questId, 2);

    server.setBehaviour("QUERYDAILYQUESTS", {.fault = brinhold_test::LoopbackGameServer::Fault::status});
    client->loadDailyQuest();
    waitFor([&] { return server.requestsFor("QUERYDAILYQUESTS").size() >= 2; });
    runUntilIdle();
    EXPECT_EQ(client->dailyQuests().size(), 2u) << "a failed load keeps the list";
    EXPECT_EQ(delegate->loaded, 1);
}

// +5 to CollectCount moves quest 1 from 9 to 14 (need 10) and quest 2 from 0 to 5 (need 3). That
// makes two completion posts and two uploads of step 5, and the WinCount quest stays put.
TEST_F(DailyQuestTest, IncreasesOfTheirCounterAdvanceRecordsAndReachTheServer)
{
    serveQuests({quest(1, "CollectCount", 9, 10), quest(2, "CollectCount", 0, 3), quest(5, "WinCount", 0, 1)});
    loginAndLoad();
    observeCompleted();
    BHShareData::shareInstance()->increaseInteger("CollectCount", 5);
    EXPECT_EQ(loaded(1)->progress, 14);
    EXPECT_EQ(loaded(2)->progress, 5);
    EXPECT_EQ(loaded(5)->progress, 0);
    EXPECT_EQ(completedPosts, 2);
    waitFor([&] { return server.requestsFor("UPDATEDAILYPROGRESS").size() == 2; });
    EXPECT_EQ(serverQuest(1).value("progress", 0), 14);
    EXPECT_EQ(serverQuest(2).value("progress", 0), 5);
    // The two uploads travel at once, so they may reach the server in either order.
    std::vector<Json> steps;
    for (const auto& request : server.requestsFor("UPDATEDAILYPROGRESS"))
        steps.push_back(request.arg);
    EXPECT_NE(std::find(steps.begin(), steps.end(), Json{{"daily_id", 1}, {"step", 5}, {"user_id", client->me()->userId}}),
              steps.end());

    BHShareData::shareInstance()->setIntData("WinCount", 4);
    EXPECT_EQ(loaded(5)->progress, 0) << "a counter written directly advances nothing";
}

// A claim fails while the server still has progress 0. Once both records reach 2 on the server,
// the crystal quest pays 10 crystals and 20 exp, saves the player, ignores its potion list, and
// leaves the client's list.
TEST_F(DailyQuestTest, ACompletedQuestIsRewardedOnceOnTheServersYes)
{
    Json crystals = quest(1, "WinCount", 0, 2);
    crystals["crystal"] = 10;
    crystals["potion"] = "1,1";
    Json items = quest(2, "WinCount", 0, 2);
    items["potion"] = "2,0,1,0,0,0,3";
    serveQuests({crystals, items});
    loginAndLoad();
    auto first = loaded(1);
    auto second = loaded(2);
    EXPECT_FALSE(call([&](auto handler) { client->rewardDailyQuest(first, handler); })) << "not complete on the server";
    EXPECT_EQ(player.crystals, 0);
    EXPECT_EQ(client->dailyQuests().size(), 2u);

    BHShareData::shareInstance()->increaseInteger("WinCount", 2);
    // Each quest's progress goes up in a request of its own, and they may arrive in either order.
    waitFor([&] { return serverQuest(1).value("progress", 0) == 2 && serverQuest(2).value("progress", 0) == 2; });
    int saves = player.saves;
    EXPECT_TRUE(call([&](auto handler) { client->rewardDailyQuest(first, handler); }));
    EXPECT_EQ(player.crystals, 10);
    EXPECT_EQ(player.exp, 20);
    EXPECT_TRUE(player.items.empty()) << "a quest with crystals grants no items";
    EXPECT_GT(player.saves, saves);
    EXPECT_EQ(client->dailyQuests().size(), 1u);

    // Positions 0, 2 and 6 of "2,0,1,0,0,0,3" give 2 heal potions, 1 group heal potion and 3
    // endless keys. A repeated claim is refused by the server and adds no exp.
    EXPECT_TRUE(call([&](auto handler) { client->rewardDailyQuest(second, handler); }));
    EXPECT_EQ(player.items, (std::map<Item, int32_t>{{Item::healPotion, 2}, {Item::groupHealPotion, 1}, {Item::endlessKey, 3}}));
    EXPECT_TRUE(client->dailyQuests().empty());
    EXPECT_FALSE(call([&](auto handler) { client->rewardDailyQuest(second, handler); })) << "the server gives it once";
    EXPECT_EQ(player.exp, 40);
}

// With no login, neither the claim nor the load reaches the server. A parsed record that was never
// loaded still follows the counter, going from 3 to 4.
TEST_F(DailyQuestTest, NothingIsSentWithoutAPlayer)
{
    auto record = DailyQuest::parse(quest(1, "WinCount", 3, 3));
    EXPECT_FALSE(call([&](auto handler) { client->rewardDailyQuest(record, handler); }));
    BHShareData::shareInstance()->increaseInteger("WinCount");
    client->loadDailyQuest();
    runUntilIdle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(record->progress, 4);
}

}  // namespace

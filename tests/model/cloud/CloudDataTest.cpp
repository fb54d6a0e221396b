/*
 * Tests of CloudData backup and restore against the loopback game server provided by the CloudTest
 * fixture. backup and restore turn the asynchronous calls into a blocking bool through call.
 * playSomeProgress and playOnAfterBackup set two player states that are easy to tell apart, so a
 * test can see which one a restore left behind. serverBackup and setServerBackup read and write
 * the logged-in user's stored backup text while holding the server's state mutex. Other tests
 * cover restore offers, registration keyed by item type, and downloading a slot's monster before
 * the snapshot is applied.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/cloud/CloudData.h"
#include "model/cloud/CloudTest.h"
#include "model/cloud/GameDataCloudItem.h"
#include "model/cloud/StoreData.h"
#include "model/monster/RuneItem.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/NotificationCenter.h"
#include "support/MainLoopWait.h"

namespace {

using brinhold_test::LoopbackGameServer;

class CloudDataTest : public CloudTest {
protected:
    std::shared_ptr<CloudData> cloud() const { return CloudData::shareInstance(); }
    bool backup()
    {
        // call runs the main loop until the completion fires, and gives false if it never does.
        return call([&](auto done) { cloud()->backup(done); });
    }
    bool restore()
    {
        return call([&](auto done) { cloud()->restore(done); });
    }
    // The player this device had when it backed up.
    void playSomeProgress()
    {
        data()->setToken(123);
        data()->setLevel(6);
        data()->setAccumulation2(700);
        data()->purchaseProgress = Json{{"pp500", true}};
        data()->recipeStates = Json{{"r3", true}};
        GameData::extendInstance()->gotRune(21);
        BHShareData::shareInstance()->setIntData("WinCount", 7);
    }
    // What the player did since, which a restore replaces.
    void playOnAfterBackup()
    {
        data()->setToken(5);
        data()->setLevel(2);
        data()->setAccumulation2(40);
        data()->purchaseProgress = Json::object();
        data()->runeArray.clear();
        BHShareData::shareInstance()->setIntData("WinCount", 1);
    }
    std::optional<std::string> serverBackup()
    {
        // Server state is guarded by stateMutex, so every read and write here takes the lock.
        std::lock_guard lock(server.stateMutex());
        return serverUser().backup;
    }
    void setServerBackup(std::optional<std::string> text)
    {
        std::lock_guard lock(server.stateMutex());
        serverUser().backup = std::move(text);
    }
};

TEST_F(CloudDataTest, BackupAndRestoreRoundTrip)
{
    login();
    playSomeProgress();
    ASSERT_TRUE(backup());
    // The last upload carries the level, an integer user id and the payload as compact JSON text.
    Json upload = server.requestsFor("UPLOADBACKUPDATA").back().arg;
    EXPECT_EQ(upload["level"], 6);
    EXPECT_TRUE(upload["user_id"].is_number_integer());
    std::string text = upload["data"].get<std::string>();
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);  // compact
    Json payload = Json::parse(text);
    EXPECT_EQ(payload["GameDataCloudItem"]["accumulation2"], 700);
    EXPECT_EQ(payload["GameDataCloudItem"]["purchaseProgress"], (Json{{"pp500", true}}));
    // The snapshot is nested as a string, JSON text inside the JSON payload.
    EXPECT_TRUE(payload["GameDataCloudItem"]["gameData"].is_string());
    // Shared-data counters appear under keys with an "SD_" prefix.
    EXPECT_EQ(payload["BHShareData"]["SD_WinCount"], 7);

    playOnAfterBackup();
    ASSERT_TRUE(restore());
    EXPECT_EQ(data()->getToken(), 123);
    EXPECT_EQ(data()->getLevel(), 6);
    EXPECT_EQ(data()->getAccumulation2(), 700);
    EXPECT_EQ(data()->purchaseProgress, (Json{{"pp500", true}}));
    EXPECT_EQ(data()->recipeStates, (Json{{"r3", true}}));
    ASSERT_EQ(data()->runeArray.size(), 1u);
    EXPECT_EQ(data()->runeArray[0]->runeId, 21);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("WinCount"), 7);
    // The server copy goes once everything is restored and kept on the device: a crash right after
    // the restore still starts with the restored player.
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return !serverBackup(); }));
    // The restart reloads from what was kept on the device, so the restored values must have been
    // written there.
    restartKeepingData();
    EXPECT_EQ(data()->getToken(), 123);
    EXPECT_EQ(data()->getLevel(), 6);
    EXPECT_EQ(data()->getAccumulation2(), 700);
}

TEST_F(CloudDataTest, RestoreThatCannotBeAppliedChangesNothingAndKeepsTheServerCopy)
{
    login();
    playSomeProgress();
    ASSERT_TRUE(backup());
    // Each case below starts from the good server copy and breaks one thing.
    Json good = Json::parse(*serverBackup());
    auto withSnapshot = [&](const Json& gameData) {
        Json payload = good;
        payload["GameDataCloudItem"]["gameData"] = gameData;
        return payload.dump();
    };
    Json badAccumulation = good;
    badAccumulation["GameDataCloudItem"]["accumulation2"] = -3;
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"no backup", std::nullopt},
        {"not JSON", "garbage{"},
        {"not an object", "[1,2,3]"},
        {"snapshot not JSON", withSnapshot("garbage")},
        {"snapshot not text", withSnapshot(Json{{"token", 5}})},
        {"negative counter", withSnapshot(R"({"token":-1,"level":4,"items":[]})")},
        {"negative accumulation", badAccumulation.dump()},
        {"none of the items", R"({"OtherGame":{"SD_WinCount":9}})"},
        {"empty payload", "{}"},
    };
    playOnAfterBackup();
    for (const auto& [name, text] : cases) {
        // In every case the state from playOnAfterBackup survives, and the server copy stays
        // exactly as it was set, including no backup at all.
        SCOPED_TRACE(name);
        setServerBackup(text);
        EXPECT_FALSE(restore());
        EXPECT_EQ(data()->getToken(), 5);
        EXPECT_EQ(data()->getLevel(), 2);
        EXPECT_EQ(data()->getAccumulation2(), 40);
        EXPECT_EQ(BHShareData::shareInstance()->getIntData("WinCount"), 1);
        EXPECT_EQ(serverBackup(), text);
    }
    // A failed restore never asks the server to delete its copy.
    EXPECT_TRUE(server.requestsFor("DELETEBACKUPDATA").empty());

    setServerBackup(good.dump());
    // A 500 status and an unreadable body on the query both fail the restore, leave the token
    // alone and keep the server copy.
    server.setBehaviour("QUERYBACKUPDATA", {LoopbackGameServer::Fault::status, 500});
    EXPECT_FALSE(restore());
    server.setBehaviour("QUERYBACKUPDATA", {LoopbackGameServer::Fault::garbage});
    EXPECT_FALSE(restore());
    EXPECT_EQ(data()->getToken(), 5);
    EXPECT_TRUE(serverBackup());
}

TEST_F(CloudDataTest, PayloadWithOnlyTheCountersLeavesThePlayerRecord)
{
    login();
    data()->setToken(9);
    // The payload holds only the shared-data counters, so no player record is restored.
    setServerBackup(R"({"BHShareData":{"SD_WinCount":12}})");
    int reloads = 0;
    auto owner = std::make_shared<int>(0);
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(owner), "NotifyShareDataReloaded", [&](const platform::Notification&) { ++reloads; });
    EXPECT_TRUE(restore());
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("WinCount"), 12);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(data()->getToken(), 9);
    // Accumulation keeps its fresh value of 0 because nothing in the payload touches it.
    EXPECT_EQ(data()->getAccumulation2(), 0);
}

TEST_F(CloudDataTest, LoggedOutNeitherBacksUpNorRestores)
{
    EXPECT_FALSE(backup());
    EXPECT_FALSE(restore());
    std::optional<std::pair<bool, int32_t>> answer;
    // Logged out, the answer arrives at once without running the main loop, and no request reaches
    // the server.
    cloud()->checkCanRestore([&](bool can, int32_t level) { answer = {can, level}; });
    EXPECT_EQ(answer, (std::pair<bool, int32_t>{false, -1}));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CloudDataTest, RestoreIsProposedForAHigherLevelBackedUpOverAnHourAgo)
{
    login();
    data()->setLevel(12);
    struct Case {
        int64_t level;
        int64_t secondsBefore;
        bool refused;
        std::pair<bool, int32_t> expected;
    };
    // A restore is offered only for a backup level above the current 12 that is more than 3600
    // seconds old. The level is still reported when the restore is not offered, and a refusal
    // answers (false, -1).
    for (const auto& c : {Case{12, 7200, false, {false, 12}}, Case{15, 3600, false, {false, 15}},
                          Case{15, 3601, false, {true, 15}}, Case{15, 7200, true, {false, -1}}}) {
        SCOPED_TRACE(c.secondsBefore);
        {
            std::lock_guard lock(server.stateMutex());
            auto& user = serverUser();
            user.backup = "{}";
            user.backupLevel = c.level;
            // The backup date is placed relative to the server's clock, with seconds turned into
            // milliseconds.
            user.backupDateMs = server.state().dateMs - c.secondsBefore * 1000;
        }
        data()->isRefuseRestore = c.refused;
        size_t asked = server.requestsFor("QUERYBACKUPINFO").size();
        std::optional<std::pair<bool, int32_t>> answer;
        cloud()->checkCanRestore([&](bool can, int32_t level) { answer = {can, level}; });
        ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.expected);
        // A refusal answers without querying the server.
        EXPECT_EQ(server.requestsFor("QUERYBACKUPINFO").size(), asked + (c.refused ? 0 : 1));
    }
    data()->isRefuseRestore = false;
    // With no backup on the server the answer is (false, -1).
    setServerBackup(std::nullopt);
    std::optional<std::pair<bool, int32_t>> answer;
    cloud()->checkCanRestore([&](bool can, int32_t level) { answer = {can, level}; });
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, (std::pair<bool, int32_t>{false, -1}));
}

TEST_F(CloudDataTest, ItemsAreRegisteredOncePerKey)
{
    size_t before = cloud()->dataItems().size();
    auto item = std::make_shared<GameDataCloudItem>();
    cloud()->registerCloudDataItem(item);
    cloud()->registerCloudDataItem(BHShareData::shareInstance());
    // SetUp already registered both kinds, so registering them again adds nothing: one item per
    // key.
    EXPECT_EQ(cloud()->dataItems().size(), before);
    EXPECT_EQ(CloudData::keyForCloudDataItem(*item), "GameDataCloudItem");
    EXPECT_EQ(CloudData::keyForCloudDataItem(*BHShareData::shareInstance()), "BHShareData");
}

TEST_F(CloudDataTest, SlotMonsterIsDownloadedBeforeTheSnapshotIsApplied)
{
    login();
    auto monster = addDownloadableMonster(2601);
    // The monster's file lies under dataDir, which lets the test create it below.
    ASSERT_EQ(monster->getMonsterFileName()->rfind(dataDir.string(), 0), 0u);
    data()->slotLists[1]->monsterId = 2601;
    data()->setToken(321);
    ASSERT_TRUE(backup());
    data()->slotLists[1]->monsterId = -1;
    data()->setToken(4);

    // The download fails: nothing changes and the server copy stays.
    std::vector<int32_t> asked;
    StoreData::setMonsterListLoader([&](const std::vector<int32_t>& ids, auto done) {
        asked = ids;
        // The loader reports no monster as done, so the download counts as failed. Only the slot's
        // monster 2601 was asked for.
        done({});
    });
    EXPECT_FALSE(restore());
    EXPECT_EQ(asked, std::vector<int32_t>{2601});
    EXPECT_EQ(data()->getToken(), 4);
    EXPECT_TRUE(serverBackup());

    // The download succeeds: the slot gets its monster at the same position.
    StoreData::setMonsterListLoader([&](const std::vector<int32_t>& ids, auto done) {
        // The loader writes the monster's file before reporting success.
        std::ofstream(*monster->getMonsterFileName()) << "data";
        done(ids);
    });
    EXPECT_TRUE(restore());
    // The loader hook is reset so it does not reach later tests.
    StoreData::setMonsterListLoader({});
    EXPECT_EQ(data()->getToken(), 321);
    ASSERT_EQ(data()->slotLists.size(), 2u);
    EXPECT_EQ(data()->slotLists[1]->monsterId, 2601);
    EXPECT_EQ(data()->slotLists[0]->monsterId, -1);
}

}  // namespace

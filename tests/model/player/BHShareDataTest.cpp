/*
 * Checks BHShareData, a store of named counters and flags. It keeps each value in the platform
 * key-value store under an "SD_" prefix and announces writes, increases and reloads. The tests
 * cover repeated writes, counting, backup and restore through a Json object, and what a new or a
 * returning player's store starts with.
 */
#include "model/player/BHShareData.h"
#include "model/player/PlayerTest.h"
#include "platform/foundation/KeyValueStore.h"

namespace {

class BHShareDataTest : public PlayerTest {
protected:
    // Observers are added after the instance is fetched, so anything posted while it is first made
    // is not recorded.
    std::shared_ptr<BHShareData> store()
    {
        auto shared = BHShareData::shareInstance();
        observe("NotifyShareDataChanged");
        observe("NotifyShareDataIncreased");
        observe("NotifyShareDataReloaded");
        return shared;
    }
    // Turns each post into "name:property", with an empty property when userInfo is not an object,
    // as with a reload.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& n : posted)
            result.push_back(n.name + ":" + (n.userInfo.is_object() ? n.userInfo.value("property", std::string()) : ""));
        return result;
    }
};

TEST_F(BHShareDataTest, WritingTheSameValueTwiceWritesAndAnnouncesOnce)
{
    auto shared = store();
    shared->setIntData("WinCount", 3);
    // An unchanged value is neither written nor announced again.
    shared->setIntData("WinCount", 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"NotifyShareDataChanged:WinCount"}));
    // The notification's object is the store itself.
    EXPECT_EQ(posted[0].object, shared);
    EXPECT_EQ(shared->getIntData("WinCount"), 3);
    EXPECT_EQ(platform::KeyValueStore::standard().integerForKey("SD_WinCount"), 3);

    // Notification is off for the flag, and a null value with notification on still posts nothing;
    // the null reads back as having no value.
    shared->setData("IsFirstBattle", true, false);
    shared->setData("Nothing", Json(), true);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(shared->getData("IsFirstBattle"), Json(true));
    EXPECT_FALSE(shared->getData("Nothing").has_value());
    EXPECT_EQ(shared->getIntData("Never"), 0);
}

TEST_F(BHShareDataTest, CountingAlwaysAnnouncesTheIncreaseAndTheChangeOnlyWhenThereIsOne)
{
    auto shared = store();
    // Increasing an absent counter by 0 creates it, so it posts both a change and an increase; a
    // second 0 changes nothing and posts only the increase, with count 0.
    shared->increaseInteger("CollectCount", 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"NotifyShareDataChanged:CollectCount", "NotifyShareDataIncreased:CollectCount"}));
    posted.clear();
    shared->increaseInteger("CollectCount", 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"NotifyShareDataIncreased:CollectCount"}));
    EXPECT_EQ(posted[0].userInfo["count"], 0);
    posted.clear();
    // The default step is 1; each of the two calls changes the value and posts twice, and the last
    // increase carries count 4.
    shared->increaseInteger("TreasureCount");
    shared->increaseInteger("TreasureCount", 4);
    EXPECT_EQ(shared->getIntData("TreasureCount"), 5);
    EXPECT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[3].userInfo["count"], 4);
}

TEST_F(BHShareDataTest, BackupAndRestoreCarryOnlyTheNamedValues)
{
    auto shared = store();
    shared->setIntData("TestCount", 12);  // a counter no achievement watches
    shared->setData("fp1", true, true);
    // Removing an absent name does nothing.
    shared->removeData("Missing");
    platform::KeyValueStore::standard().setInteger("HasRate", 1);
    Json backup = Json::object();
    // write copies only the SD_ entries into the backup; HasRate, stored without the prefix, is
    // left out.
    EXPECT_TRUE(shared->write(backup));
    EXPECT_EQ(backup, (Json{{"SD_TestCount", 12}, {"SD_fp1", true}}));

    // clearTest empties the store but leaves other keys such as HasRate alone.
    shared->clearTest();
    EXPECT_EQ(shared->getIntData("TestCount"), 0);
    EXPECT_TRUE(platform::KeyValueStore::standard().contains("HasRate"));

    backup["HasRate"] = 0;
    posted.clear();
    // read restores the SD_ entries, ignores the HasRate the backup now holds, and posts one
    // reload with no object.
    EXPECT_TRUE(shared->read(backup, nullptr));
    EXPECT_EQ(shared->getIntData("TestCount"), 12);
    EXPECT_EQ(platform::KeyValueStore::standard().integerForKey("HasRate"), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"NotifyShareDataReloaded:"}));
    EXPECT_EQ(posted[0].object, nullptr);
}

// A new player's store ignores the SD_ value already in the key-value store and leaves keys
// outside the prefix untouched.
TEST_F(BHShareDataTest, ANewPlayersStoreStartsEmptyAndLeavesEverythingElse)
{
    auto& kv = platform::KeyValueStore::standard();
    kv.setInteger("SD_WinCount", 9);
    kv.setString("30216!&*", "save key");
    kv.setBool("NotifySoundChanaged", false);
    kv.setDouble("RestoreEnergyBegin", 12.5);
    ASSERT_EQ(gameData()->isNewer, 1);
    auto shared = BHShareData::shareInstance();
    EXPECT_EQ(shared->getIntData("WinCount"), 0);
    EXPECT_EQ(kv.stringForKey("30216!&*"), "save key");
    EXPECT_EQ(kv.boolForKey("NotifySoundChanaged"), false);
    EXPECT_EQ(kv.doubleForKey("RestoreEnergyBegin"), 12.5);
}

TEST_F(BHShareDataTest, AReturningPlayersStoreKeepsItsValues)
{
    // Saving as a returning player and restarting makes the next instance read the SD_WinCount set
    // before it was created.
    gameData()->isNewer = 0;
    gameData()->saveObject(false);
    restart();
    platform::KeyValueStore::standard().setInteger("SD_WinCount", 9);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("WinCount"), 9);
}

}  // namespace

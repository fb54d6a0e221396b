/*
 * Tests GameData's life cycle: a new game's values and boxes, save and load through the key-value
 * store, the shadow that crsValue keeps for each counter, older entries, unreadable saves, the
 * energy cap, version checks, tower progress moved on at load, the background and active hooks,
 * and the cipher format on disk. A test that loads writes an entry with storeSave() or
 * saveObject() and then calls restart(), so the next gameData() builds a fresh instance from the
 * stored entry. counters() pairs each counter's name with its getter and setter, so the round-trip
 * tests can walk every counter through member-function pointers.
 */
#include <functional>

#include "BaseFunction/AppDataHelper.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/PlayerTest.h"
#include "model/static/GameInfo.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/SharedInstance.h"
#include "tools/CommandLine.h"

namespace {

class GameDataTest : public PlayerTest {
protected:
    // Every counter with its getter and setter, for round trips.
    struct Counter {
        // The name is also the key that crsValue and getEncInt use for the counter's shadow.
        const char* name;
        int32_t (GameData::*get)();
        void (GameData::*set)(int32_t);
    };
    static std::vector<Counter> counters()
    {
        return {{"token", &GameData::getToken, &GameData::setToken},
                {"endlessKey", &GameData::getEndlessKey, &GameData::setEndlessKey},
                {"chip", &GameData::getChip, &GameData::setChip},
                {"potion", &GameData::getPotion, &GameData::setPotion},
                {"potion1", &GameData::getPotion1, &GameData::setPotion1},
                {"potion2", &GameData::getPotion2, &GameData::setPotion2},
                {"potion3", &GameData::getPotion3, &GameData::setPotion3},
                {"soul", &GameData::getSoul, &GameData::setSoul},
                {"level", &GameData::getLevel, &GameData::setLevel},
                {"exp", &GameData::getExp, &GameData::setExp},
                {"energyCount", &GameData::getEnergyCount, &GameData::setEnergyCount},
                {"energyMax", &GameData::getEnergyMax, &GameData::setEnergyMax},
                {"towerId", &GameData::getTowerId, &GameData::setTowerId},
                {"floorId", &GameData::getFloorId, &GameData::setFloorId},
                {"nightmareTowerId", &GameData::getNightmareTowerId, &GameData::setNightmareTowerId},
                {"nightmareFloorId", &GameData::getNightmareFloorId, &GameData::setNightmareFloorId},
                {"energy1", &GameData::getEnergy1, &GameData::setEnergy1},
                {"energy2", &GameData::getEnergy2, &GameData::setEnergy2},
                {"energy3", &GameData::getEnergy3, &GameData::setEnergy3},
                {"energy4", &GameData::getEnergy4, &GameData::setEnergy4},
                {"energy5", &GameData::getEnergy5, &GameData::setEnergy5},
                {"dust", &GameData::getDust, &GameData::setDust},
                {"accumulation2", &GameData::getAccumulation2, &GameData::setAccumulation2}};
    }

    // Drops every shared instance but keeps the data folder: the next shareInstance() loads the save.

    // Stores a save entry made from the given dictionary, as the game would.
    void storeSave(const Json& dictionary)
    {
        // The dictionary is serialised and stored under the same "GameData" key the game reads, so
        // a test can load entries the game did not build.
        AppDataHelper::shareInstance()->saveGameData("GameData", dictionary.dump());
    }
};

TEST_F(GameDataTest, NewGameStartsTheTutorialWithItsValuesAndBoxesWithoutAnnouncingThem)
{
    // Observing before the first gameData() shows that building a new game posts no
    // NotifyUserChanaged.
    observe("NotifyUserChanaged");
    auto data = gameData();
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(data->isNewer, 1);
    EXPECT_EQ(data->getToken(), 30);
    EXPECT_EQ(data->getLevel(), 1);
    EXPECT_EQ(data->getExp(), 1);
    EXPECT_EQ(data->getEnergyCount(), 10);
    EXPECT_EQ(data->getEnergyMax(), 20);  // from the row of level 1
    EXPECT_EQ(data->getNightmareTowerId(), 1);
    EXPECT_EQ(data->getNightmareFloorId(), 1);
    EXPECT_EQ(data->currentVersion, data->getAppVersion());
    EXPECT_EQ(data->objectKey, "GameData");
    ASSERT_NE(data->getDataExtend(), nullptr);
    // Each of these counters has its shadow in crsValue from the start.
    for (const char* name : {"token", "level", "exp", "energyCount", "energyMax", "energy1", "potion", "towerId"})
        EXPECT_TRUE(data->crsValue.contains(name)) << name;

    ASSERT_EQ(data->slotLists.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(data->slotLists[size_t(i)]->monsterId, -1);
        EXPECT_EQ(data->slotLists[size_t(i)]->slotIndex, i);
    }

    // A box per normal tower with its new-floor cards, then its recipe cards (the nightmare towers'
    // new monsters join the box of the same tower id); the special boxes.
    std::vector<std::pair<int32_t, std::vector<int32_t>>> expected = {
        {1, {1001, 8, 13, 97, 98}}, {2, {20, 21, 22, 40}}, {3, {30, 31}}, {10000, {3001, 3004, 3003, 3002, 3005}}, {10001, {6001, 6003}}};
    ASSERT_EQ(data->boxs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(data->boxs[i]->towerId, expected[i].first);
        std::vector<int32_t> ids;
        for (const auto& card : data->boxs[i]->monsters) {
            ids.push_back(card->monsterId);
            // Every card of a new game has state 3, and only card 40 is a recipe.
            EXPECT_EQ(card->MonsterCardState, 3);
            EXPECT_EQ(card->isMix, card->monsterId == 40);
        }
        EXPECT_EQ(ids, expected[i].second) << expected[i].first;
    }
    // Box 2 lists four cards, one of them the recipe 40, yet its monsterCount is 3.
    EXPECT_EQ(data->getMonsterBox(2)->monsterCount, 3);
}

TEST_F(GameDataTest, SaveAndLoadKeepEveryCounterAndItsShadowAndAnnounceNothing)
{
    auto data = gameData();
    // The cleared isNewer flag must survive the load.
    data->isNewer = 0;
    int32_t value = 7;
    for (const auto& counter : counters())
        (data.get()->*counter.set)(value++);
    data->addExistString("user_pass_tower_1");
    // The value is beyond the 32-bit range, so it also checks that the field survives the round
    // trip at full width.
    data->monsterBloodTime = 1'767'225'600'123;
    ASSERT_TRUE(data->saveObject(false));

    restart();
    observe("NotifyUserChanaged");
    auto loaded = gameData();
    value = 7;
    for (const auto& counter : counters()) {
        int32_t expected = value++;
        if (std::string(counter.name) == "energyMax")
            expected = 40;  // recomputed on load from the row of the loaded level (15)
        EXPECT_EQ((loaded.get()->*counter.get)(), expected) << counter.name;
    }
    for (const auto& counter : counters()) {
        // Each counter, including the energyMax recomputed at load, has a shadow that decodes to
        // its current value.
        auto shadow = loaded->getEncInt(counter.name);
        ASSERT_TRUE(shadow.has_value()) << counter.name;
        EXPECT_EQ(AppDataHelper::decIntegerData(*shadow), (loaded.get()->*counter.get)()) << counter.name;
    }
    // Loading announces nothing.
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(loaded->checkExistString("user_pass_tower_1"));
    EXPECT_EQ(loaded->monsterBloodTime, 1'767'225'600'123);
    EXPECT_EQ(loaded->isNewer, 0);
    EXPECT_EQ(loaded->boxs.size(), 5u);  // loading again adds no boxes or cards
    EXPECT_EQ(loaded->getMonsterBox(1)->monsters.size(), 5u);
}

// Entries written before empty texts were kept lack those members; they load as the entries of today.
TEST_F(GameDataTest, AnEntryWithoutItsEmptyTextsLoadsAsTheSameGame)
{
    auto data = gameData();
    data->isNewer = 0;
    data->setToken(40);
    const Json today = data->getSaveDictionary();
    // The lambda removes empty string members from objects at every depth, recursing through
    // objects and arrays; empty strings that are array elements stay.
    std::function<Json(const Json&)> withoutEmptyTexts = [&](const Json& value) {
        Json copy = value;
        if (copy.is_object()) {
            for (auto it = copy.begin(); it != copy.end();)
                it = (it->is_string() && it->get_ref<const std::string&>().empty()) ? copy.erase(it) : std::next(it);
            for (auto& member : copy)
                member = withoutEmptyTexts(member);
        } else if (copy.is_array()) {
            for (auto& element : copy)
                element = withoutEmptyTexts(element);
        }
        return copy;
    };
    const Json older = withoutEmptyTexts(today);
    ASSERT_NE(older, today);  // today's entry does hold empty texts

    storeSave(older);
    restart();
    // The dictionary loaded from the stripped entry must equal the one from today's entry, so
    // absent members load as empty texts.
    const Json fromOlder = gameData()->toDictionary();
    EXPECT_EQ(gameData()->getToken(), 40);
    storeSave(today);
    restart();
    EXPECT_EQ(fromOlder, gameData()->toDictionary());
    EXPECT_EQ(gameData()->isNewer, 0);
}

TEST_F(GameDataTest, TheShadowWinsAndAMissingShadowIsRepairedOnFirstRead)
{
    // The plain token 5 disagrees with its shadow 77, and soul has no shadow at all.
    Json save = {{"token", 5}, {"soul", 9}, {"level", 3}, {"isNewer", 0},
                 {"crsValue", {{"token", AppDataHelper::encIntegerData(77)}, {"level", AppDataHelper::encIntegerData(3)}}}};
    storeSave(save);
    restart();
    auto data = gameData();
    observe("NotifyUserChanaged");
    // The token is read from the shadow's 77, and the read posts nothing.
    EXPECT_EQ(data->getToken(), 77);
    EXPECT_TRUE(posted.empty());
    // The first read of soul falls back to the plain 9 and writes its shadow, which announces soul
    // once; the second read posts nothing more.
    EXPECT_EQ(data->getSoul(), 9);
    EXPECT_EQ(propertyNamesPosted(), (std::vector<std::string>{"soul"}));
    EXPECT_EQ(data->getEncInt("soul"), AppDataHelper::encIntegerData(9));
    EXPECT_EQ(data->getSoul(), 9);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(GameDataTest, AnUnreadableSaveStartsANewGame)
{
    // Text that cannot be read as an entry gives a new game, with isNewer 1 and the starting 30
    // tokens.
    platform::KeyValueStore::standard().setString("GameData", "not an entry");
    EXPECT_EQ(gameData()->isNewer, 1);
    EXPECT_EQ(gameData()->getToken(), 30);
}

TEST_F(GameDataTest, EnergyCapFollowsTheLastRowNotAboveTheLevel)
{
    struct Case {
        int32_t level;
        int32_t cap;
    };
    auto data = gameData();
    // The cap comes from the last row at or below the level: 3 and 4 share level 3's 30, 5 to 99
    // use level 5's 40, and level 0, below every row, gets 50.
    for (Case c : {Case{1, 20}, Case{2, 50}, Case{3, 30}, Case{4, 30}, Case{5, 40}, Case{99, 40}, Case{0, 50}}) {
        data->setLevel(c.level);
        data->genMaxEnergy();
        EXPECT_EQ(data->getEnergyMax(), c.cap) << c.level;
    }
}

TEST_F(GameDataTest, VersionCheckSkipsNewPlayersAndSpotsAnotherVersion)
{
    auto data = gameData();
    // A new player never needs an update, even with another version stored. Once isNewer is 0, a
    // different or empty version needs one until resetUpdateVersion clears it.
    data->currentVersion = "0.9";
    EXPECT_FALSE(data->checkUpdateVersion());
    data->isNewer = 0;
    EXPECT_TRUE(data->checkUpdateVersion());
    data->currentVersion.clear();
    EXPECT_TRUE(data->checkUpdateVersion());
    data->resetUpdateVersion();
    EXPECT_FALSE(data->checkUpdateVersion());
}

TEST_F(GameDataTest, ProgressLeftOnAPassedTowersLastFloorMovesOnAtLoad)
{
    struct Case {
        int32_t tower, floor;
        bool marker;
        int32_t loadedTower, loadedFloor;
    };
    // With its tower's pass marker, floor 170 of tower 5 moves on to tower 6 and floor 171, and
    // tower 6 moves the same way. Without the marker, or for tower 4 at floor 170, nothing moves.
    for (Case c : {Case{5, 170, true, 6, 171}, Case{5, 170, false, 5, 170}, Case{6, 230, true, 7, 231}, Case{4, 170, true, 4, 170}}) {
        Json save = {{"towerId", c.tower}, {"floorId", c.floor}, {"isNewer", 0}};
        if (c.marker)
            save["existArray"] = {"user_pass_tower_" + std::to_string(c.tower)};
        storeSave(save);
        restart();
        EXPECT_EQ(gameData()->getTowerId(), c.loadedTower) << c.tower << "/" << c.floor;
        EXPECT_EQ(gameData()->getFloorId(), c.loadedFloor);
    }
}

TEST_F(GameDataTest, BackgroundSavesSynchronouslyUnlessNewAndAnnouncesBothTransitions)
{
    observe("NSNotification_EnterBackground");
    observe("NSNotification_RestartApplication");
    auto data = gameData();
    // Entering the background as a new player writes nothing; once isNewer is 0 the entry is in
    // the store straight after the call.
    data->applicationDidEnterBackground();
    EXPECT_FALSE(platform::KeyValueStore::standard().contains("GameData"));
    data->isNewer = 0;
    data->applicationDidEnterBackground();
    EXPECT_TRUE(platform::KeyValueStore::standard().contains("GameData"));
    data->applicationDidBecomeActive();
    // Two background posts and then the restart post on becoming active make three; the first post
    // carries the GameData instance as its object.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[2].name, "NSNotification_RestartApplication");
    EXPECT_EQ(posted[0].object, data);
}

TEST_F(GameDataTest, SavedEntryDecryptsWithOpensslIntoTheCountersAndTheirShadow)
{
    AppDataHelper::shareInstance()->getGameKey();  // an installation's first call stores the key
    auto data = gameData();
    data->setToken(1234);
    data->setDust(56);
    ASSERT_TRUE(data->saveObject(false));

    auto& store = platform::KeyValueStore::standard();
    // The stored entry text is copied to a file so that openssl can read it.
    auto entry = dataDir / "GameData.entry";
    ASSERT_TRUE(platform::Files::writeAtomically(entry, *store.stringForKey("GameData")));
    auto key = store.stringForKey(AppDataHelper::saveKeyEntryName);
    ASSERT_TRUE(key.has_value());
    // The entry decrypts as AES-256-CBC with the hex SHA-256 of the stored key, an all-zero IV and
    // single-line base64, and the plain text is the JSON dictionary.
    auto result = runCommand("openssl enc -d -aes-256-cbc -K " + platform::Crypto::sha256Hex(*key) +
                             " -iv 00000000000000000000000000000000 -base64 -A -in " + quoted(entry));
    ASSERT_EQ(result.status, 0);
    Json saved = Json::parse(result.output);
    EXPECT_EQ(saved["token"], 1234);
    EXPECT_EQ(saved["dust"], 56);
    EXPECT_EQ(saved["crsValue"]["token"], AppDataHelper::encIntegerData(1234));
    EXPECT_EQ(saved["crsValue"]["dust"], AppDataHelper::encIntegerData(56));
    EXPECT_FALSE(saved.contains("chip"));  // zero numbers are left out; their shadow stays
    // saveObject wrote the entry while isNewer was still 1.
    EXPECT_EQ(saved["isNewer"], 1);
}

}  // namespace

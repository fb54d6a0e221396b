/*
 * Exercises the shared GameDungeon end to end: merging server lists with the saved list, ordering
 * open dungeons, cooldown and date checks, restoring dungeons for monsters, downloads,
 * server-admitted entry, full runs and revives, lender reporting, moving flat-layout files, and
 * saving. The fixture registers a recording ListDelegate and collects each NotifyDungeonDataLoaded
 * flag in `loaded`. Its helpers chain: listAndDownload lists and downloads dungeon 7, and
 * enterWithTheDungeonsOffer then selects it, picks its own offer and enters through enter. Every
 * server answer is staged on the loopback server before the call that needs it, and asynchronous
 * results are awaited by running the main loop with waitFor.
 */
#include "DungeonTestSupport.h"

#include <optional>
#include <tuple>

#include "BaseFunction/ServiceManager.h"
#include "model/battle/BattleDriver.h"
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/world/WorldContent.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/GameSaveWriter.h"
#include "net/BHAccountClient.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/services/GameCentre.h"

namespace fs = std::filesystem;

namespace {

// Records every delegate callback in arrival order, so tests can check both counts and values.
class ListDelegate : public DungeonLoadDelegate {
public:
    void onDungeonListLoaded(const std::vector<std::shared_ptr<DungeonItem>>& list, bool isSuccess) override
    {
        lists.push_back(list);
        answers.push_back(isSuccess);
    }
    void onDungeonProcess(const std::shared_ptr<DungeonItem>&) override { ++progressReports; }
    // Both net cooldown answers and date check answers land here, so tests read them as one
    // sequence.
    void onCheckDungeonDate(int32_t value) override { cooldowns.push_back(value); }

    std::vector<std::vector<std::shared_ptr<DungeonItem>>> lists;
    std::vector<bool> answers;
    std::vector<int32_t> cooldowns;
    int progressReports = 0;
};

// Builds an open dungeon with the given level and URLs; its file states are whatever create()
// gives.
std::shared_ptr<DungeonItem> item(int32_t id, int32_t reqLv, const std::string& configUrl = "", const std::string& dataUrl = "")
{
    auto made = DungeonItem::create();
    made->dungeonId = id;
    made->reqLv = reqLv;
    made->isOpen = true;
    made->dungeonUrl = configUrl;
    made->dataUrl = dataUrl;
    return made;
}

std::vector<int32_t> idsOf(const std::vector<std::shared_ptr<DungeonItem>>& list)
{
    std::vector<int32_t> ids;
    for (const auto& entry : list)
        ids.push_back(entry->dungeonId);
    return ids;
}

class GameDungeonTest : public DungeonTest {
protected:
    void SetUp() override
    {
        DungeonTest::SetUp();
        dungeon = GameDungeon::shareInstance();
        dungeon->registerDelegate(delegate);
        // Each notification carries a bool object, so loaded.back() is always the outcome of the
        // latest download.
        platform::NotificationCenter::defaultCenter().addObserver(
            platform::Owner::of(delegate), "NotifyDungeonDataLoaded",
            [this](const platform::Notification& note) { loaded.push_back(*std::static_pointer_cast<bool>(note.object)); });
    }

    // Lists dungeon 7 from the server and downloads its files.
    std::shared_ptr<DungeonItem> listAndDownload()
    {
        // The list answer is staged first, so the request made by loadDungeonList finds it.
        server.setResult("LISTDUNGEONS", {{"dungeons", Json::array({serveDungeon(7)})}});
        dungeon->loadDungeonList();
        waitFor([&] { return !delegate->answers.empty(); });
        EXPECT_TRUE(delegate->answers.back());
        const auto listed = dungeon->getDungeonById(7);
        // The call only tells whether a download started; its outcome arrives later by
        // notification, awaited next.
        EXPECT_TRUE(dungeon->loadDungeonItemData(listed, false));
        waitFor([&] { return !loaded.empty(); });
        EXPECT_TRUE(loaded.back());
        return listed;
    }

    // Selects and enters the downloaded dungeon 7 and chooses its own offer for position 0.
    void enterWithTheDungeonsOffer()
    {
        const auto listed = listAndDownload();
        ASSERT_TRUE(dungeon->checkLoadDungeonItemData(listed));
        dungeon->resetCurrentDungeon(listed);
        ASSERT_EQ(dungeon->dungeonState, GameDungeon::stateSelected);
        const auto offers = chooseTheDungeonsOffer();
        ASSERT_EQ(offers.size(), 1u);
        ASSERT_EQ(enter(0, offers, 0), GameDungeon::EnterResult::entered);
    }

    // The offers of the selected dungeon, its own one chosen for position 0.
    std::vector<std::shared_ptr<VsItem>> chooseTheDungeonsOffer()
    {
        std::optional<std::vector<std::shared_ptr<VsItem>>> offers;
        // The callback stores the offers; the wait below ends once it has been called.
        dungeon->queryVsMonsters([&](const auto& items, bool) { offers = items; });
        waitFor([&] { return offers.has_value(); });
        // An empty answer returns an empty vector, so callers fail on their size check rather than
        // touching a missing offer.
        if (offers->empty())
            return {};
        // Only the first offer is chosen, and it is placed at position 0.
        offers->front()->isSelected = true;
        offers->front()->vsIndex = 0;
        return *offers;
    }

    // Enters the selected dungeon with the server admitting the entry; `meanwhile` runs while the
    // server is asked.
    GameDungeon::EnterResult enter(int32_t fee, const std::vector<std::shared_ptr<VsItem>>& items, int32_t borrow,
                                   const std::function<void()>& meanwhile = {})
    {
        // A nonzero time admits the entry, and it becomes enterTime (the played test expects
        // 1767225600).
        server.setResult("UPDATEDUNGEONTIME", {{"time", 1767225600}});
        std::optional<GameDungeon::EnterResult> result;
        dungeon->enterCurrentDungeon(fee, items, borrow, [&](const auto&, GameDungeon::EnterResult answer) { result = answer; });
        // `meanwhile` runs before the main loop does, so it takes effect before the server's
        // answer is handled.
        if (meanwhile)
            meanwhile();
        waitFor([&] { return result.has_value(); });
        // Treated as refused if no answer came within the wait.
        return result.value_or(GameDungeon::EnterResult::refused);
    }

    std::shared_ptr<GameDungeon> dungeon;
    std::shared_ptr<ListDelegate> delegate = std::make_shared<ListDelegate>();
    std::vector<bool> loaded;
};

TEST_F(GameDungeonTest, TheMergeFollowsTheServerAndKeepsWhatItLeavesOut)
{
    // The saved list: 7 and 8 have both files, and 9 has neither URL.
    auto saved = item(7, 1, "http://h/d7.cfg", "http://h/d7.zip");
    saved->dungeontName = "first name";
    saved->isLoaded = saved->isDataLoaded = DungeonItem::filePresent;
    auto kept = item(8, 1, "http://h/d8.cfg", "http://h/d8.zip");
    kept->isLoaded = kept->isDataLoaded = DungeonItem::filePresent;
    auto dropped = item(9, 1);
    dungeon->dungeonList = {saved, kept, dropped};

    // The server changes 7's data URL, level and name, sends 8 with empty URLs, adds 11 and leaves
    // 9 out.
    auto changed = item(7, 5, "http://h/d7.cfg", "http://h/d7b.zip");
    changed->dungeontName = "new name";
    auto silent = item(8, 2, "", "");
    auto added = item(11, 3, "http://h/d11.cfg", "http://h/d11.zip");
    dungeon->resetDungeonList({changed, silent, added});

    // Known entries keep their objects and places, a new one is appended, and one left out stays
    // listed.
    EXPECT_EQ(idsOf(dungeon->dungeonList), (std::vector<int32_t>{7, 8, 9, 11}));
    // A changed data URL resets only the data file's state. The level is taken from the server,
    // but the saved name is kept.
    EXPECT_EQ(saved->dataUrl, "http://h/d7b.zip");
    EXPECT_EQ(saved->isDataLoaded, DungeonItem::fileNone);
    EXPECT_EQ(saved->isLoaded, DungeonItem::filePresent);
    EXPECT_EQ(saved->reqLv, 5);
    EXPECT_EQ(saved->dungeontName, "first name");
    // Empty URLs from the server do not overwrite saved ones, so 8's files stay present.
    EXPECT_EQ(kept->dungeonUrl, "http://h/d8.cfg");
    EXPECT_EQ(kept->isLoaded, DungeonItem::filePresent);
    EXPECT_EQ(kept->isDataLoaded, DungeonItem::filePresent);
    // A dungeon the server leaves out is closed, not removed.
    EXPECT_FALSE(dropped->isOpen);
    // Open dungeons ordered by level: 8 (2), 11 (3), 7 (5).
    EXPECT_EQ(idsOf(dungeon->getOpenDungeonList()), (std::vector<int32_t>{8, 11, 7}));
}

TEST_F(GameDungeonTest, TheOpenListIsOrderedByLevelKeepingTiesInOrder)
{
    // Levels 5, 3, 5, 1; dungeon 4 is closed and left out, and the tie between 1 and 3 keeps list
    // order, giving 2, 1, 3.
    dungeon->dungeonList = {item(1, 5), item(2, 3), item(3, 5), item(4, 1)};
    dungeon->dungeonList[3]->isOpen = false;
    EXPECT_EQ(idsOf(dungeon->getOpenDungeonList()), (std::vector<int32_t>{2, 1, 3}));
}

TEST_F(GameDungeonTest, AFailedListKeepsThePreviousDungeons)
{
    dungeon->dungeonList = {item(1, 5)};
    // With the request dropped, the delegate is told false and still receives the previous list.
    server.setBehaviour("LISTDUNGEONS", {brinhold_test::LoopbackGameServer::Fault::drop, 500, 0});
    dungeon->loadDungeonList();
    waitFor([&] { return !delegate->answers.empty(); });
    EXPECT_FALSE(delegate->answers[0]);
    EXPECT_EQ(idsOf(delegate->lists[0]), (std::vector<int32_t>{1}));
}

TEST_F(GameDungeonTest, CoolDownAnswersReachTheDelegate)
{
    // An answer with is_cd true is reported as 1, and an unreadable answer as -1.
    server.setResult("QUERYDUNGEONCD", {{"is_cd", true}});
    dungeon->checkDungeonNetCD();
    waitFor([&] { return delegate->cooldowns.size() == 1; });
    server.setBehaviour("QUERYDUNGEONCD", {brinhold_test::LoopbackGameServer::Fault::garbage, 500, 0});
    dungeon->checkDungeonNetCD();
    waitFor([&] { return delegate->cooldowns.size() == 2; });
    EXPECT_EQ(delegate->cooldowns, (std::vector<int32_t>{1, -1}));
}

TEST_F(GameDungeonTest, TheDateCheckComparesTheServersTimeWithTheEntryByDay)
{
    constexpr int64_t day = 86400000;
    // With no current dungeon the delegate is told -1.
    dungeon->checkDungeonDate();  // no current dungeon
    dungeon->dungeonList = {item(7, 1)};
    dungeon->setCurrentDungeon(7);
    dungeon->enterTime = 1767225600000;  // 2026-01-01 00:00 UTC
    // A time a day after entry gives 1, an hour after gives 0 (same day), and a time that is not a
    // number gives 1, as the expected list shows.
    for (const Json& time : {Json(1767225600000 + day), Json(1767225600000 + 3600000), Json("soon")}) {
        server.setResult("QUERYDUNGEONTIME", {{"time", time}});
        dungeon->checkDungeonDate();
        // `told` is read after the call, so the wait covers this call's answer.
        const size_t told = delegate->cooldowns.size();
        waitFor([&] { return delegate->cooldowns.size() == told + 1; });
    }
    // An error status is reported as -1.
    server.setBehaviour("QUERYDUNGEONTIME", {brinhold_test::LoopbackGameServer::Fault::status, 500, 0});
    dungeon->checkDungeonDate();
    waitFor([&] { return delegate->cooldowns.size() == 5; });
    EXPECT_EQ(delegate->cooldowns, (std::vector<int32_t>{-1, 1, 0, 1, -1}));
    // The request carries the current dungeon's id.
    EXPECT_EQ(server.requestsFor("QUERYDUNGEONTIME").back().arg["dungeon_id"], 7);
}

TEST_F(GameDungeonTest, ARestoreFetchesOnceTheDungeonOfEachRestoredMonster)
{
    // Dungeons 7 and 8 both bring monster 3101, while 9 is changed to bring 3999.
    Json seven = serveDungeon(7);
    Json eight = serveDungeon(8);  // brings the same monster as dungeon 7
    Json nine = serveDungeon(9);
    nine["monster_id"] = 3999;
    server.setResult("LISTDUNGEONS", {{"dungeons", Json::array({seven, eight, nine})}});
    std::vector<bool> done;
    // Restoring 3101 and 4242 fetches only dungeon 7, the first entry with 3101; 4242 matches no
    // dungeon.
    dungeon->loadDungeonListData({3101, 4242}, [&](bool ok) { done.push_back(ok); });
    waitFor([&] { return !done.empty(); });
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(dungeon->dungeonList.size(), 3u);
    EXPECT_TRUE(dungeon->getDungeonById(7)->checkDungeonLoaded());
    EXPECT_EQ(dungeon->getDungeonById(8)->isLoaded, DungeonItem::fileNone);
    EXPECT_EQ(dungeon->getDungeonById(9)->isLoaded, DungeonItem::fileNone);

    done.clear();
    // No dungeon brings 4242, so the callback runs at once with true.
    dungeon->loadDungeonListFile({4242}, [&](bool ok) { done.push_back(ok); });
    EXPECT_EQ(done, std::vector<bool>{true});  // nothing to fetch: at once
    // A failing list makes the restore report false.
    server.setBehaviour("LISTDUNGEONS", {brinhold_test::LoopbackGameServer::Fault::status, 500, 0});
    dungeon->loadDungeonListData({3101}, [&](bool ok) { done.push_back(ok); });
    waitFor([&] { return done.size() == 2; });
    EXPECT_FALSE(done[1]);
}

TEST_F(GameDungeonTest, TheLoadedNotificationNamesSuccessOrTheNetworkFailure)
{
    std::vector<std::string> names;
    for (const char* name : {"NotifyDungeonListLoaded", "NotifyDungeonNetFail"})
        platform::NotificationCenter::defaultCenter().addObserver(
            platform::Owner::of(delegate), name, [&names](const platform::Notification& note) { names.push_back(note.name); });
    // With success false, the notification is posted under NotifyDungeonNetFail instead of the
    // given name.
    GameDungeon::doLoadedNotify("NotifyDungeonListLoaded", true);
    GameDungeon::doLoadedNotify("NotifyDungeonListLoaded", false);
    EXPECT_EQ(names, (std::vector<std::string>{"NotifyDungeonListLoaded", "NotifyDungeonNetFail"}));
}

TEST_F(GameDungeonTest, ADownloadThatCannotStartEndsAtOnceAndFreesTheDungeon)
{
    // The configuration URL is served, but the data URL is empty, so the download cannot fully
    // start.
    auto broken = item(7, 1, fileUrl("d7.cfg"), "");
    serveDungeon(7);
    dungeon->dungeonList = {broken};
    // The call still answers true, yet the false outcome is announced at once and the loading id
    // returns to 0.
    EXPECT_TRUE(dungeon->loadDungeonItemData(broken, false));
    EXPECT_EQ(loaded, (std::vector<bool>{false}));
    EXPECT_EQ(dungeon->loadingDungeonId(), 0);
    // A null item is refused.
    EXPECT_FALSE(dungeon->loadDungeonItemData(nullptr, false));
    // The configuration transfer still ends; its late report is not taken for a new download.
    waitFor([&] { return broken->isLoaded != DungeonItem::fileNone; });
    // Only the one immediate notification was posted.
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(GameDungeonTest, ADungeonIsListedDownloadedPlayedAndCredited)
{
    enterWithTheDungeonsOffer();
    EXPECT_EQ(dungeon->dungeonState, GameDungeon::stateEntered);
    // enterTime is the time the server staged in enter().
    EXPECT_EQ(dungeon->enterTime, 1767225600);
    EXPECT_GT(delegate->progressReports, 0);
    const int32_t towerId = towerOf(7);
    // The run starts on the tower's first floor, 90071 for dungeon 7.
    EXPECT_EQ(dungeon->floorId, towerId * 10 + 1);
    const auto box = GameData::shareInstance()->getMonsterBox(MonsterBox::dungeonBoxId);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getMonsterCard(3101), nullptr);
    EXPECT_EQ(box->getMonsterCard(3101)->MonsterCardState, MonsterCard::stateListed);
    EXPECT_NE(GameInfo::shareInstance()->getGameMonster(3101), nullptr);
    // 2 while the entered dungeon has both files on disk.
    EXPECT_EQ(dungeon->checkDungeonCD(), 2);

    // A seeded source makes the battles repeat the same way every run.
    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(7));
    const auto data = GameData::shareInstance();
    // High enough that the run's experience stays within one level.
    data->setLevel(50);
    data->setExp(0);
    const int32_t tokensBefore = data->getToken();
    data->towerType = 1;
    data->selectTowerId = towerId;
    data->selectFloorId = dungeon->floorId;
    int64_t expectedExp = 0;
    int32_t crystals = 0;
    bool runEnded = false;
    // At most one battle per floor; battleEndFloor answers true once the run is over.
    for (int32_t battle = 0; battle < 3 && !runEnded; ++battle) {
        const int32_t played = data->selectFloorId;
        const auto slots = dungeon->getSelectSlot();
        ASSERT_EQ(slots.size(), 1u);
        BattleDriver driver(dungeon->getGameTower(), GameInfo::shareInstance()->getGameFloor(played),
                            MonsterItemArray(slots.begin(), slots.end()));
        ASSERT_EQ(driver.run({20}, 60), BattleDriver::Result::Won) << "floor " << played;
        expectedExp += driver.finish()->rewExp;
        crystals += driver.finish()->rewCrystal;
        // The floor id is captured before battleEndFloor, which moves the dungeon on to the next
        // floor.
        runEnded = dungeon->battleEndFloor(true, played);
        if (!runEnded) {
            EXPECT_EQ(dungeon->floorId, played + 1);
            dungeon->battleNextFloor(played);
            EXPECT_EQ(data->selectFloorId, played + 1);
            // Moving on restores the slot's battle HP to full.
            EXPECT_EQ(slots[0]->getBattleCurrentHp(), slots[0]->getHp());
        }
    }
    EXPECT_TRUE(runEnded);
    EXPECT_EQ(dungeon->dungeonState, GameDungeon::stateFinished);
    EXPECT_EQ(dungeon->battleCount, 1);
    EXPECT_EQ(dungeon->floorId, towerId * 10 + 3);
    // Finishing a run adds one to the shared DungeonExplorer counter.
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("DungeonExplorer"), 1);
    // At least the floors' experience of 10, 20 and 30, all credited at level 50.
    EXPECT_GE(expectedExp, 10 + 20 + 30);
    EXPECT_EQ(data->getExp(), expectedExp);
    EXPECT_EQ(data->getLevel(), 50);
    // At least the boss floor's reward of 4 at rate 1.0, and every crystal earned is added to the
    // tokens.
    EXPECT_GE(crystals, 4);
    EXPECT_EQ(data->getToken(), tokensBefore + crystals);
}

TEST_F(GameDungeonTest, ALostBattleEndsTheRunAndRevivesGetDearer)
{
    enterWithTheDungeonsOffer();
    // 45 tokens pay exactly the three revives of 5, 10 and 30.
    GameData::shareInstance()->setToken(45);
    std::vector<int32_t> prices;
    for (int revive = 0; revive < 4; ++revive) {
        prices.push_back(dungeon->getRebootToken());
        dungeon->doRebootBattle(dungeon->getRebootToken());
    }
    // The fourth price is -1: no revive is left after three.
    EXPECT_EQ(prices, (std::vector<int32_t>{5, 10, 30, -1}));
    EXPECT_EQ(dungeon->failCount, 3);
    EXPECT_EQ(GameData::shareInstance()->getToken(), 0);
    // Revives keep the run entered; a lost battle on floor 2 then ends it.
    EXPECT_EQ(dungeon->dungeonState, GameDungeon::stateEntered);
    EXPECT_TRUE(dungeon->battleEndFloor(false, towerOf(7) * 10 + 2));
    EXPECT_EQ(dungeon->dungeonState, GameDungeon::stateFinished);
}

TEST_F(GameDungeonTest, ARunWhoseDataFileIsGoneCannotBeContinued)
{
    enterWithTheDungeonsOffer();
    EXPECT_EQ(dungeon->checkDungeonCD(), 2);
    // Files live in the dungeon's own folder under GD; removing the archive should make the run
    // unplayable.
    fs::remove(gdFolder() / "7" / "d7.zip");
    // The check gives 0 and resets the data file's state.
    EXPECT_EQ(dungeon->checkDungeonCD(), 0);
    EXPECT_EQ(dungeon->getCurrentDungeon()->isDataLoaded, DungeonItem::fileNone);
}

TEST_F(GameDungeonTest, AConfigurationWithoutOffersIsNotPlayableAndFetchedAgain)
{
    const auto listed = listAndDownload();
    Json config = configFor(7);
    // The configuration is served again without offers, and the forced download fetches it anew.
    config["vsmonsters"] = Json::array();
    server.serveFile("/GD/d7.cfg", config.dump());
    loaded.clear();
    dungeon->loadDungeonItemData(listed, true);
    waitFor([&] { return !loaded.empty(); });
    EXPECT_FALSE(dungeon->checkLoadDungeonItemData(listed));
    // A configuration without offers is rejected and its state reset, so it will be fetched again.
    EXPECT_EQ(listed->isLoaded, DungeonItem::fileNone);
}

TEST_F(GameDungeonTest, AnEntryTheServerRefusesChangesNothing)
{
    const auto listed = listAndDownload();
    dungeon->resetCurrentDungeon(listed);
    // A time of 0 from the server refuses the entry.
    server.setResult("UPDATEDUNGEONTIME", {{"time", 0}});
    GameData::shareInstance()->setToken(10);
    std::optional<GameDungeon::EnterResult> result;
    dungeon->enterCurrentDungeon(3, {}, 0, [&](const auto& current, GameDungeon::EnterResult answer) {
        result = answer;
        // The callback gets the current dungeon even when refused.
        EXPECT_EQ(current, listed);
    });
    waitFor([&] { return result.has_value(); });
    EXPECT_EQ(*result, GameDungeon::EnterResult::refused);
    EXPECT_EQ(dungeon->dungeonState, GameDungeon::stateSelected);
    // The fee of 3 was not taken from the 10 tokens.
    EXPECT_EQ(GameData::shareInstance()->getToken(), 10);
}

// The server's answer may come after the crystals were spent elsewhere: they are checked again
// then, and the entry, its fee and the borrowing prices happen together or not at all.
TEST_F(GameDungeonTest, TheCrystalsAreCheckedAgainWhenTheServerAdmitsTheEntry)
{
    struct Case {
        const char* name;
        int32_t crystalsMeanwhile;
        GameDungeon::EnterResult result;
        int32_t crystalsAfter;
    };
    const auto listed = listAndDownload();
    ASSERT_TRUE(dungeon->checkLoadDungeonItemData(listed));
    dungeon->resetCurrentDungeon(listed);
    // Refused first, since nothing changes then; admitted second.
    for (const auto& c : {Case{"spent meanwhile", 4, GameDungeon::EnterResult::shortOfCrystals, 4},
                          Case{"still enough", 5, GameDungeon::EnterResult::entered, 0}}) {
        SCOPED_TRACE(c.name);
        // Offers are fetched and chosen again for each case.
        const auto offers = chooseTheDungeonsOffer();
        ASSERT_EQ(offers.size(), 1u);
        const auto data = GameData::shareInstance();
        data->setToken(10);
        // Tokens start at 10 when the request is sent, then drop to the case's amount before the
        // answer is handled.
        EXPECT_EQ(enter(3, offers, 2, [&] { data->setToken(c.crystalsMeanwhile); }), c.result);
        EXPECT_EQ(data->getToken(), c.crystalsAfter);
        const bool entered = c.result == GameDungeon::EnterResult::entered;
        EXPECT_EQ(dungeon->dungeonState, entered ? GameDungeon::stateEntered : GameDungeon::stateSelected);
        // The chosen offer is kept only when the entry happens.
        EXPECT_EQ(dungeon->vsMonster.size(), entered ? 1u : 0u);
    }
}

TEST_F(GameDungeonTest, LendersAreReportedInOrderWithZerosForMissingPlaces)
{
    platform::GameCentre::shared().setLocalPlayer("G:1", "Rin");
    const auto client = BHAccountClient::shareInstance();
    client->login();
    // The LEND request is sent for a logged-in player, so login has to finish first.
    waitFor([&] { return client->loadState() != BHAccountClient::loggingIn; });
    ASSERT_TRUE(client->me());
    // Lent by 7, the player's own, lent by 9, and one lent by 5 that was not chosen.
    std::vector<std::shared_ptr<VsItem>> chosen;
    for (const int32_t lender : {7, 0, 9, 5}) {
        auto lent = VsItem::create();
        lent->monsterId = 2;
        lent->fromUserId = lender;
        lent->isSelected = lender != 5;
        // Positions run 0, 1, 2, 0 in push order.
        lent->vsIndex = static_cast<int32_t>(chosen.size()) % 3;
        chosen.push_back(lent);
    }
    // Expected: the chosen lenders 7 and 9 in order, the player's own and the unchosen one left
    // out, and the free third place sent as 0.
    dungeon->enterBattle(chosen, 0);
    waitFor([&] { return !server.requestsFor("LEND").empty(); });
    const Json arg = server.requestsFor("LEND").back().arg;
    EXPECT_EQ(arg["friend_id1"], 7);
    EXPECT_EQ(arg["friend_id2"], 9);
    EXPECT_EQ(arg["friend_id3"], 0);
}

TEST_F(GameDungeonTest, FilesOfTheFlatLayoutMoveIntoTheirDungeonsFolderOnFirstUse)
{
    // Dungeon 7 alone uses its names; 8 and 9 both list "shared.cfg", which cannot be told apart.
    for (const char* name : {"d7.cfg", "d7.zip", "shared.cfg", "d8.zip", "d9.zip"})
        ASSERT_TRUE(platform::Files::writeAtomically(gdFolder() / name, std::string("content of ") + name));
    for (const auto& [id, config, data] : {std::tuple{7, "d7.cfg", "d7.zip"}, std::tuple{8, "shared.cfg", "d8.zip"},
                                          std::tuple{9, "shared.cfg", "d9.zip"}}) {
        auto saved = item(id, 1, fileUrl(config), fileUrl(data));
        // Marked present, so the restore takes the files already lying flat in GD.
        saved->isLoaded = saved->isDataLoaded = DungeonItem::filePresent;
        dungeon->dungeonList.push_back(saved);
    }
    ASSERT_TRUE(dungeon->saveObject(false));
    // The save is written on disk before the restart reads it.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    restartKeepingData();
    ServiceManager::shareInstance()->startServerManager();
    const auto restored = GameDungeon::shareInstance();

    // Dungeon 7's own files are moved into folder "7" and no longer lie flat.
    EXPECT_EQ(readFile(gdFolder() / "7" / "d7.cfg"), "content of d7.cfg");
    EXPECT_EQ(readFile(gdFolder() / "7" / "d7.zip"), "content of d7.zip");
    EXPECT_FALSE(fs::exists(gdFolder() / "d7.cfg"));
    EXPECT_TRUE(DungeonLoader::checkDungeonLocalData(restored->getDungeonById(7)));
    EXPECT_EQ(readFile(gdFolder() / "8" / "d8.zip"), "content of d8.zip");
    // The shared configuration stays flat and is not given to dungeon 8, whose archive is still
    // moved.
    EXPECT_TRUE(fs::exists(gdFolder() / "shared.cfg"));
    EXPECT_FALSE(fs::exists(gdFolder() / "8" / "shared.cfg"));
    // Without a file of its own the dungeon is fetched again.
    EXPECT_FALSE(DungeonLoader::checkDungeonLocalData(restored->getDungeonById(8)));
    EXPECT_EQ(restored->getDungeonById(8)->isLoaded, DungeonItem::fileNone);
}

TEST_F(GameDungeonTest, TheModeIsSavedWithoutItsConfiguration)
{
    enterWithTheDungeonsOffer();
    ASSERT_NE(dungeon->dungeonTower, nullptr);
    // The tower is not part of the saved dictionary.
    EXPECT_FALSE(dungeon->toDictionary().contains("dungeonTower"));
    ASSERT_TRUE(dungeon->saveObject(false));
    GameSaveWriter::shareInstance()->waitUntilIdle();
    restartKeepingData();
    // The outside content is installed again, as SetUp does, since the restart rebuilds the
    // singletons.
    GameInfo::shareInstance()->setOutsideContent(WorldContent::outsideContent());
    ServiceManager::shareInstance()->startServerManager();
    const auto restored = GameDungeon::shareInstance();
    EXPECT_EQ(restored->dungeonState, GameDungeon::stateEntered);
    EXPECT_EQ(restored->enterTime, 1767225600);
    ASSERT_EQ(restored->dungeonList.size(), 1u);
    EXPECT_TRUE(restored->dungeonList[0]->checkDungeonLoaded());
    EXPECT_TRUE(restored->dungeonList[0]->isSelected);
    ASSERT_EQ(restored->vsMonster.size(), 1u);
    // The restored mode has no tower, since it is not saved.
    EXPECT_EQ(restored->dungeonTower, nullptr);
    EXPECT_EQ(restored->objectKey, "GameDungeon");
    // The added monsters are known again, and the run can go on from the files on disk.
    EXPECT_NE(GameInfo::shareInstance()->getGameMonster(3101), nullptr);
    EXPECT_EQ(restored->checkDungeonCD(), 2);
}

}  // namespace

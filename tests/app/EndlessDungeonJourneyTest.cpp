#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "net/entities/BHRank.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Settings.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/BattleResultView.h"
#include "platform/ui/Label.h"
#include "screens/battle/DungeonCardView.h"
#include "screens/battle/DungeonVsView.h"
#include "screens/battle/VsCardView.h"
#include "screens/battle/VsView.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/mall/market/MallController.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/social/ranking/RankDetailView.h"
#include "screens/social/ranking/RankingItem.h"
#include "screens/social/ranking/RankingView.h"
#include "screens/tower/DungeonTowerController.h"
#include "screens/tower/EndlessTowerController.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/dungeon/DungeonListController.h"
#include "screens/tower/dungeon/DungeonListItem.h"
#include "screens/tower/dungeon/DungeonLoadView.h"
#include "screens/tower/floor/FloorView.h"
#include "support/ZipBuilder.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string localText(const std::string& key) { return GameBase::getLocalString(key); }

// A ranked player of the endless tower with one upgraded monster.
Json rankRecord(int place, int64_t userId, const std::string& nickName)
{
    return {{"rank", place},
            {"floor", 40 - place},
            {"max_combo", 12},
            {"user",
             {{"id", userId},
              {"nick_name", nickName},
              {"level", 20},
              // The palest and the most orange rarity colours, one with a long name.
              {"monster1", {{"mon_id", 2}, {"mon_level", 2}, {"mon_star", 1}, {"mon_master_lv", 3}, {"rune1", 1}, {"rune2", 117}}}}}};
}

class EndlessDungeonJourneyTest : public PlayThroughTest {
protected:
    // A returning player on the fourth tower (the endless tower is open from there) whose two first
    // slots hold strong monsters.
    void startStrongPlayer(const std::function<void(GameData&)>& change = {})
    {
        startReturningPlayer([&](GameData& data) {
            data.currentVersion = data.getAppVersion();
            data.setTowerId(4);
            data.setFloorId(95);
            data.setLevel(30);
            for (size_t index = 0; index < data.slotLists.size() && index < 2; ++index) {
                const auto& slot = data.slotLists[index];
                slot->monsterId = index == 0 ? 92 : 94;
                slot->monsterLevel = 2;
                slot->monsterState = 0;
                slot->resetHpAndAttack();
                slot->setCurrentHp(slot->getHp());
            }
            if (change) change(data);
        });
        passStartOverlay();
    }

    // Plays on until the condition holds, giving the loopback server real time to answer.
    bool playUntilAnswered(const std::function<bool()>& condition, int64_t realMs = 10000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            play(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The message box that reads the text, when one is shown.
    std::shared_ptr<PopMsgView> message(const std::string& content)
    {
        return find<PopMsgView>([&](const PopMsgView& box) { return box.content() == content; });
    }
    void answerSure(const std::string& content)
    {
        std::shared_ptr<PopMsgView> box;
        ASSERT_TRUE(playUntilAnswered([&] { return (box = message(content)) != nullptr; })) << content << "\n" << describeScreen();
        tap(box->sureButton());
        play(500);
    }

    void openTab(int tab)
    {
        tapTag(BottomBarView::kTabTagBase + tab);
        play(500);
    }

    std::shared_ptr<FloorView> floorCell(int32_t floorId)
    {
        return find<FloorView>([&](const FloorView& view) { return view.floor() && view.floor()->floorId == floorId; });
    }

    // Taps the floor, picks whatever the versus popup offers to pick and attacks; answers the
    // battle screen.
    std::shared_ptr<BattleController> attackFloor(int32_t floorId)
    {
        tap(floorCell(floorId));
        auto versus = waitFor<VsView>(3000);
        EXPECT_NE(versus, nullptr) << describeScreen();
        if (!versus) return nullptr;
        for (const auto& card : findAll<VsCardView>([](const VsCardView& card) { return !card.isSelected(); })) tap(card);
        tapButton(localText("VsAttackText"));
        if (auto question = find<PopMsgView>()) tap(question->sureButton());
        std::shared_ptr<BattleController> battle;
        EXPECT_TRUE(playUntil([&] { return (battle = screen<BattleController>()) != nullptr; }, 3000)) << describeScreen();
        return battle;
    }

    // Fights as a sure hand: each round taps when the pointer passes the bar's centre, until the
    // battle's result shows; answers it.
    std::shared_ptr<BattleResultView> fight(const std::shared_ptr<BattleController>& battle)
    {
        EXPECT_NE(battle, nullptr) << describeScreen();
        if (!battle) return nullptr;
        const auto bar = battle->battleBarView;
        const float middle = std::floor(bar->bounds().width() / 2);
        auto ended = [&] { return find<BattleResultView>() != nullptr; };
        for (int round = 0; round < 60 && !ended(); ++round) {
            if (!playUntil([&] { return bar->isPointAnimal() || ended(); }, 60000)) break;
            if (ended()) break;
            playUntil([&] { return std::floor(bar->pointView()->center().x) == middle; }, 900000, 20);
            tap(battle->battleView, platform::Point{160, 200});
        }
        std::shared_ptr<BattleResultView> result;
        EXPECT_TRUE(playUntil([&] { return (result = find<BattleResultView>()) != nullptr; })) << describeScreen();
        if (result && playUntil([&] { return isTappable(result->okButton()); }, 5000)) {
            play(1000);
            expectLooksRight("the battle's result");
        }
        return result;
    }

    // Serves dungeon 7: a tower of one floor with the dungeon's own offers (by default monster 2 for
    // 2 crystals), its archive, and the server's list entry for it.
    Json serveDungeon(brinhold_test::LoopbackGameServer& server,
                      const Json& offers = Json::array({{{"monsterId", 2}, {"monsterLevel", 2}, {"star", 1}, {"source", 2}, {"reqToken", 2}}}))
    {
        const int32_t towerId = 9007;
        const Json floor = {{"floorId", towerId * 10 + 1}, {"towerId", towerId}, {"floorIndex", 1},   {"floorAttack", 8},
                            {"floorHp", 60},              {"floorExp", 10},    {"monsterId", 1},     {"monsterLevel", 0},
                            {"rewards", Json::array({{{"rewardType", 2}, {"rewardValue", 4}, {"rewardRate", 1.0}}})}};
        const Json tower = {{"towerId", towerId}, {"towerType", 1}, {"floorNum", 1}, {"floors", Json::array({floor})}};
        const Json config = {{"towers", Json::array({tower})}, {"monsters", Json::array()}, {"vsmonsters", offers}};
        server.serveFile("/GD/d7.cfg", config.dump());
        const auto archive = dataDir / "built-d7.zip";
        EXPECT_TRUE(brinhold_test::ZipBuilder().add("dungeon7/tower.png", "png-bytes").write(archive));
        std::ifstream in(archive, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        server.serveFile("/GD/d7.zip", bytes.str());
        const std::string base = "http://" + server.host() + "/GD/";
        const Json names = {{"DungeonName_en", "Crypt of Ash"}, {"DungeonDesc_en", "Deep below"}};
        return {{"dungeon_id", 7},          {"is_time_limit", 0},     {"dungeon_name", "crypt7"}, {"dungeon_url", base + "d7.cfg"},
                {"data_url", base + "d7.zip"}, {"req_version", "1.0"}, {"req_lv", 1},              {"dungeon_lan", names.dump()},
                {"is_open", 1},             {"monster_id", 2},        {"req_tower", 1},           {"is_encrypt", 0}};
    }

    // The server lists the dungeon, off its cool-down: entering is free.
    void listDungeon(brinhold_test::LoopbackGameServer& server, const Json& listed)
    {
        {
            std::lock_guard<std::mutex> lock(server.stateMutex());
            server.state().dungeons = Json::array({listed});
        }
        server.setResult("QUERYDUNGEONCD", {{"is_cd", true}});
    }

    // The list's row that offers the free entry, once the list has arrived.
    std::shared_ptr<DungeonListItem> freeRow()
    {
        std::shared_ptr<DungeonListItem> row;
        EXPECT_TRUE(playUntilAnswered([&] {
            row = find<DungeonListItem>([](const DungeonListItem& item) { return item.callButton() && !item.callButton()->isHidden(); });
            return row != nullptr;
        })) << describeScreen();
        return row;
    }

    // From the dungeon tab through the free entry and the download to the versus popup, once the
    // friends' monsters have been asked for.
    std::shared_ptr<DungeonVsView> openVersusForFree()
    {
        openTab(BottomBarView::TabDungeon);
        auto row = freeRow();
        if (!row) return nullptr;
        tap(row->callButton());
        answerSure(localText("dungeonFreeEnterInfo"));
        std::shared_ptr<DungeonVsView> versus;
        EXPECT_TRUE(playUntilAnswered([&] { return (versus = find<DungeonVsView>()) && !versus->isLoadFriend; })) << describeScreen();
        play(500);
        return versus;
    }
};

TEST_F(EndlessDungeonJourneyTest, TheEndlessTowerFromItsKeyThroughAFloorToTheRanking)
{
    auto& server = useGameServer();
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().rankings = Json::array({rankRecord(1, 5001, "Ilsa"), rankRecord(2, 5002, "Marek")});
    }
    // The player's account has no place in the ranking yet.
    server.setResult("QUERYMYRANK", {{"rankings", Json::array()}});
    startStrongPlayer([](GameData& data) {
        data.addExistString("endless_first_key");
        data.setEndlessKey(2);
    });
    openTab(BottomBarView::TabTower);
    auto tower = screen<TowerController>();
    ASSERT_NE(tower, nullptr) << describeScreen();
    tap(tower->endlessButton());

    // The key question shows the key counter.
    std::shared_ptr<PopMsgView> question;
    ASSERT_TRUE(playUntilAnswered([&] { return (question = message(localText("endlessKeyMsg"))) != nullptr; })) << describeScreen();
    play(500);
    expectLooksRight("the endless key's question");
    auto strip = find<OwnItemControl>();
    ASSERT_NE(strip, nullptr) << describeScreen();
    auto keys = std::dynamic_pointer_cast<platform::Label>(strip->viewWithTag(OwnItemControl::kCountTag + 5)->shared_from_this());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->text(), "2");
    tap(question->sureButton());

    // A new run from the first floor, for one key.
    ASSERT_TRUE(playUntil([&] { return screen<EndlessTowerController>() != nullptr; })) << describeScreen();
    play(500);
    EXPECT_EQ(player()->getEndlessKey(), 1);
    EXPECT_EQ(GameEndless::shareInstance()->floorId, 100001);
    ASSERT_NE(floorCell(100001), nullptr) << describeScreen();
    expectLooksRight("the endless tower");

    // The first floor is fought and won; the run stands on a higher floor.
    auto result = fight(attackFloor(100001));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin);
    ASSERT_TRUE(playUntil([&] { return isTappable(result->okButton()); }, 5000)) << describeScreen();
    tap(result->okButton());
    ASSERT_TRUE(playUntil([&] { return screen<EndlessTowerController>() != nullptr; }, 3000)) << describeScreen();
    play(500);
    const int32_t reached = GameEndless::shareInstance()->floorId;
    EXPECT_GT(reached, 100001);
    EXPECT_NE(floorCell(reached), nullptr) << describeScreen();

    // The ranking: the player's own part, then the best players with their monsters.
    tapTag(EndlessTowerController::kRankingTag);
    auto ranking = waitFor<RankingView>();
    ASSERT_NE(ranking, nullptr) << describeScreen();
    ASSERT_TRUE(playUntilAnswered([&] { return !ranking->waitingView(); })) << describeScreen();
    EXPECT_TRUE(showsText(localText("endlessNoRanking"))) << describeScreen();
    play(500);
    for (const auto& problem : ScreenLook(app->window()).problems())
        EXPECT_EQ(problem.find("'" + localText("endlessMyRanking") + "'"), std::string::npos) << problem;
    expectLooksRight("the player's own ranking");
    tapButton(localText("endlessTop30"));
    ASSERT_TRUE(playUntilAnswered([&] { return findAll<RankingItem>().size() == 2; })) << describeScreen();
    play(500);
    EXPECT_NE(findLabel("Ilsa"), nullptr) << describeScreen();
    EXPECT_NE(findLabel("Marek"), nullptr);
    expectLooksRight("the best players' ranking");
    tap(find<RankingItem>([](const RankingItem& row) { return row.rank && row.rank->rank == 2; }));
    auto detail = waitFor<RankDetailView>();
    ASSERT_NE(detail, nullptr) << describeScreen();
    // The monster as the lab's card, with its stars and its master level.
    play(500);
    auto card = find<MonsterIconStartView>([&](const MonsterIconStartView& icon) { return icon.isDescendantOf(detail.get()); });
    ASSERT_NE(card, nullptr) << describeScreen();
    EXPECT_EQ(card->getMonsterCard()->monsterId, 2);
    ASSERT_NE(card->starView(), nullptr);
    EXPECT_EQ(card->starView()->star(), 1);
    auto badge = find<LevelView>([&](const LevelView& view) { return view.isDescendantOf(card.get()); });
    ASSERT_NE(badge, nullptr) << describeScreen();
    EXPECT_EQ(badge->level(), 3);
    expectLooksRight("a ranked player's monster");
    // Its runes' small names read in their rarity colours.
    for (int runeId : {1, 117}) {
        const std::string name = "'" + GameInfo::shareInstance()->getGameRune(runeId)->getRuneName() + "'";
        EXPECT_NE(findLabel(name.substr(1, name.size() - 2)), nullptr) << describeScreen();
        for (const auto& problem : ScreenLook(app->window()).problems()) EXPECT_EQ(problem.find(name), std::string::npos) << problem;
    }
}

TEST_F(EndlessDungeonJourneyTest, ADungeonFromTheServersListToACreditedWin)
{
    auto& server = useGameServer();
    listDungeon(server, serveDungeon(server));
    server.setResult("UPDATEDUNGEONTIME", {{"time", 1767225600}});
    startStrongPlayer([](GameData& data) { data.setToken(10); });
    openTab(BottomBarView::TabDungeon);
    ASSERT_NE(screen<DungeonListController>(), nullptr) << describeScreen();

    // The list from the server, with its free entry.
    auto row = freeRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameLabel()->text(), "Crypt of Ash");
    play(500);
    expectLooksRight("the dungeon list");
    tap(row->callButton());
    answerSure(localText("dungeonFreeEnterInfo"));

    // The download, then the versus popup with the dungeon's own offer.
    std::shared_ptr<DungeonVsView> versus;
    ASSERT_TRUE(playUntilAnswered([&] { return (versus = find<DungeonVsView>()) != nullptr; })) << describeScreen();
    // While the friends' monsters are asked for, the banner turns the waiting ring.
    EXPECT_NE(find<CircleWaitingView>(), nullptr) << describeScreen();
    EXPECT_TRUE(playUntilAnswered([&] { return find<CircleWaitingView>() == nullptr; })) << "the friends have answered";
    play(1000);
    EXPECT_EQ(find<DungeonLoadView>(), nullptr);
    EXPECT_EQ(findAll<DungeonVsView>().size(), 1u);
    auto offers = findAll<DungeonCardView>();
    ASSERT_EQ(offers.size(), 1u) << describeScreen();
    // The offer's name and price show whole.
    for (const auto& label : findAll<platform::Label>([&](const platform::Label& view) { return view.isDescendantOf(offers[0].get()); }))
        EXPECT_FALSE(label->isTruncated()) << label->text();
    expectLooksRight("the dungeon's versus popup");
    tap(offers[0]);
    EXPECT_TRUE(offers[0]->isSelected());
    const int32_t crystals = player()->getToken();
    tapButton(localText("btnSureText"));
    answerSure(localText("MonsteBattleMsg"));
    // The borrowing price is asked for; the server is slow to admit the entry, and a second
    // confirmation meanwhile does nothing.
    server.setBehaviour("UPDATEDUNGEONTIME", {brinhold_test::LoopbackGameServer::Fault::none, 500, 1500});
    answerSure(platform::format(localText("dungeonTokenInfo"), {2}));
    tapButton(localText("btnSureText"));
    play(500);
    EXPECT_EQ(find<PopMsgView>(), nullptr) << describeScreen();

    // The server admits the entry; the dungeon's tower opens behind the curtain.
    ASSERT_TRUE(playUntilAnswered([&] { return screen<DungeonTowerController>() != nullptr; })) << describeScreen();
    play(1500);
    EXPECT_EQ(player()->getToken(), crystals - 2);
    EXPECT_EQ(GameDungeon::shareInstance()->dungeonState, GameDungeon::stateEntered);
    expectLooksRight("the dungeon's tower");

    // Its only floor is fought with the borrowed monster and won: the run is over and credited, and
    // the player is back on the dungeon list.
    const int32_t level = player()->getLevel();
    const int64_t exp = player()->getExp();
    const int32_t beforeWin = player()->getToken();
    auto battle = attackFloor(90071);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->floor->floorId, 90071);
    auto result = fight(battle);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin);
    EXPECT_TRUE(player()->getLevel() > level || player()->getExp() > exp);
    EXPECT_GE(player()->getToken(), beforeWin + 4);
    ASSERT_TRUE(playUntil([&] { return isTappable(result->okButton()); }, 5000)) << describeScreen();
    tap(result->okButton());
    ASSERT_TRUE(playUntil([&] { return screen<DungeonListController>() != nullptr; }, 3000)) << describeScreen();
    EXPECT_EQ(GameDungeon::shareInstance()->dungeonState, GameDungeon::stateFinished);
}

// Crystals spent while the server is asked to admit the entry: they are checked again when it
// answers, and the player is offered the mall instead of a run the crystals no longer pay for.
TEST_F(EndlessDungeonJourneyTest, CrystalsSpentWhileTheServerAdmitsTheEntryAreCheckedAgain)
{
    auto& server = useGameServer();
    listDungeon(server, serveDungeon(server));
    server.setResult("UPDATEDUNGEONTIME", {{"time", 1767225600}});
    server.setBehaviour("UPDATEDUNGEONTIME", {brinhold_test::LoopbackGameServer::Fault::none, 500, 1500});
    startStrongPlayer([](GameData& data) { data.setToken(10); });
    auto versus = openVersusForFree();
    ASSERT_NE(versus, nullptr);
    auto offers = findAll<DungeonCardView>();
    ASSERT_EQ(offers.size(), 1u) << describeScreen();
    // The offer's name and price show whole.
    for (const auto& label : findAll<platform::Label>([&](const platform::Label& view) { return view.isDescendantOf(offers[0].get()); }))
        EXPECT_FALSE(label->isTruncated()) << label->text();
    tap(offers[0]);
    tapButton(localText("btnSureText"));
    answerSure(localText("MonsteBattleMsg"));
    answerSure(platform::format(localText("dungeonTokenInfo"), {2}));
    ASSERT_TRUE(versus->isEntering);
    // Meanwhile the crystals go elsewhere; the choice cannot change while the server is asked.
    player()->setToken(1);
    tap(offers[0]);
    EXPECT_TRUE(offers[0]->isSelected());

    answerSure(platform::format(localText("dungeonEnterPayInfo"), {2}));
    EXPECT_EQ(player()->getToken(), 1);
    EXPECT_NE(GameDungeon::shareInstance()->dungeonState, GameDungeon::stateEntered);
    EXPECT_TRUE(GameDungeon::shareInstance()->vsMonster.empty());
    EXPECT_NE(screen<MallController>(), nullptr) << describeScreen();
}

// The server's list grows past the reply bound: the reply is stopped as it arrives and the list
// screen says that it could not be loaded.
TEST_F(EndlessDungeonJourneyTest, ADungeonListPastTheReplyBoundIsReportedAsNotLoaded)
{
    auto& server = useGameServer();
    Json listed = serveDungeon(server);
    listed["dungeon_lan"] = Json{{"DungeonName_en", "Crypt of Ash"}, {"DungeonDesc_en", std::string(64 * 1024, 'x')}}.dump();
    listDungeon(server, listed);
    startStrongPlayer();
    platform::Settings::shared().setOverride("net.maxReplyBytes", 32 * 1024);  // the start resets the settings
    openTab(BottomBarView::TabDungeon);
    answerSure(localText("dungeonNetErrorInfo"));
    EXPECT_EQ(find<DungeonListItem>(), nullptr) << describeScreen();
}

// The dungeon's archive trickles in past the download deadline: the load band says that the
// server cannot be reached, and its close button leads back to the list, with no archive kept.
TEST_F(EndlessDungeonJourneyTest, ADungeonDownloadPastItsDeadlineShowsTheLoadError)
{
    auto& server = useGameServer();
    listDungeon(server, serveDungeon(server));
    server.trickleFile("/GD/d7.zip", std::string(4096, 'x'), 100);
    startStrongPlayer();
    platform::Settings::shared().setOverride("net.downloadDeadlineMs", 1000);
    openTab(BottomBarView::TabDungeon);
    auto row = freeRow();
    ASSERT_NE(row, nullptr);
    tap(row->callButton());
    answerSure(localText("dungeonFreeEnterInfo"));

    std::shared_ptr<DungeonLoadView> band;
    ASSERT_TRUE(playUntilAnswered([&] {
        band = find<DungeonLoadView>();
        return band && !band->closeButton()->isHidden();
    })) << describeScreen();
    EXPECT_TRUE(showsText(localText("dungeonNetError"))) << describeScreen();
    expectLooksRight("the load error");
    tap(band->closeButton());
    play(500);
    EXPECT_EQ(find<DungeonLoadView>(), nullptr);
    EXPECT_EQ(find<DungeonVsView>(), nullptr);
    EXPECT_NE(screen<DungeonListController>(), nullptr) << describeScreen();
    const auto archive = row->item()->getDataFileName();
    ASSERT_TRUE(archive);
    EXPECT_FALSE(std::filesystem::exists(*archive));
    EXPECT_FALSE(std::filesystem::exists(*archive + ".download"));
}

// While the dungeon's archive comes in, the load band's caption and tip read over the dungeon list's
// backdrop, which is all the band leaves of the screen.
TEST_F(EndlessDungeonJourneyTest, TheLoadBandReadsOverTheDungeonListWhileTheArchiveComesIn)
{
    auto& server = useGameServer();
    listDungeon(server, serveDungeon(server));
    server.trickleFile("/GD/d7.zip", std::string(4096, 'x'), 100);
    startStrongPlayer();
    openTab(BottomBarView::TabDungeon);
    auto row = freeRow();
    ASSERT_NE(row, nullptr);
    tap(row->callButton());
    answerSure(localText("dungeonFreeEnterInfo"));
    ASSERT_TRUE(playUntilAnswered([&] { return find<DungeonLoadView>() != nullptr; })) << describeScreen();
    play(600);
    ASSERT_TRUE(showsText(localText("dungeonNetInfo"))) << describeScreen();
    EXPECT_TRUE(ScreenLook(app->window()).problems().empty()) << ::testing::PrintToString(ScreenLook(app->window()).problems());
}

// Of two offers, one without a price (a negative one): the other's price is borrowed in full.
TEST_F(EndlessDungeonJourneyTest, AnOfferWithoutAPriceNeverLowersWhatTheOthersCost)
{
    auto& server = useGameServer();
    listDungeon(server, serveDungeon(server, Json::array({{{"monsterId", 2}, {"monsterLevel", 2}, {"star", 1}, {"source", 2}, {"reqToken", -5}},
                                                          {{"monsterId", 3}, {"monsterLevel", 2}, {"star", 1}, {"source", 2}, {"reqToken", 3}}})));
    server.setResult("UPDATEDUNGEONTIME", {{"time", 1767225600}});
    startStrongPlayer([](GameData& data) { data.setToken(2); });
    ASSERT_NE(openVersusForFree(), nullptr);
    auto offers = findAll<DungeonCardView>();
    ASSERT_EQ(offers.size(), 2u) << describeScreen();
    for (const auto& offer : offers) tap(offer);
    tapButton(localText("btnSureText"));
    // Three crystals are borrowed and two owned: the mall is offered and nothing is entered.
    auto mall = message(localText("navigateMarket"));
    ASSERT_NE(mall, nullptr) << describeScreen();
    tap(mall->cancelButton());
    play(500);
    EXPECT_EQ(player()->getToken(), 2);
    EXPECT_NE(GameDungeon::shareInstance()->dungeonState, GameDungeon::stateEntered);
}

}  // namespace

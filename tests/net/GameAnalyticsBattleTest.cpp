/*
 * Checks the analytics records made for battles and for spending on slots, potions and early
 * finishes. The fixture reads the ordered list of records from the platform AnalyticsService.
 * Stubs on BHPlayerLink fix values the wrapper asks for, and the last test plugs in the real
 * player link so that GameData's own calls produce the records.
 */
#include "net/GameAnalytics.h"

#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/player/PlayerServerLink.h"
#include "net/BHPlayerLink.h"
#include "platform/services/AnalyticsService.h"
#include "support/BrinholdTest.h"

namespace {

class GameAnalyticsBattleTest : public BrinholdTest {
protected:
    // Records accumulate in call order, so each test compares the whole list.
    const std::vector<Json>& events() { return platform::AnalyticsService::shared().events(); }
    std::shared_ptr<GameAnalytics> reports() { return GameAnalytics::shareInstance(); }
};

TEST_F(GameAnalyticsBattleTest, BattlesAreRecordedAsLevelsNamedByTowerAndFloorIndex)
{
    auto floor = GameInfo::shareInstance()->getGameFloor(1);
    ASSERT_NE(floor, nullptr);
    // The level identifier is the tower id and floor index joined by an underscore.
    const std::string level = std::to_string(floor->towerId) + "_" + std::to_string(floor->floorIndex);
    const std::string name = std::to_string(floor->towerId) + "楼" + std::to_string(floor->floorIndex) + "层";
    // With the player's floor stubbed to 2, the battle on floor 1 is reported with isLastFloor
    // "0".
    BHPlayerLink::shared().floorId = [] { return 2; };

    reports()->startBattleGameFloor(1);
    // A lost battle gives a levelFail first, then a battleFloor event whose numbers (potions 2,
    // deaths 1, rounds 7) are sent as strings.
    reports()->battleFloor(1, false, 2, 1, 7);
    reports()->battleLottery(1);
    // exitBattle with 3 crystals adds a crystal use of 3 at price 1 after its exit and fail
    // records; with 0, below, no use record is made.
    reports()->exitBattle(1, 3);
    reports()->exitBattle(1, 0);
    const std::vector<Json> expected = {
        {{"kind", "levelStart"}, {"level", level}},
        {{"kind", "levelFail"}, {"level", level}},
        {{"kind", "event"},
         {"name", "battleFloor"},
         {"attributes",
          {{"floorName", name}, {"result", "失败"}, {"usePotion", "2"}, {"deadCount", "1"}, {"round", "7"}, {"isLastFloor", "0"}}}},
        {{"kind", "event"}, {"name", "battleLottery"}, {"label", name}},
        {{"kind", "event"}, {"name", "battleExit"}, {"label", name}},
        {{"kind", "levelFail"}, {"level", level}},
        {{"kind", "use"}, {"item", "crystal"}, {"amount", 3}, {"price", 1}},
        {{"kind", "event"}, {"name", "battleExit"}, {"label", name}},
        {{"kind", "levelFail"}, {"level", level}},
    };
    EXPECT_EQ(events(), expected);
}

TEST_F(GameAnalyticsBattleTest, SpendingOnSlotsAndEarlyFinishesNamesWhatWasBought)
{
    // The slot count is stubbed so the unlockSlot label is "3".
    BHPlayerLink::shared().slotCount = [] { return 3; };
    auto monster = GameInfo::shareInstance()->getGameMonster(1);
    ASSERT_NE(monster, nullptr);
    reports()->unlockSlot(50);
    // A jump costing 0 crystals gives only the event, labelled by monster id and name, with no use
    // record.
    reports()->jumpMonsterUpdate(1, 0);
    const std::vector<Json> expected = {
        {{"kind", "event"}, {"name", "unlockSlot"}, {"label", "3"}},
        {{"kind", "use"}, {"item", "crystal"}, {"amount", 50}, {"price", 1}},
        {{"kind", "event"}, {"name", "jumpMonsterUpdate"}, {"label", "1_" + monster->getMonsterName()}},
    };
    EXPECT_EQ(events(), expected);
}

TEST_F(GameAnalyticsBattleTest, ThePlayersSpendingIsReportedWhereItHappens)
{
    // The real player link routes GameData's changes to the analytics wrapper.
    BHPlayerLink::plug(PlayerServerLink::link());
    auto player = GameData::shareInstance();
    // Setting tokens and potions records nothing; only the unlock and the potion use appear.
    player->setToken(100);
    player->unlockGameSlot(50);
    player->setPotion(1);
    player->slotLists[0]->monsterId = 1;
    GameData::extendInstance()->addPotion(player->slotLists[0]);
    // The unlock label is the slot count after the unlock, and the potion use is recorded at price
    // 0.
    const std::vector<Json> expected = {
        {{"kind", "event"}, {"name", "unlockSlot"}, {"label", std::to_string(player->slotLists.size())}},
        {{"kind", "use"}, {"item", "crystal"}, {"amount", 50}, {"price", 1}},
        {{"kind", "use"}, {"item", "potion"}, {"amount", 1}, {"price", 0}},
    };
    EXPECT_EQ(events(), expected);
}

}  // namespace

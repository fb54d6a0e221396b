/*
 * Checks that a PlayerBattleWorld installed as the shared BattleWorld turns battle outcomes into
 * changes on the shared GameData player: experience, tower progress, win counts, crystals, met
 * monster cards, analytics events, capped credits and potion use. SetUp installs the world and
 * plugs the player server link before any fight, then puts the player on normal tower 1, floor 1,
 * as a player who is no longer new. TearDown clears the shared world. fightFirstFloor runs a
 * three-slot team against floor 1 of tower 1 through BattleDriver and keeps the floor and reward
 * for the assertions. restart waits for pending saves, so the reload sees what was written.
 */
#include "../battle/BattleTestSupport.h"

#include "model/GameSaveWriter.h"
#include "model/battle/BattleDriver.h"
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/player/PlayerServerLink.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/services/AnalyticsService.h"

#include <limits>

namespace {

class PlayerBattleWorldTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // The world is installed before any driver runs, so the driver's outcomes reach GameData
        // through it. TearDown sets it back to null so no later test sees this player's world.
        BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
        BHPlayerLink::plug(PlayerServerLink::link());
        player = GameData::shareInstance();
        // A new player's save is skipped (see SavesOnlyOnceThePlayerIsNoLongerNew), so isNewer
        // must be 0 or the reload in the first test would find nothing.
        player->isNewer = 0;
        player->setTowerId(1);
        player->setFloorId(1);
        // selectFloorId equal to the floor reached makes the fight happen on the player's
        // frontier, which the analytics summary reports as isLastFloor.
        player->selectFloorId = 1;
        player->towerType = 0;
    }
    void TearDown() override
    {
        BattleWorld::setShared(nullptr);
        BrinholdTest::TearDown();
    }
    // A new start of the game on the same data folder: what was saved is loaded again.
    std::shared_ptr<GameData> restart()
    {
        // The save writer must go idle first. Dropping the instances while a write is pending
        // could reload older data.
        GameSaveWriter::shareInstance()->waitUntilIdle();
        restartKeepingData();
        return GameData::shareInstance();
    }
    BattleDriver::Result fightFirstFloor()
    {
        MonsterItemArray slots{BattleTest::makeSlot(1, 0, 0), BattleTest::makeSlot(2, 0, 1), BattleTest::makeSlot(3, 0, 2)};
        floor = GameInfo::shareInstance()->getGameFloor(1, 0);
        BattleDriver driver(GameInfo::shareInstance()->getGameTower(1), floor, slots);
        auto result = driver.run({20}, 30);
        // finish() follows run(); the reward it returns is kept so the crystal credit can be
        // compared against rewCrystal.
        reward = driver.finish();
        return result;
    }

    std::shared_ptr<GameData> player;
    std::shared_ptr<GameFloor> floor;
    std::shared_ptr<BattleReward> reward;
};

TEST_F(PlayerBattleWorldTest, AWonFloorCreditsThePlayerPassesTheFloorAndIsSaved)
{
    const int32_t expBefore = player->getExp();
    const int32_t levelBefore = player->getLevel();
    const int32_t tokenBefore = player->getToken();
    ASSERT_EQ(fightFirstFloor(), BattleDriver::Result::Won);

    // Either value may show the gain, because a level-up can leave exp below its old value while
    // the level rises.
    EXPECT_TRUE(player->getExp() > expBefore || player->getLevel() > levelBefore);
    EXPECT_EQ(player->normalTowerCount, 1);
    EXPECT_GT(player->getFloorId(), 1);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("WinCount"), 1);
    // A negative rewCrystal credits nothing, hence the max with 0.
    EXPECT_EQ(player->getToken(), tokenBefore + std::max(reward->rewCrystal, 0));
    auto card = player->getMonsterCard(floor->monsterId);
    if (floor->isNew) {  // the floor's monster is met, if not already collected
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->MonsterCardState, MonsterCard::stateListed);
    }

    const int32_t floorAfter = player->getFloorId();
    const int32_t expAfter = player->getExp();
    // The save is made explicitly and then reloaded by restart, which shows the tower count, floor
    // and exp survive a new start.
    GameData::extendInstance()->saveGameData();
    auto loaded = restart();
    EXPECT_EQ(loaded->normalTowerCount, 1);
    EXPECT_EQ(loaded->getFloorId(), floorAfter);
    EXPECT_EQ(loaded->getExp(), expAfter);
}

TEST_F(PlayerBattleWorldTest, ABattleIsReportedToAnalytics)
{
    ASSERT_EQ(fightFirstFloor(), BattleDriver::Result::Won);
    // The level key is "towerId_floorIndex"; for example tower 1 and floor index 1 give "1_1".
    const std::string level = std::to_string(floor->towerId) + "_" + std::to_string(floor->floorIndex);
    bool started = false, finished = false, summary = false;
    for (const auto& entry : platform::AnalyticsService::shared().events()) {
        // The `|=` accumulates over all events, so one matching start entry anywhere in the log is
        // enough.
        started |= entry.value("kind", "") == "levelStart" && entry.value("level", "") == level;
        finished |= entry.value("kind", "") == "levelFinish" && entry.value("level", "") == level;
        if (entry.value("name", "") == "battleFloor") {
            summary = true;
            EXPECT_EQ(entry["attributes"]["result"], "胜利");
            EXPECT_EQ(entry["attributes"]["isLastFloor"], "1");  // fought on the player's frontier
        }
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(summary);
}

TEST_F(PlayerBattleWorldTest, CreditsAddToTheBalancesWithoutWrapping)
{
    // This is a local world, not the shared one, yet it still credits the shared GameData player.
    PlayerBattleWorld world;
    player->setToken(std::numeric_limits<int32_t>::max() - 1);
    // max − 1 plus 5 stops at int32 max instead of wrapping to a negative balance.
    world.addToken(5);
    EXPECT_EQ(player->getToken(), std::numeric_limits<int32_t>::max());
    world.addEnergy(3, 7);
    world.addEnergy(6, 7);  // no such element: nothing
    EXPECT_EQ(player->getEnergy3(), 7);
    // Each call returns the battle counts. Type 9 adds nothing, so the vector still holds only the
    // single count made for type 3.
    EXPECT_EQ(world.countTowerBattle(3), (std::vector<int32_t>{0, 0, 0, 1}));
    EXPECT_EQ(world.countTowerBattle(9), (std::vector<int32_t>{0, 0, 0, 1}));
}

TEST_F(PlayerBattleWorldTest, PotionsDrunkInABattleComeFromThePlayer)
{
    PlayerBattleWorld world;
    auto slot = BattleTest::makeSlot(1, 0, 0);
    // HP 1 leaves room for any heal to show.
    slot->setCurrentHp(1);
    player->setPotion(0);
    player->setPotion2(0);
    // With no potions, both uses fail and the slot keeps its HP of 1.
    EXPECT_FALSE(world.useHealPotion(slot));
    EXPECT_FALSE(world.useGroupPotion({slot}));
    EXPECT_EQ(slot->getBattleCurrentHp(), 1);

    player->setPotion(1);
    player->setPotion2(1);
    EXPECT_TRUE(world.useHealPotion(slot));
    EXPECT_EQ(player->getPotion(), 0);
    const int32_t healedOnce = slot->getBattleCurrentHp();
    EXPECT_GT(healedOnce, 1);
    // A null entry in the group does not stop the call: it succeeds and spends the one group
    // potion.
    EXPECT_TRUE(world.useGroupPotion({slot, nullptr}));
    EXPECT_EQ(player->getPotion2(), 0);

    player->setPotion3(1);
    EXPECT_EQ(world.getPotion3(), 1);
    // The second spend finds a stock of zero and takes nothing.
    world.spendInvinciblePotion();
    world.spendInvinciblePotion();  // never below zero
    EXPECT_EQ(player->getPotion3(), 0);
}

}  // namespace

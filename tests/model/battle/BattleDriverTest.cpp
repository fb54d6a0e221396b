/*
 * Drives whole battles through BattleDriver and checks their outcome and bookkeeping. The cases
 * are a first-floor win with the starter monsters and what it records in the test world, identical
 * replays under a seeded random, and a loss that credits nothing. A final sweep makes every floor
 * of the tower and nightmare lists end within a round cap against the strongest monsters in the
 * data.
 */
#include "BattleTestSupport.h"

#include <algorithm>

#include "model/battle/BattleData.h"
#include "model/battle/BattleDriver.h"
#include "model/battle/BattleReward.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/MonsterList.h"
#include "model/static/TowerList.h"
#include "platform/foundation/SeededRandom.h"

namespace {
using Result = BattleDriver::Result;

// Copies the slots into the array type the driver takes.
MonsterItemArray team(std::initializer_list<std::shared_ptr<SlotInfo>> slots) { return MonsterItemArray(slots.begin(), slots.end()); }

// HP of both sides after every round: the whole course of a battle.
std::vector<int32_t> trace(BattleDriver& driver, const MonsterItemArray& slots, int32_t score, int32_t rounds)
{
    std::vector<int32_t> course;
    // Stops once the battle is decided, so the trace length also shows when it ended.
    for (int32_t round = 0; round < rounds && driver.result() == Result::Running; ++round) {
        driver.playRound(score);
        // Each round records the main floor's HP first, then each slot's HP in order.
        course.push_back(driver.mainFloor()->getBattleCurrentHp());
        for (const auto& slot : slots)
            course.push_back(slot->getBattleCurrentHp());
    }
    return course;
}

// The strongest monsters of the data at their last level: the team of the sweep.
MonsterItemArray strongTeam()
{
    std::vector<std::pair<int64_t, int32_t>> strength;
    const auto info = GameInfo::shareInstance();
    for (const auto& monster : info->getMonsterList()->monsters) {
        const auto row = monster->getLevel(2);
        // Only monsters with a level-2 row and an id below 2000 are candidates.
        if (row && monster->monsterId < 2000)
            strength.push_back({static_cast<int64_t>(row->hp) * row->attack, monster->monsterId});
    }
    // The reverse sort orders by hp × attack descending, with ties going to the higher id. The
    // product is widened to 64 bits before multiplying.
    std::sort(strength.rbegin(), strength.rend());
    MonsterItemArray slots;
    // Takes at most four slots, fewer if the data has fewer candidates.
    for (int32_t index = 0; index < 4 && index < static_cast<int32_t>(strength.size()); ++index)
        slots.push_back(BattleTest::makeSlot(strength[index].second, 2, index));
    return slots;
}
}  // namespace

class BattleDriverTest : public BattleTest {};

TEST_F(BattleDriverTest, FirstFloorOfTheFirstTowerIsWonWithTheStarterMonsters)
{
    const auto floor = GameInfo::shareInstance()->getGameFloor(1, 0);
    ASSERT_NE(floor, nullptr);
    const auto slots = team({makeSlot(1, 0, 0), makeSlot(2, 0, 1), makeSlot(3, 0, 2)});
    BattleDriver driver(GameInfo::shareInstance()->getGameTower(1), floor, slots);
    // A win increments WinCount, credits the floor's exp and passes one floor. It also uploads a
    // single record with tower_id 1 and normal_count 1.
    EXPECT_EQ(driver.run({20}, 30), Result::Won);
    EXPECT_EQ(world->counters["WinCount"], 1);
    EXPECT_EQ(world->credits["exp"], floor->floorExp);
    EXPECT_EQ(world->passedFloors, 1);
    ASSERT_EQ(world->uploads.size(), 1u);
    EXPECT_EQ(world->uploads[0]["tower_id"], 1);
    EXPECT_EQ(world->uploads[0]["normal_count"], 1);
}

TEST_F(BattleDriverTest, ASeededBattleReplaysIdentically)
{
    const auto play = [&] {
        // The seed and the slots are set up inside the lambda, so both runs start from the same
        // random state and fresh units.
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(42));
        const auto floor = GameInfo::shareInstance()->getGameFloor(20, 0);
        const auto slots = team({makeSlot(1, 1, 0), makeSlot(2, 1, 1), makeSlot(3, 1, 2)});
        BattleDriver driver(GameInfo::shareInstance()->getGameTower(1), floor, slots);
        return trace(driver, slots, 7, 60);
    };
    const auto first = play();
    EXPECT_GT(first.size(), 4u);
    // The whole HP course, more than one round long, must match between the two runs.
    EXPECT_EQ(first, play());
}

TEST_F(BattleDriverTest, ALostBattleCreditsNothingButIsCounted)
{
    const auto floor = makeFloor(100000, 5000);
    const auto slots = team({makeSlot(1, 0, 0)});
    BattleDriver driver(GameInfo::shareInstance()->getGameTower(1), floor, slots);
    // The oversized floor beats the single slot within 50 rounds. finish still returns a reward,
    // marked lost with no card (-1). Only the upload is recorded: no win, credits or passed floor.
    EXPECT_EQ(driver.run({0}, 50), Result::Lost);
    const auto reward = driver.finish();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->isWin);
    EXPECT_EQ(reward->rewMonsterCard, -1);
    EXPECT_EQ(world->counters["WinCount"], 0);
    EXPECT_TRUE(world->credits.empty());
    EXPECT_EQ(world->uploads.size(), 1u);
    EXPECT_EQ(world->passedFloors, 0);
}

TEST_F(BattleDriverTest, EveryFloorOfEveryShippedTowerEndsWithinBoundedRounds)
{
    const auto info = GameInfo::shareInstance();
    int32_t fought = 0;
    for (const auto& list : {info->getTowerList(), info->getNightmareList()}) {
        ASSERT_NE(list, nullptr);
        for (const auto& tower : list->towers)
            for (const auto& floor : tower->floors) {
                // A fresh team per floor keeps damage from the previous floor from carrying over.
                const auto slots = strongTeam();
                BattleDriver driver(tower, floor, slots);
                const auto result = driver.run({20}, 100);
                EXPECT_NE(result, Result::Running) << "tower " << tower->towerId << " type " << tower->towerType
                                                   << " floor " << floor->floorId;
                ++fought;
            }
    }
    // Guards that the sweep really covers more than 100 floors.
    EXPECT_GT(fought, 100);
}

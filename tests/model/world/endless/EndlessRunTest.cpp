/*
 * Plays real endless battles through BattleDriver against the world content. SetUp loads the
 * outside content, installs a PlayerBattleWorld as the shared BattleWorld that battles talk to,
 * and gives the player one endless key. The tests climb the generated tower floor by floor,
 * compare one first round with and without a combo, and check that an ordinary tower leaves the
 * combo untouched.
 */
#include "model/battle/BattleData.h"
#include "model/battle/BattleDriver.h"
#include "model/battle/BattleReward.h"
#include "model/battle/BattleRound.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/static/MonsterList.h"
#include "model/world/WorldContent.h"
#include "model/world/endless/GameEndless.h"
#include "platform/foundation/SeededRandom.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class EndlessRunTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        GameInfo::shareInstance()->setOutsideContent(WorldContent::outsideContent());
        BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
        gameData = GameData::shareInstance();
        endless = GameEndless::shareInstance();
        // One key is enough, because enterEndless(0, 0) takes exactly one.
        gameData->setEndlessKey(1);
    }
    void TearDown() override
    {
        // Clears the shared battle world so the next test does not inherit this test's player.
        BattleWorld::setShared(nullptr);
        BrinholdTest::TearDown();
    }
    // The four strongest monsters of the data at their last level, at full HP.
    static MonsterItemArray strongTeam()
    {
        // Ranks monsters with ids below 2000 that have a level-2 row by hp times attack, computed
        // in 64 bits so the product cannot overflow 32. Sorting through reverse iterators gives
        // descending order, with ties going to the higher id. The data must hold at least four
        // such monsters, since indexes 0 to 3 are read.
        std::vector<std::pair<int64_t, int32_t>> strength;
        for (const auto& monster : GameInfo::shareInstance()->getMonsterList()->monsters)
            if (auto row = monster->getLevel(2); row && monster->monsterId < 2000)
                strength.push_back({int64_t(row->hp) * row->attack, monster->monsterId});
        std::sort(strength.rbegin(), strength.rend());
        MonsterItemArray team;
        for (int32_t index = 0; index < 4; ++index) {
            auto slot = SlotInfo::create();
            slot->slotIndex = index;
            slot->monsterId = strength[size_t(index)].second;
            slot->monsterLevel = 2;
            slot->resetHpAndAttack();
            slot->prepareForBattle();
            team.push_back(slot);
        }
        return team;
    }
    // The battle screen's way into the current floor.
    std::shared_ptr<GameFloor> nextFloor()
    {
        // The floor is then looked up through GameData's selectFloorId, which battleNextFloor is
        // expected to have set.
        endless->battleNextFloor(endless->floorId, 0);
        return GameInfo::shareInstance()->getGameFloor(gameData->selectFloorId);
    }

    std::shared_ptr<GameData> gameData;
    std::shared_ptr<GameEndless> endless;
};

TEST_F(EndlessRunTest, AStrongTeamClimbsOverTheSpecialFloors)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    std::vector<int32_t> fought;
    // Runs at most 40 battles and stops as soon as the run stands past 100070, the last special
    // floor checked below.
    for (int battle = 0; battle < 40 && endless->floorId <= 100070; ++battle) {
        auto floor = nextFloor();
        ASSERT_TRUE(floor);
        EXPECT_EQ(gameData->towerType, 2);
        EXPECT_TRUE(floor->checkHaveSkill(38));  // endless floors rage as the rounds go on
        fought.push_back(floor->floorId);
        BattleDriver driver(endless->endlessTower, floor, strongTeam());
        // The battle must finish within the limit. A loss ends the run through battleEndFloor and
        // breaks out of the loop, which then fails the check that the run got past 100070.
        const auto result = driver.run({20}, 60);
        ASSERT_NE(result, BattleDriver::Result::Running) << floor->floorId;
        if (result == BattleDriver::Result::Lost) {
            EXPECT_TRUE(endless->battleEndFloor(false, floor->floorId));
            break;
        }
        // The check is greater rather than one more, because a win can jump several floors.
        EXPECT_GT(endless->floorId, floor->floorId);
    }
    EXPECT_GT(endless->floorId, 100070);
    const std::pair<int32_t, int32_t> specials[] = {{100030, 4001}, {100040, 45}, {100050, 60}, {100060, 63}, {100070, 87}};
    for (auto [floorId, monsterId] : specials) {
        // Each special floor had to be fought, not jumped over, and carries its fixed monster.
        EXPECT_NE(std::find(fought.begin(), fought.end(), floorId), fought.end()) << floorId;
        EXPECT_EQ(GameInfo::shareInstance()->getGameFloor(floorId)->monsterId, monsterId);
    }
    // The must-card floor put its monster into the endless box.
    EXPECT_TRUE(gameData->getMonsterBox(MonsterBox::dungeonBoxId)->getMonsterCard(4001));
    // maxFloorId follows the last floor won, and the tower keeps being extended so that at least
    // 30 floors lie ahead of the current one.
    EXPECT_EQ(endless->maxFloorId, fought.back());
    EXPECT_GT(endless->maxCombo, 0);
    EXPECT_GE(endless->endlessTower->floors.back()->floorId, endless->floorId + 30);
}

TEST_F(EndlessRunTest, EachEndlessRoundAttacksWithTheComboBonus)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    auto floor = nextFloor();
    // The same first round, once without a combo and once with a bonus of 100 percent.
    int64_t damage[2] = {0, 0};
    for (int withCombo = 0; withCombo < 2; ++withCombo) {
        // With a count of 5 and a value of 100, the round's extra attack percent comes out at 105;
        // with both at zero it is 0. Playing the round also adds one to the count.
        endless->comboCount = withCombo ? 5 : 0;
        endless->comboValue = withCombo ? 100 : 0;
        // Reseeding with the same seed before each pass makes both passes draw alike, so the
        // damage differs only by the bonus.
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(7));
        BattleDriver driver(endless->endlessTower, floor, strongTeam());
        driver.playRound(20);
        const auto& round = driver.battleData()->battleRounds.back();
        EXPECT_EQ(round->extAddAttackPercent, withCombo ? 105 : 0);
        EXPECT_EQ(endless->comboCount, withCombo ? 6 : 1);
        // Only hits count: empty entries and missed attacks add nothing to the total.
        for (const auto& attack : round->userAttacks)
            if (attack && !attack->isMiss)
                for (int32_t value : attack->attackValues)
                    damage[withCombo] += value;
    }
    EXPECT_GT(damage[1], damage[0]);
}

TEST_F(EndlessRunTest, OtherTowersLeaveTheComboAlone)
{
    endless->comboCount = 5;
    endless->comboValue = 40;
    // Tower 1 is an ordinary tower, so its first round gets no bonus and the combo set above stays
    // as it was.
    auto tower = GameInfo::shareInstance()->getGameTower(1);
    BattleDriver driver(tower, tower->floors.front(), strongTeam());
    driver.playRound(20);
    EXPECT_EQ(driver.battleData()->battleRounds.back()->extAddAttackPercent, 0);
    EXPECT_EQ(endless->comboCount, 5);
    EXPECT_EQ(endless->comboValue, 40);
}

}  // namespace

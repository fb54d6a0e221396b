/*
 * Tests for BattleReward's draw, crediting and clearing, and for the rewards BattleData generates
 * and deals into the recording world. battleOn builds battle data for a floor from that floor's
 * tower in the static data, with one level-0 slot of monster 1. Several tests drive the draws
 * through scripted random values, or point the floor lookup at a tower built in the test.
 */
#include "BattleTestSupport.h"

#include "model/battle/BattleData.h"
#include "model/battle/BattleDriver.h"
#include "model/battle/BattleReward.h"
#include "model/monster/SlotInfo.h"
#include "model/static/FloorReward.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "platform/foundation/ScriptedRandom.h"

class BattleRewardTest : public BattleTest {
protected:
    std::shared_ptr<BattleData> battleOn(std::shared_ptr<GameFloor> floor)
    {
        const auto tower = GameInfo::shareInstance()->getGameTower(floor->towerId);
        return BattleData::initWithData(tower, floor, {makeSlot(1, 0)}, nullptr, {nullptr});
    }
};

TEST_F(BattleRewardTest, TheDrawTriesItemsInOrderAndFallsBackToTheLast)
{
    BattleReward reward;
    // An empty list draws nothing.
    EXPECT_FALSE(reward.getRewardItem().has_value());
    // Items are (type, value, rate). A lone item with rate 0 is still returned because the last
    // item is the fallback, while a rate of 1.0 wins as soon as it is tried.
    reward.rewardItems = {{3, 1, 0.0f}};
    EXPECT_EQ(reward.getRewardItem()->RewardItemType, 3);
    reward.rewardItems = {{2, 5, 1.0f}, {3, 1, 0.0f}};
    EXPECT_EQ(reward.getRewardItem()->RewardItemType, 2);
    reward.rewardItems = {{2, 5, 0.0f}, {13, 4, 0.0f}, {1, 9, 0.0f}};
    EXPECT_EQ(reward.getRewardItem()->RewardItemValue, 9);
}

TEST_F(BattleRewardTest, AWonItemIsWrittenByItsKind)
{
    BattleReward reward;
    struct Case { int32_t type, value; const int32_t* field; };
    // Each case points at the field that must receive the value for that kind: 1 chip, 2 crystal,
    // 16 key, 17 soul, 10 third energy, 13 dust.
    for (const auto& c : std::vector<Case>{{1, 7, &reward.rewChip}, {2, 3, &reward.rewCrystal}, {16, 2, &reward.rewKey},
                                           {17, 4, &reward.rewSoul}, {10, 6, &reward.rewEnergy3}, {13, 5, &reward.rewDust}}) {
        BattleReward::doGotItem({c.type, c.value, 1.0f}, reward);
        EXPECT_EQ(*c.field, c.value) << c.type;
    }
    // A card of a monster no box holds keeps its monster.
    BattleReward::doGotItem({6, 42, 1.0f}, reward);
    EXPECT_EQ(reward.rewMonsterCard, 42);
    // An unknown kind writes nothing, so crystal keeps the 3 from the loop.
    BattleReward::doGotItem({99, 1, 1.0f}, reward);
    EXPECT_EQ(reward.rewCrystal, 3);
}

TEST_F(BattleRewardTest, ClearingKeepsExperienceAndTheListAndPowersNeedAnEnergy)
{
    BattleReward reward;
    reward.rewExp = 20;
    reward.rewCrystal = 5;
    reward.rewEnergy3 = 4;
    reward.rewardItems = {{1, 1, 1.0f}};
    // The powers are five entries with the third energy at index 2. After clearing there is no
    // energy, so there are no powers at all.
    EXPECT_EQ(reward.rewPowers(), (std::vector<int32_t>{0, 0, 4, 0, 0}));
    // Clearing zeroes the won amounts and sets the card back to -1, but leaves rewExp and
    // rewardItems.
    reward.clearReward();
    EXPECT_EQ(reward.rewExp, 20);
    EXPECT_EQ(reward.rewardItems.size(), 1u);
    EXPECT_EQ(reward.rewCrystal, 0);
    EXPECT_EQ(reward.rewMonsterCard, -1);
    EXPECT_FALSE(reward.rewPowers().has_value());
}

TEST_F(BattleRewardTest, ARuneOfRarityZeroIsNeverDrawn)
{
    auto source = std::make_shared<platform::ScriptedRandom>(std::vector<uint32_t>{0});
    platform::RandomSource::setShared(source);
    EXPECT_EQ(BattleReward::genRewardRune(0, 1.0f), nullptr);
    // No draw was taken, so rarity 0 is turned away before the random source is touched.
    EXPECT_EQ(source->drawCount(), 0u);
}

TEST_F(BattleRewardTest, ADungeonFloorWhoseRowsCannotBeWonGivesOnlyExperience)
{
    auto floor = makeFloor(100, 10);
    // Id 99999 is absent from the static data. With both rows at rate 0, only the floor's 12
    // experience is credited.
    floor->floorId = 99999;
    floor->floorExp = 12;
    auto row = FloorReward::create();
    row->rewardType = 2;
    row->rewardValue = 5;
    row->rewardRate = 0;
    floor->rewards = {row, row};
    world->type = 1;
    BattleReward reward;
    reward.world = world;
    // The floor is looked up by id: give the lookup this floor through the outside content.
    auto tower = GameTower::create();
    tower->towerId = 1;
    tower->towerType = 1;
    tower->floors = {floor};
    // The lambda captures the tower by value, so the lookup keeps it alive.
    GameInfo::shareInstance()->setOutsideContent({nullptr, [tower] { return std::vector<std::shared_ptr<GameTower>>{tower}; }, nullptr});
    reward.doFloorReward(99999);
    EXPECT_EQ(reward.rewExp, 12);
    EXPECT_EQ(reward.rewCrystal, 0);
}

TEST_F(BattleRewardTest, ARepeatedDealingCreditsTheExperienceOnce)
{
    const auto floor = GameInfo::shareInstance()->getGameFloor(1, 0);
    const auto data = battleOn(floor);
    auto reward = data->genBattleReward(true);
    reward->rewCrystal = 2;
    data->dealBattleReward(*reward, false, true);
    // Clearing keeps rewExp, so the second dealing still carries the experience. Across both
    // dealings it is credited once, while the tokens add up to 2 + 3 = 5.
    reward->clearReward();
    reward->rewCrystal = 3;
    data->dealBattleReward(*reward, true, true);
    EXPECT_EQ(world->credits["exp"], floor->floorExp);
    EXPECT_EQ(world->credits["token"], 5);
    EXPECT_EQ(world->counters["WinCount"], 1);
    EXPECT_EQ(world->passedFloors, 1);
}

TEST_F(BattleRewardTest, AReplayOfALowerFloorGivesAFifthOfTheExperience)
{
    const auto floor = GameInfo::shareInstance()->getGameFloor(1, 0);
    world->floorId = 5;
    world->selectedFloorId = 1;
    const auto reward = battleOn(floor)->genWinBattleReward();
    // Frontier 5 with floor 1 selected is a replay. The experience is floorExp divided by the
    // configured repeat rate, truncated to an int.
    EXPECT_EQ(reward->rewExp, static_cast<int32_t>(floor->floorExp / GameInfo::configInstance()->repeatExpRate));
}

TEST_F(BattleRewardTest, DropCountShrinksForFloorsFarBelowTheFrontier)
{
    const auto floor = GameInfo::shareInstance()->getGameFloor(1, 0);
    const auto data = battleOn(floor);
    const auto monster = GameInfo::shareInstance()->getGameMonster(1);
    // The expected counts below depend on this rarity.
    ASSERT_EQ(monster->rarity, 1);
    world->floorId = 41;
    // Forty floors below the frontier gives a fixed 2. Ten floors below gives 5 plus the raw draw,
    // as the draws 0 and 10 show.
    EXPECT_EQ(data->getCrystalCount(monster.get(), 0), 2);
    world->floorId = 11;
    for (const uint32_t draw : {0u, 10u}) {
        script({draw});
        EXPECT_EQ(data->getCrystalCount(monster.get(), 0), 5 + static_cast<int32_t>(draw));
    }
}

TEST_F(BattleRewardTest, AFloorWithRewardRowsOffersExactlyThoseRows)
{
    auto floor = GameInfo::shareInstance()->getGameFloor(1, 0);
    auto row = FloorReward::create();
    row->rewardType = 13;
    row->rewardValue = 3;
    row->rewardRate = 0.5f;
    // The row goes onto the floor that GameInfo hands out, and genRewardItems finds it again
    // through floorId 1.
    floor->rewards = {row};
    BattleReward reward;
    reward.world = world;
    reward.floorId = 1;
    reward.isDouble = true;
    reward.genRewardItems();
    // Even with isDouble set, the list holds only the floor's own row.
    ASSERT_EQ(reward.rewardItems.size(), 1u);
    EXPECT_EQ(reward.rewardItems[0].RewardItemValue, 3);
}

TEST_F(BattleRewardTest, TheNewestFloorsListEndsWithTheFragmentFallback)
{
    world->existStrings.insert("floor_16_recipe");
    // The draws are random, so the shape is checked over 20 runs. A card of type 6 or 7 comes
    // first, and chip (1) or dust (13) comes last.
    for (int32_t run = 0; run < 20; ++run) {
        BattleReward reward;
        reward.world = world;
        reward.floorId = 1;
        reward.dropChipCount = 12;
        reward.genRewardItems();
        ASSERT_GE(reward.rewardItems.size(), 2u);
        EXPECT_EQ(reward.rewardItems.front().RewardItemType == 6 || reward.rewardItems.front().RewardItemType == 7, true);
        const auto& last = reward.rewardItems.back();
        EXPECT_TRUE(last.RewardItemType == 1 || last.RewardItemType == 13) << last.RewardItemType;
    }
}

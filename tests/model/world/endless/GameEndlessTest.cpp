/*
 * Exercises GameEndless and EndlessData without fighting. Entering a run builds a tower of
 * generated floors and registers it with GameInfo, doBattleWin moves the current floor and appends
 * blocks of ten floors, and celCombo grows or cuts the combo. battleEndFloor, getReEnterFloor and
 * a paid enterEndless resume a lost run. SetUp loads the outside content and gives three endless
 * keys, and each enterEndless(0, 0) spends one. Further tests cover revival prices, the short
 * saved form of the tower, drawing from empty boxes, the endless box and the server season check.
 */
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "model/world/endless/EndlessData.h"
#include "model/world/WorldContent.h"
#include "model/world/endless/GameEndless.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class GameEndlessTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        GameInfo::shareInstance()->setOutsideContent(WorldContent::outsideContent());
        gameData = GameData::shareInstance();
        endless = GameEndless::shareInstance();
        // Three keys let a test enter more than once.
        gameData->setEndlessKey(3);
    }
    std::shared_ptr<GameFloor> floorAt(int32_t floorId) { return GameInfo::shareInstance()->getGameFloor(floorId); }
    // floors is how far the win moves the run; isJumpFloor marks the move as a jump.
    std::shared_ptr<BattleReward> rewardJumping(int32_t floors, bool isJump = false)
    {
        auto reward = std::make_shared<BattleReward>();
        reward->jumpFloor = floors;
        reward->isJumpFloor = isJump;
        return reward;
    }
    bool win(int32_t floorId, int32_t floors = 1)
    {
        // Wins with an empty team, so no monster can affect the result.
        return endless->doBattleWin(floorId, {}, *rewardJumping(floors));
    }
    static std::shared_ptr<SlotInfo> slotWithCombo(bool dead)
    {
        auto slot = SlotInfo::create();
        slot->monsterId = 5;
        // The combo tests treat state 2 as dead and 0 as alive; the skill built from id 36 is the
        // combo skill whose save they check.
        slot->monsterState = dead ? 2 : 0;
        slot->monsterSkills.push_back(SkillFactory::shareInstance()->CreateSkillBase(36, 5, 0, false, slot));
        return slot;
    }

    std::shared_ptr<GameData> gameData;
    std::shared_ptr<GameEndless> endless;
};

TEST_F(GameEndlessTest, ANewRunHoldsFourBlocksWithTheSpecialFloors)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    EXPECT_EQ(endless->endlessState, GameEndless::running);
    EXPECT_EQ(endless->floorId, 100001);
    // Entering also counts as the first battle and takes one key, so the count goes from 3 to 2.
    EXPECT_EQ(endless->battleCount, 1);
    EXPECT_EQ(gameData->getEndlessKey(), 2);
    const auto& floors = endless->endlessTower->floors;
    ASSERT_EQ(floors.size(), 40u);
    for (size_t index = 0; index < floors.size(); ++index) {
        // Floor ids run upward from 100001, with floorIndex equal to the id minus 100000, so
        // 100030 is the last floor of the third block.
        EXPECT_EQ(floors[index]->floorId, 100001 + int32_t(index));
        EXPECT_EQ(floors[index]->floorIndex, 1 + int32_t(index));
        EXPECT_FALSE(floors[index]->isTM);  // never below floor 51
    }
    EXPECT_EQ(floorAt(100030)->monsterId, 4001);
    EXPECT_EQ(floorAt(100040)->monsterId, 45);
    // Of the two specials, only 100030 is a must-got card floor.
    EXPECT_TRUE(EndlessData::isMustGotCard(100030));
    EXPECT_FALSE(EndlessData::isMustGotCard(100040));
    // The run's tower is registered under id 100000, so GameInfo lookups of its floors find the
    // generated ones.
    EXPECT_EQ(GameInfo::shareInstance()->getGameTower(100000), endless->endlessTower);

    // The first block: five of rarity 1, three of 2, two of 3, in that order, each monster once.
    std::vector<int32_t> rarities;
    std::set<int32_t> monsters;
    for (size_t index = 0; index < 10; ++index) {
        rarities.push_back(GameInfo::shareInstance()->getGameMonster(floors[index]->monsterId)->rarity);
        monsters.insert(floors[index]->monsterId);
    }
    EXPECT_EQ(rarities, (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(monsters.size(), 10u);
}

TEST_F(GameEndlessTest, FloorStrengthGrowsWithTheFloor)
{
    auto plain = GameMonster::create();
    plain->attackType = 0;
    plain->rarity = 0;
    struct Case {
        int32_t floorId;
        int32_t attack;
        int32_t hp;
        int32_t exp;
    };
    // A plain monster of rarity 0 and attack type 0 isolates the floor's own growth: from 100001
    // to 100100, attack goes from 1308 to 2528, hp from 8552 to 19500 and exp from 405 to 900.
    for (const Case& c : {Case{100001, 1308, 8552, 405}, Case{100100, 2528, 19500, 900}}) {
        auto floor = EndlessData::genFloorByMonster(c.floorId, *plain, false);
        EXPECT_EQ(floor->floorAttack, c.attack) << c.floorId;
        EXPECT_EQ(floor->floorHp, c.hp) << c.floorId;
        EXPECT_EQ(floor->floorExp, c.exp) << c.floorId;
    }
    // The last argument makes a treasure floor, which is marked isTM and has its monster at level
    // 2.
    auto treasure = EndlessData::genFloorByMonster(100060, *GameInfo::shareInstance()->getGameMonster(5001), true);
    EXPECT_TRUE(treasure->isTM);
    EXPECT_EQ(treasure->monsterLevel, 2);
}

TEST_F(GameEndlessTest, RarityCountsPerBlock)
{
    struct Case {
        int32_t subIndex;
        std::vector<int32_t> counts;
    };
    // Each row sums to the ten floors of a block. Block 0 gives 5, 3, 2 of rarities 1 to 3, and
    // block 2 adds rarity 4. From block 3 on, and for a negative index, the counts are 3, 3, 2, 1,
    // 1, until block 25 moves one floor from rarity 2 to rarity 4.
    for (const Case& c : {Case{0, {5, 3, 2, 0, 0}}, Case{2, {3, 3, 2, 2, 0}}, Case{3, {3, 3, 2, 1, 1}},
                          Case{-1, {3, 3, 2, 1, 1}}, Case{24, {3, 3, 2, 1, 1}}, Case{25, {3, 2, 2, 2, 1}}}) {
        std::vector<int32_t> counts;
        for (int32_t rarity = 1; rarity <= 5; ++rarity)
            counts.push_back(EndlessData::getCountByRarity(rarity, c.subIndex));
        EXPECT_EQ(counts, c.counts) << c.subIndex;
    }
}

TEST_F(GameEndlessTest, WinningMovesTheRunAndKeepsFloorsAhead)
{
    // Each refusal leaves the run where it was: no tower before entering, a floor other than the
    // current one, or a move of zero floors.
    EXPECT_FALSE(win(100001));  // no tower yet
    ASSERT_TRUE(endless->enterEndless(0, 0));
    EXPECT_FALSE(win(100002));  // not the current floor
    EXPECT_FALSE(win(100001, 0));
    for (int32_t floorId = 100001; floorId <= 100008; ++floorId)
        ASSERT_TRUE(win(floorId));
    // Eight wins leave 40 floors. The ninth, reaching 100010, appends a fifth block, so the tower
    // ends at 100050, whose special monster is 60.
    EXPECT_EQ(endless->endlessTower->floors.size(), 40u);
    ASSERT_TRUE(win(100009));
    EXPECT_EQ(endless->floorId, 100010);
    EXPECT_EQ(endless->endlessTower->floors.size(), 50u);
    EXPECT_EQ(endless->endlessTower->floors.back()->floorId, 100050);
    EXPECT_EQ(floorAt(100050)->monsterId, 60);
    EXPECT_EQ(endless->maxFloorId, 100009);
    // The shared counter holds the best floor, 100009 minus 100000.
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("EndlessChallenger"), 9);
    // From 100010, a move of 41 would land on 100051, past the last generated floor, so the win is
    // refused.
    EXPECT_FALSE(win(100010, 41));  // beyond the generated floors
    EXPECT_EQ(endless->floorId, 100010);
}

TEST_F(GameEndlessTest, AJumpGivesExperienceAndAttack)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    auto floor = GameFloor::create();
    floor->floorExp = 500;
    // Both passes start from a zero combo so that their results compare alike.
    for (bool isDouble : {false, true}) {
        auto reward = rewardJumping(3, true);
        reward->isDouble = isDouble;
        endless->comboValue = 0;
        endless->comboCount = 0;
        // A jump of three floors over a floor worth 500 exp gives 253 extra exp, doubled to 506,
        // on top of the 500. It also adds 7 to comboValue and 3 to comboCount.
        endless->dealJumpFloor(*floor, *floor, 3, *reward);
        EXPECT_EQ(reward->rewExtExp, isDouble ? 506 : 253);
        EXPECT_EQ(reward->rewExp, (isDouble ? 506 : 253) + 500);
        EXPECT_EQ(reward->rewAttackValue, 7);
        EXPECT_EQ(endless->comboValue, 7);
        EXPECT_EQ(endless->comboCount, 3);
    }
}

TEST_F(GameEndlessTest, TheComboGrowsWithGoodStopsAndBreaksOnAMiss)
{
    struct Step {
        int32_t score;
        int32_t count;
        int32_t value;
    };
    // Every score above zero adds one to the count. The value gains nothing for the first 3 and
    // one for the second, then 5 for 20, 2 for 12 and 1 for 6.
    for (const Step& step : {Step{3, 1, 0}, Step{3, 2, 1}, Step{20, 3, 6}, Step{12, 4, 8}, Step{6, 5, 9}}) {
        endless->celCombo(step.score, {});
        EXPECT_EQ(endless->comboCount, step.count) << step.score;
        EXPECT_EQ(endless->comboValue, step.value) << step.score;
    }
    // The run's best and the shared ComboCount counter follow the count.
    EXPECT_EQ(endless->maxCombo, 5);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("ComboCount"), 5);

    struct Miss {
        int32_t count;
        int32_t value;
        int32_t countAfter;
        int32_t valueAfter;
    };
    // A score of 0 is a miss. In these cases a count of 9 clears both, while counts of 15 and 10
    // halve count and value, rounding down, so 15 and 31 become 7 and 15.
    for (const Miss& miss : {Miss{9, 20, 0, 0}, Miss{15, 31, 7, 15}, Miss{10, 10, 5, 5}}) {
        endless->comboCount = miss.count;
        endless->comboValue = miss.value;
        endless->celCombo(0, {});
        EXPECT_EQ(endless->comboCount, miss.countAfter) << miss.count;
        EXPECT_EQ(endless->comboValue, miss.valueAfter) << miss.count;
    }

    // A living monster's combo skill saves one miss per battle; a dead one's saves nothing.
    endless->comboCount = 12;
    endless->comboValue = 30;
    // A dead monster's skill does not save the miss, so 12 and 30 are halved to a count of 6.
    endless->celCombo(0, {slotWithCombo(true)});
    EXPECT_EQ(endless->comboCount, 6);
    MonsterItemArray team = {slotWithCombo(false)};
    // The living monster saves the first miss, and the second miss clears the count, which is then
    // below 10.
    endless->celCombo(0, team);
    EXPECT_EQ(endless->comboCount, 6);
    endless->celCombo(0, team);
    EXPECT_EQ(endless->comboCount, 0);
}

TEST_F(GameEndlessTest, ALostRunResumesAtItsBlockWithItsBestCombo)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    // Every win here follows a score of 20, so curMaxCombo is high before the miss.
    for (int32_t floorId = 100001; floorId <= 100024; ++floorId) {
        endless->celCombo(20, {});
        ASSERT_TRUE(win(floorId));
    }
    const int32_t bestCombo = endless->curMaxCombo;
    const int32_t bestValue = endless->curMaxComboValue;
    endless->celCombo(0, {});
    // Ending with a win is refused; only a loss ends the run.
    EXPECT_FALSE(endless->battleEndFloor(true, 100025));
    EXPECT_TRUE(endless->battleEndFloor(false, 100025));
    EXPECT_EQ(endless->endlessState, GameEndless::ended);
    // Lost on floor 25, the run resumes at 21, the first floor of its block of ten.
    EXPECT_EQ(endless->getReEnterFloor(), 21);

    gameData->setToken(4);
    // Resuming costs five crystals here. With four, the entry fails and neither the state nor the
    // keys change.
    EXPECT_FALSE(endless->enterEndless(5, 21));  // the crystals are not there
    EXPECT_EQ(endless->endlessState, GameEndless::ended);
    EXPECT_EQ(gameData->getEndlessKey(), 2);

    gameData->setToken(5);
    // The paid entry takes all five crystals and one key, restores the lost run's best combo and
    // count, and starts the new best at zero.
    ASSERT_TRUE(endless->enterEndless(5, 21));
    EXPECT_EQ(gameData->getToken(), 0);
    EXPECT_EQ(endless->floorId, 100021);
    EXPECT_EQ(endless->comboCount, bestCombo);
    EXPECT_EQ(endless->comboValue, bestValue);
    EXPECT_EQ(endless->curMaxCombo, 0);
    EXPECT_EQ(gameData->getEndlessKey(), 1);

    // A run that ended below floor 12 starts anew.
    endless->resetEndless();
    EXPECT_EQ(endless->getReEnterFloor(), 0);
}

TEST_F(GameEndlessTest, RevivalsCostMoreEachTime)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    std::vector<int32_t> prices;
    gameData->setToken(100);
    for (int round = 0; round < 4; ++round) {
        prices.push_back(endless->getRebootToken());
        if (prices.back() > 0)
            endless->doRebootBattle(prices.back(), {});
    }
    // The fourth price of -1 means no more revivals; the three paid revivals cost 45 of the 100
    // crystals.
    EXPECT_EQ(prices, (std::vector<int32_t>{5, 10, 30, -1}));
    EXPECT_EQ(gameData->getToken(), 55);
}

TEST_F(GameEndlessTest, TheTowerIsSavedShortAndRebuiltOnLoad)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    for (int32_t floorId = 100001; floorId <= 100005; ++floorId)
        ASSERT_TRUE(win(floorId));
    std::vector<std::pair<int32_t, int32_t>> before;
    for (const auto& floor : endless->endlessTower->floors)
        before.emplace_back(floor->monsterId, floor->monsterLevel);
    const int32_t attack30 = floorAt(100030)->floorAttack;

    // The save keeps only the monster ids and levels of the floors, not the floors themselves.
    const Json saved = endless->getSaveDictionary();
    EXPECT_FALSE(saved["endlessTower"].contains("floors"));
    EXPECT_EQ(saved["endlessTower"]["fMonsters"].size(), 40u);
    // Both objects are saved, since the restart reads each of them back.
    gameData->saveObject(false);
    endless->saveObject(false);

    restartKeepingData();
    // The outside content is loaded again after the restart. The floors rebuilt from the short
    // form must match the old monsters, levels and floor strength.
    GameInfo::shareInstance()->setOutsideContent(WorldContent::outsideContent());
    endless = GameEndless::shareInstance();
    EXPECT_EQ(endless->floorId, 100006);
    EXPECT_EQ(endless->endlessState, GameEndless::running);
    ASSERT_TRUE(endless->endlessTower);
    std::vector<std::pair<int32_t, int32_t>> after;
    for (const auto& floor : endless->endlessTower->floors)
        after.emplace_back(floor->monsterId, floor->monsterLevel);
    EXPECT_EQ(after, before);
    EXPECT_EQ(floorAt(100030)->floorAttack, attack30);
}

TEST_F(GameEndlessTest, AShortFormWithUnequalListsIsGeneratedAnew)
{
    auto tower = EndlessData::createEndlessTower();
    tower->fMonsters = {5, 6, 7};
    tower->fMonsterLevels = {0, 1};
    // Three monsters cannot be paired with two levels, so the short form is dropped and a fresh
    // 40-floor tower is built from 100001, not from the 100010 passed in.
    EndlessData::initEndlessFloorsFromArray(*tower, 100010);
    ASSERT_EQ(tower->floors.size(), 40u);
    EXPECT_EQ(tower->floors.front()->floorId, 100001);
}

TEST_F(GameEndlessTest, DrawingNeverRunsDry)
{
    // A player whose boxes hold nothing still gets full blocks from the towers' own monsters.
    for (const auto& box : gameData->boxs)
        box->monsters.clear();
    // Two monsters of rarity 4 are drawn without repeats.
    const auto drawn = EndlessData::genMonsters(4, 2, 0);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
    for (const auto& monster : drawn)
        EXPECT_EQ(monster->rarity, 4);
    // More than there are monsters of a rarity ends short instead of drawing for ever.
    EXPECT_LT(EndlessData::genMonsters(5, 500, 0).size(), 500u);
    EXPECT_TRUE(endless->enterEndless(0, 0));
    EXPECT_EQ(endless->endlessTower->floors.size(), 40u);
}

TEST_F(GameEndlessTest, MonstersWonGoToTheEndlessBox)
{
    // The endless run's monsters go into the box with id MonsterBox::dungeonBoxId.
    auto box = gameData->getMonsterBox(MonsterBox::dungeonBoxId);
    ASSERT_TRUE(box);
    const size_t before = box->monsters.size();
    endless->addMonsterToBox(4001);
    // A second add of the same monster leaves the box unchanged.
    endless->addMonsterToBox(4001);
    ASSERT_EQ(box->monsters.size(), before + 1);
    EXPECT_EQ(box->monsters.back()->monsterId, 4001);
    EXPECT_EQ(box->monsters.back()->MonsterCardState, MonsterCard::stateListed);
    EXPECT_FALSE(box->monsters.back()->isMix);
}

TEST_F(GameEndlessTest, ANewerServerSeasonEndsTheOldRun)
{
    ASSERT_TRUE(endless->enterEndless(0, 0));
    EXPECT_TRUE(endless->checkEndlessVersion());
    // A newer season in GameDataExtend makes the current run outdated. After resetEndless, a new
    // entry takes that season as its serverVersion.
    GameData::extendInstance()->curEndlessVersion = 3;
    EXPECT_FALSE(endless->checkEndlessVersion());
    endless->resetEndless();
    ASSERT_TRUE(endless->enterEndless(0, 0));
    EXPECT_EQ(endless->serverVersion, 3);
    EXPECT_TRUE(endless->checkEndlessVersion());
}

}  // namespace

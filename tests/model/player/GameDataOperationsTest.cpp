/*
 * Tests the GameData operations that move counters: fragments that turn into crystals, experience
 * that climbs a sparse level table, resource indexes, the payment types for calling a monster,
 * collecting, winning cards, the top slot and slot purchase, string markers, level bonuses, and
 * the card and floor lookups. Most tests are tables run in one loop, where each case first sets
 * the counters it reads and its failure message names the input. Announcements are checked with
 * observe() and the posted list, and statistics counts through BHShareData's integer data.
 */
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/PlayerTest.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameSlot.h"
#include "model/static/TowerList.h"

namespace {

class GameDataOperationsTest : public PlayerTest {};

TEST_F(GameDataOperationsTest, FragmentsTurnEveryWholeHundredIntoACrystal)
{
    struct Case {
        // chip is the fragment balance before the call, add the change, chipAfter the balance
        // after it, and tokenChange the crystals gained or lost; posts lists the announced
        // property names in order.
        int32_t chip, add, chipAfter, tokenChange;
        std::vector<std::string> posts;
    };
    // For example 50 + 60 = 110 gives one crystal with 10 left, and 30 - 250 = -220 takes three
    // crystals to land on 80, announcing chip before token. "clip" is posted even for a zero
    // change.
    std::vector<Case> cases = {
        {50, 60, 10, 1, {"token", "chip", "clip"}},
        {99, 250, 49, 3, {"token", "chip", "clip"}},  // every hundred counts, also from 300 on
        {0, 300, 0, 3, {"token", "chip", "clip"}},
        {10, 50, 60, 0, {"chip", "clip"}},
        {30, -250, 80, -3, {"chip", "token", "clip"}},
        {70, -10, 60, 0, {"chip", "clip"}},
        {70, 0, 70, 0, {"clip"}},
    };
    auto data = gameData();
    observe("NotifyUserChanaged");
    for (const auto& c : cases) {
        data->setChip(c.chip);
        data->setToken(100);
        // Resetting the token and clearing posted lets each case read only its own change and
        // announcements.
        posted.clear();
        data->addClip(c.add);
        EXPECT_EQ(data->getChip(), c.chipAfter) << c.chip << " + " << c.add;
        EXPECT_EQ(data->getToken(), 100 + c.tokenChange) << c.chip << " + " << c.add;
        EXPECT_EQ(propertyNamesPosted(), c.posts) << c.chip << " + " << c.add;
    }
}

TEST_F(GameDataOperationsTest, ExperienceCrossesLevelsWithOneLevelUpAndARefill)
{
    auto data = gameData();
    // Energy starts at 0 so that the refill on level up can be seen.
    data->setEnergyCount(0);
    observe("NotifyUserLevelChanged");
    // Level 1 needs 10 (1 gathered), level 2 needs 20: 9 + 20 + 5 reaches level 3 with 5.
    data->addExp(34);
    EXPECT_EQ(data->getLevel(), 3);
    EXPECT_EQ(data->getExp(), 5);
    // Two levels are crossed but only one level-up is posted.
    EXPECT_EQ(posted.size(), 1u);
    // The cap comes from level 3's row and the count is refilled up to it.
    EXPECT_EQ(data->getEnergyMax(), 30);
    EXPECT_EQ(data->getEnergyCount(), 30);
}

TEST_F(GameDataOperationsTest, ExperienceAlwaysEndsAcrossTheTablesEnd)
{
    struct Case {
        int32_t level, exp, add, levelAfter, expAfter;
    };
    // Level 4 has no row and costs nothing; levels 6 to 99 likewise; from 100 on every level has a
    // row (the last row's 50 + 100 x 2008476 - 198839124 = 2008526 for level 100).
    for (Case c : {Case{3, 0, 30, 5, 0}, Case{3, 29, 1, 5, 0}, Case{5, 0, 100, 100, 50}, Case{5, 60, 0, 100, 10},
                   Case{2, 25, 0, 3, 5}, Case{1, 0, 5, 1, 5}}) {
        auto data = gameData();
        data->setLevel(c.level);
        data->setExp(c.exp);
        data->addExp(c.add);
        EXPECT_EQ(data->getLevel(), c.levelAfter) << c.level << "/" << c.exp << " + " << c.add;
        EXPECT_EQ(data->getExp(), c.expAfter) << c.level << "/" << c.exp << " + " << c.add;
    }
}

TEST_F(GameDataOperationsTest, ExperienceWithoutATableOnlyGathers)
{
    // With no table rows, addExp never levels up and only adds: 1 + 1000 = 1001 at level 1.
    GameInfo::shareInstance()->exps.clear();
    auto data = gameData();
    data->addExp(1000);
    EXPECT_EQ(data->getLevel(), 1);
    EXPECT_EQ(data->getExp(), 1001);
}

TEST_F(GameDataOperationsTest, ResourceIndexesAddAndAnswer)
{
    struct Case {
        int32_t index;
        bool adds;
    };
    auto data = gameData();
    // Indexes 1, 3, 5 and 6 add to a resource; for 7, 8, 9 and 0 the reading does not change.
    for (Case c : {Case{1, true}, Case{3, true}, Case{5, true}, Case{6, true}, Case{7, false}, Case{8, false},
                   Case{9, false}, Case{0, false}}) {
        int32_t before = data->getEnergy(c.index);
        data->addPower(c.index, 4);
        EXPECT_EQ(data->getEnergy(c.index), before + (c.adds ? 4 : 0)) << c.index;
    }
    // getEnergy reads dust at 8 and soul at 9 even though addPower leaves them alone, and index 7
    // always reads 0 here.
    data->setDust(11);
    data->setSoul(12);
    EXPECT_EQ(data->getEnergy(8), 11);
    EXPECT_EQ(data->getEnergy(9), 12);
    EXPECT_EQ(data->getEnergy(7), 0);
}

// Each way of paying takes what it names, or refuses a short balance and changes nothing.
TEST_F(GameDataOperationsTest, PaymentTypesTakeWhatTheyNameOrRefuseAShortBalance)
{
    // The cost asks for two energy1, one energy5, five tokens and three souls; energy3 is zero.
    auto cost = GameEnergy::create();
    cost->energy1 = 2;
    cost->energy3 = 0;
    cost->energy5 = 1;
    cost->token = 5;
    cost->soul = 3;
    struct Balance {
        int32_t energy1, energy5, token, soul;
    };
    struct Case {
        int32_t type;
        Balance held;
        bool paid;
        Balance after;
    };
    // Type 0 takes energy1 and energy5, type 1 the tokens, type 2 tokens and souls, and type 3
    // both energies and souls. Type 4 refuses even a full balance. Type 2 is refused when either
    // its tokens or its souls fall short.
    for (const Case& c : {Case{0, {2, 1, 30, 3}, true, {0, 0, 30, 3}},
                          Case{0, {2, 0, 30, 3}, false, {2, 0, 30, 3}},
                          Case{1, {0, 0, 5, 0}, true, {0, 0, 0, 0}},
                          Case{1, {2, 1, 4, 3}, false, {2, 1, 4, 3}},
                          Case{2, {0, 0, 30, 3}, true, {0, 0, 25, 0}},
                          Case{2, {0, 0, 30, 2}, false, {0, 0, 30, 2}},
                          Case{2, {0, 0, 4, 3}, false, {0, 0, 4, 3}},
                          Case{3, {2, 1, 30, 3}, true, {0, 0, 30, 0}},
                          Case{3, {1, 1, 30, 3}, false, {1, 1, 30, 3}},
                          Case{4, {2, 1, 30, 3}, false, {2, 1, 30, 3}}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " with " << c.held.energy1 << "/" << c.held.energy5 << "/"
                                        << c.held.token << "/" << c.held.soul);
        auto data = gameData();
        data->setEnergy1(c.held.energy1);
        data->setEnergy5(c.held.energy5);
        data->setToken(c.held.token);
        data->setSoul(c.held.soul);
        // The return value tells whether the payment was made.
        EXPECT_EQ(data->callMonsterUseEnergy(*cost, c.type), c.paid);
        EXPECT_EQ(data->getEnergy1(), c.after.energy1);
        EXPECT_EQ(data->getEnergy5(), c.after.energy5);
        EXPECT_EQ(data->getToken(), c.after.token);
        EXPECT_EQ(data->getSoul(), c.after.soul);
    }
}

TEST_F(GameDataOperationsTest, CollectingAddsCountsAndGivesExperience)
{
    auto data = gameData();
    // Collecting four of resource 2 adds four, counts four collections and raises experience from
    // the new game's 1 to 5.
    data->collectPower(2, 4);
    EXPECT_EQ(data->getEnergy2(), 4);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("CollectCount"), 4);
    EXPECT_EQ(data->getExp(), 5);
}

TEST_F(GameDataOperationsTest, WinningACardCollectsItOrAddsAStar)
{
    auto data = gameData();
    observe("NotifyMonsterDataChanaged");
    observe("NotifyAddMonsterCardChanaged");
    // A first win marks card 21 with state 1 and isNew, announces the id and then the card with
    // value 21, and counts one blue card.
    EXPECT_TRUE(data->addMonsterCard(21));
    auto card = data->getMonsterCard(21);
    EXPECT_EQ(card->MonsterCardState, 1);
    EXPECT_TRUE(card->isNew);
    EXPECT_EQ(propertyNamesPosted(), (std::vector<std::string>{"addMonsterId", "addMonsterCard"}));
    EXPECT_EQ(posted[1].userInfo["propertyValue"], 21);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("BlueCardCount"), 1);

    posted.clear();
    // Winning the same card again adds a star and announces nothing.
    EXPECT_TRUE(data->addMonsterCard(21));
    EXPECT_EQ(card->star, 1);
    EXPECT_TRUE(posted.empty());

    EXPECT_TRUE(data->addMonsterCard(555));  // no card anywhere: announced, nothing changes
    EXPECT_EQ(propertyNamesPosted(), (std::vector<std::string>{"addMonsterId"}));
}

TEST_F(GameDataOperationsTest, TopSlotIsTheFirstStrongestAndNeverAnEmptyOne)
{
    auto data = gameData();
    // With every slot empty there is no top slot.
    EXPECT_EQ(data->getTopSlot(), nullptr);
    fillSlot(0, 8, 0);
    fillSlot(1, 21, 2);
    fillSlot(2, 22, 2);  // same HP and attack as slot 1: the first one wins
    EXPECT_EQ(data->getTopSlot(), data->slotLists[1]);
    EXPECT_EQ(data->getSlotMonster(22), data->slotLists[2]);
    // fillSlot's third argument shows up in the slot dictionary as mon_level.
    EXPECT_EQ(data->getMonsterDataDic(22)->at("mon_level"), 2);
    // An id that no slot holds gives an empty optional.
    EXPECT_FALSE(data->getMonsterDataDic(99).has_value());
}

TEST_F(GameDataOperationsTest, BuyingASlotTakesCrystalsAndAnnouncesIt)
{
    auto data = gameData();
    observe("NotifyUnlockSlotChanaged");
    ASSERT_NE(data->getUserGameSlot(), nullptr);
    // The first row on offer has maxSlot 3. Paying 50 of 150 tokens adds a third, empty slot and
    // moves on to the row with maxSlot 4.
    EXPECT_EQ(data->getUserGameSlot()->maxSlot, 3);
    data->setToken(150);
    EXPECT_TRUE(data->unlockGameSlot(50));
    EXPECT_EQ(data->getToken(), 100);
    ASSERT_EQ(data->slotLists.size(), 3u);
    EXPECT_EQ(data->slotLists[2]->monsterId, -1);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("UnlockSlotCount"), 1);
    EXPECT_EQ(data->getUserGameSlot()->maxSlot, 4);
    // Buying the last row for 100 uses up the tokens and leaves no row to offer.
    EXPECT_TRUE(data->unlockGameSlot(100));
    EXPECT_EQ(data->getToken(), 0);
    EXPECT_EQ(data->getUserGameSlot(), nullptr);
}

TEST_F(GameDataOperationsTest, MarkersAreKeptOnceAndNeverEmpty)
{
    auto data = gameData();
    // A repeated marker and an empty one are both ignored, so the list keeps one entry; the empty
    // string is never reported as present.
    data->addExistString("call_monster_8");
    data->addExistString("call_monster_8");
    data->addExistString("");
    EXPECT_EQ(data->existArray, (std::vector<std::string>{"call_monster_8"}));
    EXPECT_TRUE(data->checkExistString("call_monster_8"));
    EXPECT_FALSE(data->checkExistString(""));
}

TEST_F(GameDataOperationsTest, LevelBonusUsesThePlainLevel)
{
    auto data = gameData();
    data->setLevel(7);
    // The bonus is twice the level: 14 at level 7.
    EXPECT_EQ(data->getLvReward(), 14);
    data->setExp(10);
    data->setLevel(3);
    // The percent is experience over the level's cost, truncated: 10 of level 3's 30 gives 33.
    EXPECT_EQ(data->getExpPercent(), 33);
}

TEST_F(GameDataOperationsTest, CardListsAndAppearFloorsFollowBoxAndTowerOrder)
{
    auto data = gameData();
    std::vector<int32_t> expected;
    // The expected order is every box's cards, in box order.
    for (const auto& box : data->boxs)
        for (const auto& card : box->monsters)
            expected.push_back(card->monsterId);
    std::vector<int32_t> listed;
    for (const auto& card : data->getMonsterCards())
        listed.push_back(card->monsterId);
    EXPECT_EQ(listed, expected);
    EXPECT_FALSE(listed.empty());

    std::shared_ptr<GameFloor> firstNew;
    // The first new floor in tower order, among towers with towerType at most 0, is the floor
    // getAppearFloor must return for its monster.
    for (const auto& tower : GameInfo::shareInstance()->getTowerList()->towers)
        for (const auto& floor : tower->floors)
            if (!firstNew && tower->towerType <= 0 && floor->isNew)
                firstNew = floor;
    ASSERT_TRUE(firstNew);
    EXPECT_EQ(data->getAppearFloor(firstNew->monsterId), firstNew);
    // An id that appears on no floor gives no floor.
    EXPECT_EQ(data->getAppearFloor(-5), nullptr);

    // Clearing the boxes empties the card list, so getMonsterCards reads the boxes on each call.
    data->boxs.clear();
    EXPECT_TRUE(data->getMonsterCards().empty());
}

}  // namespace

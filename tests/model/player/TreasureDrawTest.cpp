/*
 * Checks the card and rune draws of GameDataExtend. The cases are the first normal treasure and
 * its starter cards, later draws from the ordinary pool, the rare card swapped in beyond tower 1,
 * the repeat card forced after draws of collected cards, the last tower's repeatable-card rule,
 * rare treasures, and rune draws with a guaranteed good rune. Randomness comes from a
 * ScriptedRandom installed as the shared source, so each test lists the values the draws return
 * and can check how many were consumed. fillBox replaces a tower box's cards, all in one state,
 * and ids flattens cards or runes to ids for comparison.
 */
#include "model/monster/MonsterBox.h"
#include "model/monster/RuneItem.h"
#include "model/player/PlayerTest.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/static/MonsterList.h"
#include "platform/foundation/ScriptedRandom.h"

namespace {

class TreasureDrawTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        auto monsters = GameInfo::shareInstance()->getMonsterList();
        // Extra monsters for the boxes: these ids get rarity 1, and 61 and 63 below get rarity 2.
        for (int32_t id : {50, 51, 52, 53, 54, 55, 60, 62})
            monsters->monsters.push_back(monster(id, 1, 500, 50));
        for (int32_t id : {61, 63})
            monsters->monsters.push_back(monster(id, 2, 500, 50));
    }

    // Replaces the cards of a box; every card in the given state.
    void fillBox(int32_t towerId, std::vector<int32_t> monsterIds, int32_t state = 3)
    {
        // As the tests use them, state 1 marks a collected card and the default 3 a card not yet
        // collected.
        auto box = gameData()->getMonsterBox(towerId);
        box->monsters.clear();
        for (int32_t id : monsterIds) {
            auto card = MonsterCard::create();
            card->monsterId = id;
            card->MonsterCardState = state;
            box->monsters.push_back(card);
        }
    }
    void script(std::vector<uint32_t> values)
    {
        random = std::make_shared<platform::ScriptedRandom>(std::move(values));
        platform::RandomSource::setShared(random);
    }
    template <class T> static std::vector<int32_t> ids(const std::vector<std::shared_ptr<T>>& items)
    {
        std::vector<int32_t> result;
        for (const auto& item : items) {
            // The id field is chosen at compile time: MonsterCard gives monsterId, and any other
            // type gives runeId.
            if constexpr (std::is_same_v<T, MonsterCard>)
                result.push_back(item->monsterId);
            else
                result.push_back(item->runeId);
        }
        return result;
    }
    // Setting the first-treasure marker sends later draws to the ordinary pool.
    void notFirstTreasure() { gameData()->addExistString("user_first_treasure"); }

    std::shared_ptr<platform::ScriptedRandom> random;
};

TEST_F(TreasureDrawTest, TheFirstTreasureDeliversTheThreeStarterCards)
{
    gameData()->setTowerId(1);
    fillBox(1, {1001, 8, 13, 50, 51, 52, 53});
    // An empty script: the starter delivery must draw nothing, which drawCount 0 confirms.
    script({});
    auto cards = extend()->getNormalTreasure(3);
    EXPECT_EQ(ids(cards), (std::vector<int32_t>{1001, 8, 13}));
    EXPECT_EQ(random->drawCount(), 0u);
    EXPECT_TRUE(gameData()->checkExistString("user_first_treasure"));
    for (int32_t id : {1001, 8, 13})
        EXPECT_TRUE(gameData()->checkMonsterCard(id)) << id;
}

TEST_F(TreasureDrawTest, TheFirstTreasureStaysPendingUntilItsStarterCardsCanBeDelivered)
{
    gameData()->setTowerId(1);
    // With only card 50 beside the starters, the draw returns just 50 and the first treasure stays
    // pending. Once more cards are in the box, the starters come.
    fillBox(1, {1001, 8, 13, 50});
    auto cards = extend()->getNormalTreasure(3);
    EXPECT_EQ(ids(cards), (std::vector<int32_t>{50}));
    EXPECT_FALSE(gameData()->checkExistString("user_first_treasure"));
    EXPECT_FALSE(gameData()->checkMonsterCard(1001));

    fillBox(1, {1001, 8, 13, 50, 51, 52, 53});
    EXPECT_EQ(ids(extend()->getNormalTreasure(3)), (std::vector<int32_t>{1001, 8, 13}));
    EXPECT_TRUE(gameData()->checkExistString("user_first_treasure"));
}

TEST_F(TreasureDrawTest, ALaterTreasureDrawsFromTheOrdinaryPool)
{
    notFirstTreasure();
    gameData()->setTowerId(1);
    fillBox(1, {50, 51, 52, 53, 54, 55});
    // Drawn cards leave the pool. From 50–55, index 4 picks 54, index 0 of the rest picks 50, and
    // index 3 of 51, 52, 53, 55 picks 55.
    script({4, 0, 3});
    auto cards = extend()->getNormalTreasure(3);
    EXPECT_EQ(ids(cards), (std::vector<int32_t>{54, 50, 55}));
    EXPECT_EQ(random->drawCount(), 3u);
    for (int32_t id : {54, 50, 55})
        EXPECT_TRUE(gameData()->checkMonsterCard(id)) << id;
}

TEST_F(TreasureDrawTest, AnAllCommonTreasureGetsOneRareCardBeyondTowerOne)
{
    notFirstTreasure();
    gameData()->setTowerId(2);
    gameData()->setFloorId(201);
    fillBox(1, {});
    fillBox(2, {60, 61, 62, 63, 21});
    // Card 21 is rolled (chance 0.1, near its floor) and misses; three ordinary cards are drawn;
    // the rare pool's only card replaces the one at the drawn index.
    script({9999, 0, 0, 0, 1});
    auto cards = extend()->getNormalTreasure(3);
    EXPECT_EQ(ids(cards), (std::vector<int32_t>{60, 21, 62}));
    EXPECT_EQ(random->drawCount(), 5u);
}

TEST_F(TreasureDrawTest, SixTreasuresOfCollectedCardsForceARepeatCard)
{
    notFirstTreasure();
    auto data = gameData();
    data->setTowerId(2);
    fillBox(1, {50, 51, 52, 53}, 1);
    fillBox(2, {61}, 1);
    // Draws made entirely of collected cards raise the counter from 4 to 5. At 5 the next such
    // draw takes a fourth value, 2, so the card at index 2 gives way to 61, and the counter
    // restarts at 0.
    data->treasureRepeatCount = 4;
    script({0, 0, 0});
    EXPECT_EQ(ids(extend()->getNormalTreasure(3)), (std::vector<int32_t>{50, 51, 52}));
    EXPECT_EQ(data->treasureRepeatCount, 5);

    script({0, 0, 0, 2});
    EXPECT_EQ(ids(extend()->getNormalTreasure(3)), (std::vector<int32_t>{50, 51, 61}));
    EXPECT_EQ(data->treasureRepeatCount, 0);

    fillBox(1, {50, 51, 52, 53}, 3);  // a card not yet collected leaves the counter alone
    data->treasureRepeatCount = 5;
    script({0, 0, 0});
    extend()->getNormalTreasure(3);
    EXPECT_EQ(data->treasureRepeatCount, 5);
}

TEST_F(TreasureDrawTest, RepeatableCardsOfTheLastTowerSkipMixNeighboursAndTwoMonsters)
{
    // Tower 3 is the last normal tower of the fixture world. Its box gets four cards, of which
    // only 40 is a mix card.
    auto box = MonsterBox::create();
    box->towerId = 3;
    for (auto [id, mix] : std::vector<std::pair<int32_t, bool>>{{30, false}, {31, false}, {92, false}, {40, true}}) {
        auto card = MonsterCard::create();
        card->monsterId = id;
        card->isMix = mix;
        box->monsters.push_back(card);
    }
    auto rules = extend();
    EXPECT_TRUE(rules->isAddRepeat(*box, *box->monsters[0], 3));
    EXPECT_TRUE(rules->isAddRepeat(*box, *box->monsters[1], 3));
    EXPECT_FALSE(rules->isAddRepeat(*box, *box->monsters[2], 3));  // right before the first mix card
    EXPECT_FALSE(rules->isAddRepeat(*box, *box->monsters[3], 3));  // a mix card
    EXPECT_TRUE(rules->isAddRepeat(*box, *box->monsters[3], 7));   // not the last tower's box
    // Card 92 becomes 94, and a copy of card 30 is inserted at index 2, so the 94 card moves to
    // index 3, right before the mix card, and is still refused.
    box->monsters[2]->monsterId = 94;
    box->monsters.insert(box->monsters.begin() + 2, box->monsters[0]);
    EXPECT_FALSE(rules->isAddRepeat(*box, *box->monsters[3], 3));
}

TEST_F(TreasureDrawTest, RareTreasureTakesRareCardsOfReachedTowersAndTheDungeonBox)
{
    gameData()->setTowerId(1);
    // With tower 1 reached, the rare pool holds the nightmare monsters 97 and 98 and card 3001.
    script({0, 0, 0});
    auto cards = extend()->getRareTreasure(3);
    EXPECT_EQ(ids(cards), (std::vector<int32_t>{97, 98, 3001}));
    EXPECT_TRUE(gameData()->checkMonsterCard(3001));
    // Asking for 9 with only four rare cards available returns all four.
    EXPECT_EQ(ids(extend()->getRareTreasure(9)), (std::vector<int32_t>{97, 98, 3001, 3002}));
}

TEST_F(TreasureDrawTest, RuneDrawsGuaranteeAGoodRuneWhenAskedAndFillUpWithCommonOnes)
{
    struct Case {
        int32_t count, runeType, goodCount;
        std::vector<uint32_t> draws;
        std::vector<int32_t> runes;
    };
    // Runes in scan order: 1 (common), 2 (rarity 3), 3 (rarity 4), 4 (common, type 2).
    std::vector<Case> cases = {
        {3, 0, 1, {9999, 9999, 1, 0, 0}, {3, 1, 4}},  // both rare rolls miss: one failed rune comes back
        {1, 0, 0, {9999, 9999, 1}, {4}},              // no guarantee
        {5, 2, 0, {0}, {3, 4}},                       // type 2 only: fewer runes than asked gives all
        {2, 0, 1, {9999, 0, 0}, {3, 1}},              // a rare rune that rolled in counts for the guarantee
    };
    for (const auto& c : cases) {
        // Each case restarts so rune counts start at zero and the scripted draws begin afresh.
        restart();
        script(c.draws);
        auto runes = extend()->getTreasureRune(c.count, c.runeType, c.goodCount);
        EXPECT_EQ(ids(runes), c.runes) << c.count << "/" << c.runeType;
        for (int32_t id : c.runes)
            EXPECT_EQ(extend()->getGameItem(id)->runeCount, 1) << id;
    }
    restart();
    script({9999, 9999, 1});
    EXPECT_EQ(ids(extend()->getTreasureRune(1)), (std::vector<int32_t>{4}));  // one rune: good count 0
}

}  // namespace

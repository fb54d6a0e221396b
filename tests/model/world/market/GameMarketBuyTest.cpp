/*
 * Tests GameMarket's buy methods on product rows from the MarketTest fixture. A buy checks the
 * product kind and the crystal balance, takes the price, credits the goods and a BHShareData
 * counter, and posts NotifyBuyProduct. Every refused buy here changes nothing and posts nothing.
 * Dust is priced from the amount rather than from a row.
 */
#include <gtest/gtest.h>

#include "model/monster/MonsterCard.h"
#include "model/player/BHShareData.h"
#include "model/static/GameRune.h"
#include "model/world/market/MarketTest.h"

namespace {

class GameMarketBuyTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        // Records NotifyBuyProduct posts so tests can count them and read their objects.
        observe("NotifyBuyProduct");
    }
    // Reads a shared counter that the buys increase.
    static int32_t counter(const std::string& name) { return BHShareData::shareInstance()->getIntData(name); }
};

TEST_F(GameMarketBuyTest, PayingTakesThePriceOrRefusesWithoutChange)
{
    auto potion = row(14);  // 13 heal potions for 10 crystals
    setCrystals(9);
    // Nine crystals are one short, so there is no charge, no potions and no post.
    EXPECT_FALSE(market()->buyPotion(potion));
    EXPECT_EQ(data()->getToken(), 9);
    EXPECT_EQ(data()->getPotion(), 0);
    EXPECT_EQ(postsOf("NotifyBuyProduct"), 0);

    setCrystals(10);
    EXPECT_TRUE(market()->buyPotion(potion));
    EXPECT_EQ(data()->getToken(), 0);
    EXPECT_EQ(data()->getPotion(), 13);
    // The counter grows by the number of potions bought, not by the number of buys.
    EXPECT_EQ(counter("buyPotionCount"), 13);
    ASSERT_EQ(postsOf("NotifyBuyProduct"), 1);
    EXPECT_EQ(posted[0].object, potion);
}

TEST_F(GameMarketBuyTest, PotionKindsGoToTheirCounters)
{
    setCrystals(100);
    EXPECT_TRUE(market()->buyPotion(row(16)));  // 6 group-heal potions
    EXPECT_TRUE(market()->buyPotion(row(19)));  // 6 rebirth potions
    EXPECT_EQ(data()->getPotion2(), 6);
    EXPECT_EQ(data()->getPotion1(), 6);
    EXPECT_EQ(counter("buyGroupHealCount"), 6);
    EXPECT_EQ(counter("buyRebornCount"), 6);
    // The two rows cost 25 together; group heal goes to potion2 and rebirth to potion1.
    EXPECT_EQ(data()->getToken(), 100 - 15 - 10);
}

TEST_F(GameMarketBuyTest, EachBuyRefusesProductsItDoesNotSell)
{
    setCrystals(1000);
    auto invincible = GameProduct::createGranted(GameProduct::typeInvinciblePotion, 5, std::nullopt);
    // Element energies only: a potion, a soul or a granted type would credit an energy that does not exist.
    for (const auto& product : {row(12), row(21), row(5), invincible}) {
        SCOPED_TRACE(product->productType);
        EXPECT_FALSE(market()->buyElement(product));
    }
    // Each of the other buys refuses a row of a kind it does not sell, and buyElement also refuses
    // a null product.
    EXPECT_FALSE(market()->buyPotion(row(7)));
    EXPECT_FALSE(market()->buySoul(row(12)));
    EXPECT_FALSE(market()->buyTreasure(row(21)));
    EXPECT_FALSE(market()->buyRuneTreasure(row(5)));
    EXPECT_FALSE(market()->buyElement(nullptr));
    EXPECT_EQ(data()->getToken(), 1000);
    EXPECT_EQ(postsOf("NotifyBuyProduct"), 0);
}

TEST_F(GameMarketBuyTest, ElementsAndSoul)
{
    setCrystals(200);
    // Rows 7 to 11 give 20 energy to elements 1 to 5 in turn.
    for (size_t index = 7; index <= 11; ++index)
        EXPECT_TRUE(market()->buyElement(row(index)));
    for (int32_t element = 1; element <= 5; ++element)
        EXPECT_EQ(data()->getEnergy(element), 20) << element;
    EXPECT_EQ(counter("BuyElementCount"), 100);
    // The soul row gives 60, and its counter counts souls.
    EXPECT_TRUE(market()->buySoul(row(23)));
    EXPECT_EQ(data()->getSoul(), 60);
    EXPECT_EQ(counter("BuySoulCount"), 60);
    // The six buys cost 125 together, and each posted once.
    EXPECT_EQ(data()->getToken(), 200 - 25 - 100);
    EXPECT_EQ(postsOf("NotifyBuyProduct"), 6);
}

TEST_F(GameMarketBuyTest, TreasuresDrawThreeAndCountTheirKind)
{
    setCrystals(30);
    // A treasure buy returns the three items drawn; an empty result means it was refused.
    auto cards = market()->buyTreasure(row(5));
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->size(), 3u);
    EXPECT_EQ(counter("buyTreasureCount"), 1);

    auto runes = market()->buyRuneTreasure(row(6));
    ASSERT_TRUE(runes);
    EXPECT_EQ(runes->size(), 3u);
    EXPECT_EQ(counter("buyTreasure1Count"), 1);
    // TreasureCount counts both kinds, and each kind also has its own counter.
    EXPECT_EQ(counter("TreasureCount"), 2);
    EXPECT_EQ(data()->getToken(), 10);

    // Nine crystals buy neither kind, and the shared count stays at 2.
    setCrystals(9);
    EXPECT_FALSE(market()->buyTreasure(row(5)));
    EXPECT_FALSE(market()->buyRuneTreasure(row(6)));
    EXPECT_EQ(counter("TreasureCount"), 2);
}

TEST_F(GameMarketBuyTest, DustPriceAndPurchase)
{
    // The price is a tenth of the amount, rounded up: 11 costs 2, and 0 costs nothing.
    for (auto [amount, price] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {10, 1}, {11, 2}, {100, 10}})
        EXPECT_EQ(GameMarket::getDustPrice(amount), price) << amount;
    setCrystals(2);
    // Two crystals buy 20 dust.
    EXPECT_TRUE(market()->buyDust(2));
    EXPECT_EQ(data()->getToken(), 0);
    EXPECT_EQ(data()->getDust(), 20);
    EXPECT_FALSE(market()->buyDust(1));
    EXPECT_FALSE(market()->buyDust(-5));  // never turns dust into crystals
    EXPECT_EQ(data()->getToken(), 0);
    EXPECT_EQ(data()->getDust(), 20);
    // Dust buys, paid or refused, post no NotifyBuyProduct.
    EXPECT_EQ(postsOf("NotifyBuyProduct"), 0);
}

}  // namespace

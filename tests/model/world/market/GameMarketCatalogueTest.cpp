/*
 * Checks the rows the market builds and the rules it applies to them: the five money-priced
 * crystal packs at rows 0–4 with the crystal-priced goods after them, the identifiers, prices and
 * counts each edition sells, how an open first purchase and online "cut." counts change a pack's
 * count and label, the price texts, and what reward() credits for each product type. Tests read
 * rows by index through row(), and switch editions with useEnglishEdition, which restarts the
 * game. refreshCutOffInfo applies first-purchase doubling and online counts over a row's
 * originalCount; resetGameProductInfo puts count back to that base and clears the label.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/monster/MonsterCard.h"
#include "model/monster/RuneItem.h"
#include "model/player/BHShareData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/market/MarketTest.h"
#include "platform/foundation/Paths.h"
#include "platform/services/AnalyticsService.h"

namespace {

// Adds helpers for feeding online parameters and closing a pack's first purchase.
class GameMarketCatalogueTest : public MarketTest {
protected:
    // The online parameters the analytics service hands out from now on.
    void setOnlineParameters(const Json& params)
    {
        // The parameters are wrapped as {"params": ...} in the data folder's online_config.json,
        // and the service is told to reload it; runUntilIdle lets any reload work queued on the
        // run loop finish before the test refreshes the market.
        std::ofstream(platform::Paths::dataDir() / "online_config.json") << Json{{"params", params}}.dump();
        platform::AnalyticsService::shared().updateOnlineConfig();
        runUntilIdle();
    }
    // With the first purchase closed, refreshCutOffInfo stops doubling the pack; for row 0 this
    // also stores false under "fp0" in BHShareData.
    void closeFirstPurchase(size_t index) { market()->setIsFirstPurchaseWithProduct(row(index), false); }
};

TEST_F(GameMarketCatalogueTest, CatalogueRowsInOrder)
{
    // One expected crystal-priced row; an empty label means no cut-off text.
    struct Row {
        int64_t type;
        float price;
        int32_t count;
        std::optional<std::string> label;
        std::string itemName;
    };
    const std::vector<Row> goods = {
        {3, 10, 1, {}, "treasure"},          {4, 10, 1, {}, "runeTreasure"},      {8, 5, 20, {}, "power1"},
        {9, 5, 20, {}, "power2"},            {10, 5, 20, {}, "power3"},           {11, 5, 20, {}, "power4"},
        {12, 5, 20, {}, "power5"},           {2, 1, 1, {}, "potion"},             {2, 5, 6, "+1", "potion"},
        {2, 10, 13, "+3", "potion"},         {6, 3, 1, {}, "groupHealPotion"},    {6, 15, 6, "+1", "groupHealPotion"},
        {6, 30, 13, "+3", "groupHealPotion"}, {5, 2, 1, {}, "rebornPotion"},      {5, 10, 6, "+1", "rebornPotion"},
        {5, 20, 13, "+3", "rebornPotion"},   {15, 20, 10, {}, "soul"},            {15, 50, 25, "+5", "soul"},
        {15, 100, 60, "+10", "soul"},
    };
    // 24 rows: the five money packs, then the 19 goods listed above.
    ASSERT_EQ(market()->products().size(), 24u);
    for (size_t i = 0; i < goods.size(); ++i) {
        // The trace shows the row number, which is the goods index plus 5.
        SCOPED_TRACE(i + 5);
        const auto& product = *row(i + 5);
        EXPECT_EQ(product.productType, goods[i].type);
        EXPECT_EQ(product.price, goods[i].price);
        EXPECT_EQ(product.count, goods[i].count);
        // Goods get no cut-off, so their count stays equal to originalCount.
        EXPECT_EQ(product.originalCount, goods[i].count);
        EXPECT_EQ(product.cutOffDesc, goods[i].label);
        EXPECT_EQ(product.itemName, goods[i].itemName);
        EXPECT_EQ(product.cashType, GameProduct::cashCrystal);
        // Goods carry no store identifier, so only the money packs can be found with getProduct.
        EXPECT_FALSE(product.identifier);
        EXPECT_EQ(product.productName, GameMarket::getProductName(goods[i].type));
        EXPECT_EQ(product.productDescription, GameMarket::getProductDescription(goods[i].type));
    }
    // Row 7 is the third entry of the table, type 8, and its product name is "Fire energy".
    EXPECT_EQ(row(7)->productName, "Fire energy");
}

TEST_F(GameMarketCatalogueTest, CrystalPacksFollowTheEdition)
{
    struct Pack {
        bool english;
        size_t row;
        std::string identifier;
        float price;
        int32_t count;
    };
    for (const Pack& pack : std::vector<Pack>{{false, 0, "com.game.Brinhold.Crystal202", 12, 20},
                                              {false, 4, "com.game.Brinhold.Crystal750", 448, 980},
                                              {true, 0, "com.Quillbar.Brinhold.Crystal202", 1.99f, 6},
                                              {true, 1, "com.Quillbar.Brinhold.Crystal50", 4.99f, 18},
                                              {true, 4, "com.Quillbar.Brinhold.Crystal750", 69.99f, 298}}) {
        SCOPED_TRACE(pack.identifier);
        // Each case restarts the game in the wanted edition, so every case reads a freshly built
        // market.
        useEnglishEdition(pack.english);
        const auto& product = *row(pack.row);
        EXPECT_EQ(product.identifier, pack.identifier);
        EXPECT_EQ(product.price, pack.price);
        EXPECT_EQ(product.count, pack.count);
        EXPECT_EQ(product.cashType, GameProduct::cashMoney);
        EXPECT_EQ(product.itemName, "crystal");
        EXPECT_FALSE(product.productDescription);
        EXPECT_FALSE(product.cutOffDesc);  // until the first refresh
        // getProduct returns the same row object that row() gives for that index.
        EXPECT_EQ(market()->getProduct(pack.identifier), row(pack.row));
    }
    // Checked first in the English edition the last case left, then in the other edition.
    EXPECT_FALSE(market()->getProduct("com.game.Brinhold.Crystal530"));
    useEnglishEdition(false);
    EXPECT_FALSE(market()->getProduct("com.game.Brinhold.Crystal530"));  // the store sells it, no row does
}

TEST_F(GameMarketCatalogueTest, OpenFirstPurchaseDoublesThePackWhateverTheOnlineCount)
{
    // An online count of 30 for row 0, whose base is 20.
    setOnlineParameters({{"cut.com.game.Brinhold.Crystal202", "30"}});
    market()->refreshCutOffInfo();
    // While the first purchase is open the doubling wins over the online count: 2 × 20 = 40.
    EXPECT_EQ(row(0)->cutOffDesc, "First ×2");
    EXPECT_EQ(row(0)->count, 40);
    EXPECT_EQ(row(0)->originalCount, 20);
    EXPECT_TRUE(market()->getIsFirstPurchaseWithProduct(row(0)));

    // With the first purchase closed, the online count can take effect after a reset and refresh.
    closeFirstPurchase(0);
    EXPECT_EQ(BHShareData::shareInstance()->getData("fp0"), Json(false));
    // Reset first, so the refresh starts from the base 20 and not from the doubled 40.
    market()->resetGameProductInfo();
    market()->refreshCutOffInfo();
    EXPECT_EQ(row(0)->count, 30);
    EXPECT_EQ(row(0)->originalCount, 20);
    // The label is the raise over the base: (30 − 20) / 20 = 50%.
    EXPECT_EQ(row(0)->cutOffDesc, "+50%");

    market()->refreshCutOffInfo();  // a second refresh changes nothing
    EXPECT_EQ(row(0)->count, 30);
    EXPECT_EQ(row(0)->originalCount, 20);
    EXPECT_EQ(row(0)->cutOffDesc, "+50%");

    // A reset alone drops the online count again until the next refresh.
    market()->resetGameProductInfo();
    EXPECT_EQ(row(0)->count, 20);
    EXPECT_FALSE(row(0)->cutOffDesc);
}

TEST_F(GameMarketCatalogueTest, OnlineCountThatDoesNotRaiseThePackChangesNothing)
{
    // Row 1's base is 50, so an online 50 does not raise it; an empty value raises nothing either.
    // Only row 0's 25 is above its base of 20.
    setOnlineParameters({{"cut.com.game.Brinhold.Crystal50", "50"},
                         {"cut.com.game.Brinhold.Crystal100", "100"},
                         {"cut.com.game.Brinhold.Crystal210", ""},
                         {"cut.com.game.Brinhold.Crystal202", "25"}});
    // All five first purchases are closed so that doubling cannot hide what the online counts do.
    for (size_t index = 0; index < 5; ++index)
        closeFirstPurchase(index);
    market()->refreshCutOffInfo();
    for (size_t index : {1, 2, 3, 4}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(row(index)->count, row(index)->originalCount);
        EXPECT_FALSE(row(index)->cutOffDesc);
    }
    // (25 − 20) / 20 gives the "+25%" label.
    EXPECT_EQ(row(0)->count, 25);
    EXPECT_EQ(row(0)->cutOffDesc, "+25%");
}

TEST_F(GameMarketCatalogueTest, AnOnlineCountBeyondTenTimesThePackLeavesTheBaseCount)
{
    // Closed once for the whole test; the reset in each case does not reopen it.
    closeFirstPurchase(0);
    struct Case {
        const char* online;
        int32_t count;
        const char* label;
    };
    // 200 is exactly ten times the base of 20 and still applies, giving (200 − 20) / 20 = 900%;
    // 201, the largest int32 and a value past the int32 range all leave the base count and no
    // label.
    for (const Case& c : {Case{"200", 200, "+900%"}, Case{"201", 20, nullptr}, Case{"2147483647", 20, nullptr},
                          Case{"99999999999", 20, nullptr}}) {
        SCOPED_TRACE(c.online);
        setOnlineParameters({{"cut.com.game.Brinhold.Crystal202", c.online}});
        // Reset before each refresh so a count from the previous case does not carry over.
        market()->resetGameProductInfo();
        market()->refreshCutOffInfo();
        EXPECT_EQ(row(0)->count, c.count);
        EXPECT_EQ(row(0)->originalCount, 20);
        EXPECT_EQ(row(0)->cutOffDesc, c.label ? std::optional<std::string>(c.label) : std::nullopt);
    }
}

TEST_F(GameMarketCatalogueTest, PriceTexts)
{
    // Row 5 is the crystal-priced treasure at 10, shown as a bare number.
    EXPECT_EQ(row(5)->getLocalPriceDisplay(), "10");
    // Before the store has answered, money prices use the edition's own format.
    EXPECT_EQ(row(1)->getLocalPriceDisplay(), "\xEF\xBF\xA5\xC2\xA0" "30.00");
    runUntilIdle();  // the store answers
    // Once the store has answered, the text uses the store's price of 1.5 that sellEveryPack gives
    // every pack, not the row's own 30.
    EXPECT_EQ(row(1)->getLocalPriceDisplay(), "\xEF\xBF\xA5\xC2\xA0" "1.50");

    useEnglishEdition(true);
    // After the restart no store answer has come yet, so the row's own English-edition price of
    // 4.99 is shown.
    EXPECT_EQ(row(1)->getLocalPriceDisplay(), "$4.99");
    // A zero price is shown as "Free".
    row(1)->price = 0;
    EXPECT_EQ(row(1)->getLocalPriceDisplay(), "Free");
}

TEST_F(GameMarketCatalogueTest, RewardCreditsByType)
{
    auto gameData = data();
    // The third argument carries the rune id as a string.
    GameProduct::createGranted(GameProduct::typeRune, 1, "21")->reward();
    ASSERT_EQ(gameData->runeArray.size(), 1u);
    EXPECT_EQ(gameData->runeArray[0]->runeId, 21);

    // Granting six copies of card 3003.
    GameProduct::createGranted(GameProduct::typeMonsterCard, 6, "3003")->reward();
    auto card = gameData->getMonsterCard(3003);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->MonsterCardState, MonsterCard::stateCollected);
    EXPECT_EQ(card->star, 5);  // the first call collects it, each further one adds a star

    int32_t crystals = gameData->getToken();
    // Treasure, rune treasure and types 8 and 12 credit nothing through reward(): neither energy
    // nor crystals change.
    for (int64_t type : {GameProduct::typeTreasure, GameProduct::typeRuneTreasure, int64_t(8), int64_t(12)})
        GameProduct::createGranted(type, 3, std::nullopt)->reward();
    // A rune id of "0" and a card count of 0 add nothing either.
    GameProduct::createGranted(GameProduct::typeRune, 1, "0")->reward();
    GameProduct::createGranted(GameProduct::typeMonsterCard, 0, "3004")->reward();
    EXPECT_EQ(gameData->runeArray.size(), 1u);
    EXPECT_FALSE(gameData->checkMonsterCard(3004));
    EXPECT_EQ(gameData->getEnergy1(), 0);
    EXPECT_EQ(gameData->getToken(), crystals);

    struct Counter {
        int64_t type;
        // A pointer to the GameData getter that reads the counter a type should raise.
        int32_t (GameData::*get)();
    };
    // Each listed type must raise its counter by exactly the granted count of 7.
    for (auto [type, get] : std::vector<Counter>{{1, &GameData::getToken},    {2, &GameData::getPotion},
                                                 {5, &GameData::getPotion1},  {6, &GameData::getPotion2},
                                                 {13, &GameData::getPotion3}, {15, &GameData::getSoul},
                                                 {16, &GameData::getDust}}) {
        SCOPED_TRACE(type);
        int32_t before = ((*gameData).*get)();
        GameProduct::createGranted(type, 7, std::nullopt)->reward();
        EXPECT_EQ(((*gameData).*get)(), before + 7);
    }
}

TEST_F(GameMarketCatalogueTest, DisplayNames)
{
    EXPECT_EQ(row(7)->getDislpayName(), "Fire energy");
    auto card = GameProduct::createGranted(GameProduct::typeMonsterCard, 1, "3003");
    // A card with a known id gets a name of its own, not the generic type name.
    EXPECT_TRUE(card->getDislpayName());
    EXPECT_NE(card->getDislpayName(), "Monster card");
    // A rune with a negative id, or a card with no id, has no display name.
    EXPECT_FALSE(GameProduct::createGranted(GameProduct::typeRune, 1, "-4")->getDislpayName());
    EXPECT_FALSE(GameProduct::createGranted(GameProduct::typeMonsterCard, 1, std::nullopt)->getDislpayName());
}

}  // namespace

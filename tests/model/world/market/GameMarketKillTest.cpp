#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "model/monster/MonsterCard.h"
#include "model/world/market/MarketTest.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/services/Store.h"
#include "support/BuildPaths.h"
#include "support/KilledChild.h"

namespace {

constexpr int32_t packCrystals = 20;  // the first pack, before the mall doubles a first purchase
constexpr int32_t packPotions = 2;    // its bonus invincibility potions
constexpr int32_t firstPurchaseCard = 3001;  // the gift of the very first payment
const std::string creditedPrefix = "purchase.t";

// Run in a child process by the test below: the game starts on the data folder, where the store
// delivers the payment the last kill left open, and buys the first pack again and again until it
// is killed.
TEST(GameMarketPurchaseBurst, DISABLED_BuysUntilKilled)
{
    auto dir = KilledChild::dataDir();
    if (!dir)
        GTEST_SKIP();
    platform::Log::setSink([](platform::Log::Level, std::string_view) {});  // each purchase logs its steps
    platform::Paths::setDataDir(*dir);
    platform::Bundle::main().setRoot(brinholdBundleDir());
    MarketTest::sellEveryPack(false);
    auto market = MarketTest::openMarket();
    // A step runs from the payment to its finish: crediting, saving and finishing happen on the run loop.
    for (;;) {
        KilledChild::reportStepBegins();
        market->buyCrystal(market->products().front());
        platform::RunLoop::main().runUntilIdle();
        KilledChild::reportStepEnded();
    }
}

class GameMarketKillTest : public MarketTest {
protected:
    // Every payment the store took, t1 .. tN, is credited (its mark is in the saved game) or still
    // open, and the saved game holds exactly one pack per credited payment.
    void expectEachPaymentCreditedOnce(int32_t crystals, const std::string& when)
    {
        auto saved = savedGameData();
        ASSERT_TRUE(saved) << when;
        std::set<int64_t> paid;
        int32_t credited = 0;
        for (const auto& mark : saved->existArray)
            if (mark.starts_with(creditedPrefix)) {
                paid.insert(std::stoll(mark.substr(creditedPrefix.size())));
                ++credited;
            }
        for (const auto& open : platform::Store().unfinishedTransactions())  // as the store reads them now
            paid.insert(std::stoll(open.transactionIdentifier.substr(1)));
        // Payment numbers run from 1 without a gap: none was finished uncredited.
        EXPECT_TRUE(paid.empty() || (*paid.begin() == 1 && *paid.rbegin() == int64_t(paid.size())))
            << "a payment was lost " << when;
        EXPECT_EQ(saved->getToken(), crystals + credited * packCrystals) << when;
        EXPECT_EQ(saved->getPotion3(), credited * packPotions) << when;
        // What crediting keeps beside the saved game changed with it: the first payment's gift and
        // flags, and one count per credited payment.
        const auto& store = platform::KeyValueStore::standard();
        const auto gift = saved->getMonsterCard(firstPurchaseCard);
        EXPECT_EQ(gift && gift->MonsterCardState == MonsterCard::stateCollected, credited > 0) << when;
        EXPECT_EQ(store.boolForKey("isFirstPurchase").value_or(true), credited == 0) << when;
        EXPECT_EQ(store.boolForKey("SD_fp0").value_or(true), credited == 0) << when;
        EXPECT_EQ(store.integerForKey("SD_PurchaseCount").value_or(0), credited) << when;
        EXPECT_EQ(store.integerForKey("SD_buyCrystalCount").value_or(0), credited * packCrystals) << when;
    }
};

// The moment a kill would cost the most, seen without a kill: the credit is made and the save not
// yet written. Nothing that crediting keeps beside the saved game is on the disk then; the save
// writes it with the record.
TEST_F(GameMarketKillTest, WhatACreditKeepsBesideTheSavedGameReachesTheDiskOnlyWithItsSave)
{
    runUntilIdle();
    auto disk = platform::KeyValueStore::open(platform::KeyValueStore::standard().path());
    ASSERT_TRUE(disk);
    const std::vector<std::string> keys = {"isFirstPurchase", "SD_fp0", "SD_PurchaseCount", "SD_buyCrystalCount"};
    std::vector<std::optional<Json>> beforeTheSave;
    auto owner = std::make_shared<int>(0);
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(owner), "NotifyBuyProduct", [&](const auto&) {
        for (const auto& key : keys)
            beforeTheSave.push_back(disk->jsonForKey(key));
    });
    market()->buyCrystal(market()->products().front());
    runUntilIdle();
    ASSERT_EQ(beforeTheSave.size(), keys.size()) << "the pack was credited";
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_FALSE(beforeTheSave[i].has_value()) << keys[i] << " was written before the save";
    EXPECT_EQ(disk->boolForKey("isFirstPurchase"), false);
    EXPECT_EQ(disk->boolForKey("SD_fp0"), false);
    EXPECT_EQ(disk->integerForKey("SD_PurchaseCount"), 1);
    EXPECT_EQ(disk->integerForKey("SD_buyCrystalCount"), packCrystals);
    EXPECT_EQ(savedGameData()->getToken(), data()->getToken());
}

TEST_F(GameMarketKillTest, KillBetweenPaymentAndFinishNeverLosesOrDoublesTheCredit)
{
    const int32_t crystals = data()->getToken();
    // The children own the data folder from here; this process only reads what they left.
    for (int kill = 1; kill <= 200; ++kill) {
        // Spread over a purchase from its payment to its finish, in an order that jumps about.
        const double fraction = kill * 7919 % 1000 / 1000.0;
        ASSERT_TRUE(KilledChild::runAndKillWithinStep("GameMarketPurchaseBurst.DISABLED_BuysUntilKilled", dataDir, fraction));
        expectEachPaymentCreditedOnce(crystals, "after kill " + std::to_string(kill));
        if (HasFailure())
            return;
    }
    // The next start: the store delivers the open payments again and the market finishes them.
    restart();
    market();
    runUntilIdle();
    EXPECT_TRUE(platform::Store::shared().unfinishedTransactions().empty());
    expectEachPaymentCreditedOnce(crystals, "after the last start");
}

}  // namespace

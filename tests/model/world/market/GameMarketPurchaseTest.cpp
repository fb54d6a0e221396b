/*
 * Drives purchases end to end through the market and the scripted store. A RecordingDelegate keeps
 * each PurchaseResult the market reports, observers count the notifications posted, and
 * savedGameData reads the save from disk once the writer is idle. The tests cover first-purchase
 * doubling and gifts, saving the credit before the store transaction is finished, crediting a
 * payment left open across restarts exactly once through its "purchase." mark in the saved game,
 * failed and unsold payments, the bonus potion line, the ladder of accumulated-crystal rewards and
 * the reminder's time window. SetUp shows the mall first because the mall sets the delegate and
 * refreshes pack counts.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/monster/MonsterCard.h"
#include "model/monster/RuneItem.h"
#include "model/player/BHShareData.h"
#include "model/world/market/MarketTest.h"
#include "model/world/market/PurchaseResult.h"
#include "net/BHAppStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/Store.h"

namespace {

using platform::Store;

// Keeps every reported result in call order; lastResult reads the newest.
struct RecordingDelegate : GameMarketDelegate {
    void onPurchaseWithResult(const std::shared_ptr<PurchaseResult>& result) override { results.push_back(result); }
    std::vector<std::shared_ptr<PurchaseResult>> results;
};

// A result line reduced to type, count and identifier, so whole results compare as vectors with
// the defaulted ==.
struct Line {
    int64_t type;
    int32_t count;
    std::optional<std::string> identifier;
    bool operator==(const Line&) const = default;
};

class GameMarketPurchaseTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        // Lets the store's first answers arrive before the mall is shown.
        runUntilIdle();
        showMall();
        observe("NotifyBuyProduct");
        observe("NotifyFirstPurchased");
        observe("NotifyPurchaseFailed");
    }
    // The mall is the delegate and refreshes the packs' counts when it builds its view.
    void showMall()
    {
        // Without the delegate no PurchaseResult would be recorded.
        market()->setDelegate(delegate);
        market()->refreshCutOffInfo();
    }
    void buyPack(size_t index)
    {
        // buyCrystal must accept the payment; runUntilIdle then lets the store deliver it and the
        // market credit, save and finish it.
        EXPECT_TRUE(market()->buyCrystal(row(index)));
        runUntilIdle();
    }
    std::shared_ptr<PurchaseResult> lastResult() const
    {
        // Null when the market has reported no result yet.
        return delegate->results.empty() ? nullptr : delegate->results.back();
    }
    static std::vector<Line> lines(const PurchaseResult& result)
    {
        std::vector<Line> list;
        for (const auto& product : result.products)
            list.push_back({product->productType, product->count, product->identifier});
        return list;
    }
    std::set<size_t> rewardedSteps() const
    {
        // Collects the indices of ladder steps whose reward has already been taken.
        std::set<size_t> steps;
        for (size_t step = 0; step < market()->purchaseProgresses().size(); ++step)
            if (market()->purchaseProgresses()[step]->hasReward())
                steps.insert(step);
        return steps;
    }
    int32_t runesOf(int32_t runeId) const
    {
        for (const auto& stack : data()->runeArray)
            if (stack->runeId == runeId)
                return stack->runeCount;
        return 0;
    }
    // Closes a pack's own first purchase, so it credits its base count.
    void closePackFirstPurchase(size_t index) { market()->setIsFirstPurchaseWithProduct(row(index), false); }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    const std::string pack202 = "com.game.Brinhold.Crystal202";
};

TEST_F(GameMarketPurchaseTest, FirstPurchaseOfAllGivesItsGiftsOnce)
{
    int32_t crystals = data()->getToken();
    buyPack(0);  // 20 crystals, doubled while the pack's own first purchase is open
    auto first = lastResult();
    ASSERT_TRUE(first);
    // Two lines: 40 crystals carrying the pack identifier, then 2 potions of type 13 with no
    // identifier.
    EXPECT_EQ(lines(*first), (std::vector<Line>{{1, 40, pack202}, {13, 2, std::nullopt}}));
    EXPECT_EQ(first->crystalCount(), 40);
    EXPECT_TRUE(first->isFirstPurchase);
    EXPECT_EQ(first->purchaseIndex, 0);
    EXPECT_EQ(data()->getToken(), crystals + 40);
    EXPECT_EQ(data()->getPotion3(), 2);
    // The accumulated count takes the doubled 40, not the base 20.
    EXPECT_EQ(data()->getAccumulation2(), 40);
    auto card = data()->getMonsterCard(3001);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->MonsterCardState, MonsterCard::stateCollected);
    // Runes 13 and 112 and card 3001 are the first purchase's gifts.
    EXPECT_EQ(runesOf(13), 1);
    EXPECT_EQ(runesOf(112), 1);
    EXPECT_EQ(postsOf("NotifyFirstPurchased"), 1);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("buyCrystalCount"), 40);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("PurchaseCount"), 1);
    EXPECT_FALSE(market()->isFirstPurchase());
    // The pack's label and count are refreshed before the purchase is announced.
    ASSERT_EQ(postsOf("NotifyBuyProduct"), 1);
    // The first purchase is now closed, so the refresh put the pack back to 20 with no label.
    EXPECT_EQ(row(0)->count, 20);
    EXPECT_FALSE(row(0)->cutOffDesc);

    buyPack(0);
    auto second = lastResult();
    ASSERT_EQ(delegate->results.size(), 2u);
    // The second purchase credits the base 20 and gives no gifts: rune 13 stays at one and
    // crystals total 40 + 20 = 60.
    EXPECT_EQ(lines(*second), (std::vector<Line>{{1, 20, pack202}, {13, 2, std::nullopt}}));
    EXPECT_FALSE(second->isFirstPurchase);
    EXPECT_EQ(runesOf(13), 1);
    EXPECT_EQ(postsOf("NotifyFirstPurchased"), 1);
    EXPECT_EQ(data()->getToken(), crystals + 60);
}

TEST_F(GameMarketPurchaseTest, CreditIsSavedBeforeTheTransactionIsFinished)
{
    buyPack(1);
    // Finished only after the save, so nothing is left open and the save on disk matches memory;
    // the pack of 50 was doubled to 100.
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
    auto saved = savedGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getToken(), data()->getToken());
    EXPECT_EQ(saved->getAccumulation2(), 100);
}

TEST_F(GameMarketPurchaseTest, PaymentLeftOpenByAnEarlierRunIsCreditedOnceAtStart)
{
    // The store took the money, then the game stopped before the market saw the payment.
    restart();
    // The market has not been opened since the restart, so the payment stays open.
    Store::shared().addPayment(pack202);
    runUntilIdle();
    ASSERT_EQ(Store::shared().unfinishedTransactions().size(), 1u);
    int32_t crystals = data()->getToken();

    // Delivered at start, before the mall has refreshed the packs: the base count.
    restart();
    market();
    runUntilIdle();
    // Credited at its base of 20, since no refresh has doubled it.
    EXPECT_EQ(data()->getToken(), crystals + 20);
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());

    // A further start finds nothing open, so crystals and the accumulated count stay at 20.
    restart();
    market();
    runUntilIdle();
    EXPECT_EQ(data()->getToken(), crystals + 20);
    EXPECT_EQ(data()->getAccumulation2(), 20);
}

TEST_F(GameMarketPurchaseTest, PaymentSavedAsCreditedBeforeTheGameStoppedIsOnlyFinished)
{
    restart();
    Store::shared().addPayment(pack202);
    runUntilIdle();
    auto open = Store::shared().unfinishedTransactions();
    ASSERT_EQ(open.size(), 1u);
    // The game credited the pack and saved, then stopped before the store finished the payment.
    data()->setToken(data()->getToken() + 40);
    // The mark is "purchase." followed by the transaction identifier, the same one the market
    // checks.
    data()->addExistString("purchase." + open[0].transactionIdentifier);
    data()->saveObject(false);
    int32_t crystals = data()->getToken();

    restart();
    market();
    runUntilIdle();
    // The mark is found, so the payment is only finished and crystals are not added again.
    EXPECT_EQ(data()->getToken(), crystals);
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
}

TEST_F(GameMarketPurchaseTest, SaveMadeWhileCreditingCarriesThePaymentsMark)
{
    // The largest pack reaches the first ladder step, whose reward is saved in the middle of the
    // credit; had the game stopped right there, the payment delivered again must not pay twice.
    std::shared_ptr<GameData> savedWhileCrediting;
    std::string transaction;
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::keyed(this), "NotifyBuyProduct", [&](const platform::Notification&) {
            // At the announcement the transaction is still open, so at(0) finds it, and the save
            // already holds the new total and the mark.
            savedWhileCrediting = savedGameData();
            transaction = Store::shared().unfinishedTransactions().at(0).transactionIdentifier;
        });
    buyPack(4);
    // Removed at once, as the callback holds references to locals of this test.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    ASSERT_TRUE(savedWhileCrediting);
    EXPECT_TRUE(market()->purchaseProgresses()[0]->hasReward());
    EXPECT_EQ(savedWhileCrediting->getAccumulation2(), data()->getAccumulation2());
    EXPECT_TRUE(savedWhileCrediting->checkExistString("purchase." + transaction));
}

TEST_F(GameMarketPurchaseTest, CancelledAndFailedPaymentsCreditNothing)
{
    int32_t crystals = data()->getToken();
    // The next two payments end cancelled, then failed.
    Store::shared().scriptPayments({Store::Outcome::cancelled, Store::Outcome::failed});
    buyPack(1);
    buyPack(2);
    EXPECT_EQ(postsOf("NotifyPurchaseFailed"), 2);
    EXPECT_EQ(data()->getToken(), crystals);
    EXPECT_TRUE(delegate->results.empty());
    EXPECT_TRUE(market()->isFirstPurchase());
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
}

TEST_F(GameMarketPurchaseTest, PackNoRowSellsIsNeitherCreditedNorFinished)
{
    int32_t crystals = data()->getToken();
    // Bought through the store directly, bypassing the market; no row sells this pack, so it is
    // neither credited nor finished and stays open.
    BHAppStore::shareInstance()->buyProductIdentifier("com.game.Brinhold.Crystal530");
    runUntilIdle();
    EXPECT_EQ(postsOf("NotifyPurchaseFailed"), 1);
    EXPECT_EQ(data()->getToken(), crystals);
    EXPECT_EQ(data()->getAccumulation2(), 0);
    EXPECT_TRUE(market()->isFirstPurchase());
    EXPECT_TRUE(delegate->results.empty());
    EXPECT_EQ(Store::shared().unfinishedTransactions().size(), 1u);
}

TEST_F(GameMarketPurchaseTest, BonusInvincibilityPotionsFollowTheBaseCount)
{
    useEnglishEdition(true);
    showMall();
    buyPack(0);  // 6 crystals: a line of no potions
    ASSERT_TRUE(lastResult());
    // The expected potion counts match a tenth of the base count rounded down: 6 gives 0, 20 gives
    // 2, 50 gives 5.
    EXPECT_EQ(lines(*lastResult())[1], (Line{13, 0, std::nullopt}));

    useEnglishEdition(false);
    showMall();
    buyPack(1);  // 50 crystals
    EXPECT_EQ(lines(*lastResult())[1], (Line{13, 5, std::nullopt}));
    // Pack 1 still has its first purchase open, so its 50 is doubled to 100 while the potions
    // follow the base 50.
    EXPECT_EQ(lines(*lastResult())[0], (Line{1, 100, "com.game.Brinhold.Crystal50"}));
}

TEST_F(GameMarketPurchaseTest, LadderStepsAreRewardedAsBoughtCrystalsGrow)
{
    struct Case {
        int32_t accumulation;
        std::set<size_t> alreadyRewarded;
        size_t pack;
        bool packFirstPurchaseOpen;
        int32_t expectedIndex;
        std::set<size_t> expectedRewarded;
    };
    // 450 plus pack 1's base 50 gives 500 and takes step 0; pack 4 with its first purchase open
    // adds 2 × 980 = 1960 and takes steps 0–2. purchaseIndex is the first step this purchase
    // rewards, or −1 when every step was already taken.
    const std::vector<Case> cases = {
        {450, {}, 1, false, 0, {0}},
        {900, {0}, 2, false, 1, {0, 1}},
        {0, {}, 4, true, 0, {0, 1, 2}},
        {6000, {0, 1, 2, 3, 4, 5, 6, 7}, 1, false, -1, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accumulation);
        // Each case restarts and clears the ladder progress so earlier cases leave no taken steps.
        restart();
        data()->setAccumulation2(c.accumulation);
        data()->purchaseProgress = Json::object();
        for (size_t step : c.alreadyRewarded)
            market()->purchaseProgresses()[step]->setHasReward(true);
        if (!c.packFirstPurchaseOpen)
            closePackFirstPurchase(c.pack);
        showMall();
        int32_t soul = data()->getSoul();
        buyPack(c.pack);
        ASSERT_TRUE(lastResult());
        EXPECT_EQ(lastResult()->purchaseIndex, c.expectedIndex);
        EXPECT_EQ(rewardedSteps(), c.expectedRewarded);
        // The taken steps are in the saved game at once.
        auto saved = savedGameData();
        ASSERT_TRUE(saved);
        // The saved ladder progress must equal the one in memory right after the purchase.
        EXPECT_EQ(saved->purchaseProgress, data()->purchaseProgress);
        if (c.accumulation == 450) {
            EXPECT_EQ(data()->getSoul(), soul + 50);
            EXPECT_EQ(data()->getDust(), 500);
        }
        if (c.accumulation == 0) {
            EXPECT_EQ(data()->getAccumulation2(), 1960);
            EXPECT_EQ(runesOf(21), 1);
        }
        if (c.accumulation == 900)
            EXPECT_EQ(data()->getMonsterCard(3003)->MonsterCardState, MonsterCard::stateCollected);
    }
}

TEST_F(GameMarketPurchaseTest, ReminderLastsTwentyFiveHours)
{
    EXPECT_FALSE(market()->hasReminded());
    market()->setHasReminded(true);
    const int64_t minute = 60 * 1000;
    // 24 hours 59 minutes after being set, the reminder still holds; one more minute ends it.
    clock->setWallMs(clock->wallMs() + (24 * 60 + 59) * minute);
    EXPECT_TRUE(market()->hasReminded());
    clock->setWallMs(clock->wallMs() + minute);
    EXPECT_FALSE(market()->hasReminded());
    market()->setHasReminded(true);
    // Moving the clock back 48 hours keeps the reminder set.
    clock->setWallMs(clock->wallMs() - 48 * 60 * minute);  // the clock was set back
    EXPECT_TRUE(market()->hasReminded());
}

}  // namespace

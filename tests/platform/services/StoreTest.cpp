/*
 * Tests the store as driven by settings and scripted outcomes. Products are looked up in the
 * store.catalogue setting override and answered only when the run loop runs. Identifiers not in
 * the catalogue are dropped, and a forced failure gives no products plus an error text. Scripted
 * payment outcomes reach observers in the order the payments were added; once the script runs out,
 * payments are purchased. Transactions left unfinished are delivered again to an observer of a new
 * Store instance, and a later payment gets a new transaction identifier.
 */
#include "platform/services/Store.h"

#include <gtest/gtest.h>

#include "platform/foundation/Settings.h"
#include "support/BrinholdTest.h"
#include "support/ConfirmedPayments.h"

using platform::Store;
using platform::StoreTransaction;
using platform::TransactionState;

namespace {

// Appends every batch it is sent, so seen holds all transactions in arrival order across calls.
struct Recorder : platform::StoreTransactionObserver {
    void paymentQueueUpdatedTransactions(const std::vector<StoreTransaction>& transactions) override {
        seen.insert(seen.end(), transactions.begin(), transactions.end());
    }
    std::vector<StoreTransaction> seen;
};

class StoreTest : public BrinholdTest {
protected:
    // Registers a new recorder on the given store and returns it so the test can read what
    // arrived.
    std::shared_ptr<Recorder> observe(Store& store) {
        auto recorder = std::make_shared<Recorder>();
        store.addTransactionObserver(recorder);
        return recorder;
    }
};

TEST_F(StoreTest, ProductsComeFromTheCatalogueSetting) {
    platform::Settings::shared().setOverride(
        "store.catalogue", Json::array({{{"id", "p.50"}, {"title", "50"}, {"price", 0.99}}, {{"id", "p.100"}}}));
    std::optional<std::vector<platform::StoreProduct>> products;
    // p.999 is not in the catalogue, so only p.50 is expected back. The second callback argument,
    // the error text, is ignored here.
    Store::shared().requestProducts({"p.50", "p.999"}, [&](auto answer, auto) { products = answer; });
    EXPECT_FALSE(products);  // answers later, like the real store
    runUntilIdle();
    ASSERT_TRUE(products);
    ASSERT_EQ(products->size(), 1u);
    EXPECT_EQ((*products)[0].productIdentifier, "p.50");
    EXPECT_DOUBLE_EQ((*products)[0].price, 0.99);

    // From here on requests fail: the callback gets an empty optional and a non-empty message.
    Store::shared().setFailsProductRequests(true);
    std::string error;
    Store::shared().requestProducts({"p.50"}, [&](auto answer, auto text) {
        products = answer;
        error = text;
    });
    runUntilIdle();
    EXPECT_FALSE(products);
    EXPECT_FALSE(error.empty());
}

TEST_F(StoreTest, ScriptedOutcomesReachTheObserver) {
    brinhold_test::confirmPayments();
    auto recorder = observe(Store::shared());
    Store::shared().scriptPayments({Store::Outcome::cancelled, Store::Outcome::failed, Store::Outcome::deferred});
    // Four payments meet three scripted outcomes; the fourth finds the script used up and is
    // expected to be purchased.
    for (int i = 0; i < 4; ++i) Store::shared().addPayment("p.50");
    runUntilIdle();
    ASSERT_EQ(recorder->seen.size(), 4u);
    EXPECT_EQ(recorder->seen[0].state, TransactionState::failed);
    // A cancellation is reported as a failed state carrying the cancelled error code, which lets
    // an observer tell it apart from the plain failure that follows.
    EXPECT_EQ(recorder->seen[0].errorCode, StoreTransaction::kPaymentCancelled);
    EXPECT_EQ(recorder->seen[0].errorDescription, "Payment cancelled");
    EXPECT_EQ(recorder->seen[1].state, TransactionState::failed);
    EXPECT_NE(recorder->seen[1].errorCode, StoreTransaction::kPaymentCancelled);
    EXPECT_EQ(recorder->seen[2].state, TransactionState::deferred);
    EXPECT_EQ(recorder->seen[3].state, TransactionState::purchased);
    // Three of the four remain: the cancelled one, the failed one and the purchase.
    EXPECT_EQ(Store::shared().unfinishedTransactions().size(), 3u);  // deferred ones are not final
}

TEST_F(StoreTest, UnfinishedTransactionsAreDeliveredAgainAfterARestart) {
    brinhold_test::confirmPayments();
    auto recorder = observe(Store::shared());
    Store::shared().addPayment("p.50");
    Store::shared().addPayment("p.100");
    runUntilIdle();
    ASSERT_EQ(recorder->seen.size(), 2u);
    // Only the first purchase is finished, so just p.100 should be delivered again after the
    // restart.
    Store::shared().finishTransaction(recorder->seen[0].transactionIdentifier);

    // A second Store instance plays the restarted app. Its observer receives the unfinished p.100
    // purchase when the run loop is drained.
    Store restarted;
    brinhold_test::confirmPayments(restarted);
    auto later = observe(restarted);
    runUntilIdle();
    ASSERT_EQ(later->seen.size(), 1u);
    EXPECT_EQ(later->seen[0].productIdentifier, "p.100");
    EXPECT_EQ(later->seen[0].state, TransactionState::purchased);
    restarted.addPayment("p.50");
    runUntilIdle();
    // A new payment for the same product must get a new transaction identifier rather than reuse
    // the finished one.
    EXPECT_NE(later->seen.back().transactionIdentifier, recorder->seen[0].transactionIdentifier);
}

}  // namespace

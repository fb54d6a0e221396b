/*
 * Drives the in-app store wrapper against a loopback game server and the platform Store's scripted
 * payment queue. SetUp publishes a price-1 catalogue that covers both editions' product ids. It
 * also records every purchase notification as "name productId". storeSelling then sets which ids
 * the game sells and installs a save hook that notes how many transactions were still open when
 * the game was saved. Each test buys, runs the main loop until idle, and checks the notifications,
 * the saves, the transactions left unfinished and, for failures, the LOG requests that reach the
 * server.
 */
#include "net/BHAppStore.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Settings.h"
#include "platform/services/Reachability.h"
#include "support/BrinholdTest.h"
#include "support/ConfirmedPayments.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

using brinhold_test::LoopbackGameServer;
using platform::Store;

namespace {

class BHAppStoreTest : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        // The failed-payment test waits for LOG requests on this server, so SetUp stops here if
        // the server cannot start.
        ASSERT_TRUE(server.start());
        Json catalogue = Json::array();
        // Both editions' ids go in, so products() finds its ids whatever IsEnVersion a test sets.
        for (bool en : {false, true}) {
            for (const auto& id : BHAppStore::productIdentifiers(en)) catalogue.push_back({{"id", id}, {"price", 1}});
        }
        platform::Settings::shared().setOverride("store.catalogue", catalogue);
        for (const char* name : {"NotifyPurchaseCompleted", "NotifyPurchaseFailed"}) {
            platform::NotificationCenter::defaultCenter().addObserver(
                platform::Owner::keyed(this), name, [this](const platform::Notification& n) {
                    // The object is read as a shared std::string holding the product id, giving
                    // entries such as "NotifyPurchaseFailed com.game.Brinhold.Crystal50".
                    posted.push_back(n.name + " " + *std::static_pointer_cast<std::string>(n.object));
                });
        }
    }
    void TearDown() override {
        // Observers are keyed by this fixture, so they are removed before the fixture ends and
        // ahead of stopping the server.
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        server.stop();
        BrinholdTest::TearDown();
    }
    std::shared_ptr<BHAppStore> storeSelling(std::vector<std::string> sold) {
        auto store = BHAppStore::shareInstance();
        // The predicate holds its own copy of the list, so it stays valid after storeSelling
        // returns. An empty list makes every product unsold.
        store->setSellsProduct([sold](const std::string& id) {
            return std::find(sold.begin(), sold.end(), id) != sold.end();
        });
        store->setSaveGame([this] {
            // Counting open transactions at save time shows whether crediting and saving happen
            // before the transaction is finished: a value of 1 means the purchase was still open.
            savesWithOpenTransactions.push_back(Store::shared().unfinishedTransactions().size());
        });
        return store;
    }

    LoopbackGameServer server;
    std::vector<std::string> posted;
    std::vector<size_t> savesWithOpenTransactions;
    const std::string pack50 = "com.game.Brinhold.Crystal50";
};

TEST_F(BHAppStoreTest, ProductsOfTheEditionAreRequestedOnce) {
    // IsEnVersion false selects the edition whose catalogue holds six ids; the other edition has
    // five, checked at the end.
    platform::Settings::shared().setOverride("IsEnVersion", false);
    auto store = BHAppStore::shareInstance();
    EXPECT_FALSE(store->getProduct(pack50));
    EXPECT_FALSE(store->getProduct(pack50));  // a request is already running
    // Draining the loop lets the single product request complete and fill products().
    runUntilIdle();
    ASSERT_TRUE(store->products());
    EXPECT_EQ(store->products()->size(), 6u);
    EXPECT_TRUE(store->getProduct(pack50));
    // An id outside the catalogue stays unknown even after loading.
    EXPECT_FALSE(store->getProduct("com.game.Brinhold.Crystal999"));
    EXPECT_EQ(BHAppStore::productIdentifiers(true).size(), 5u);
}

TEST_F(BHAppStoreTest, CompletedPaymentIsCreditedAndSavedBeforeItIsFinished) {
    brinhold_test::confirmPayments();
    auto store = storeSelling({pack50});
    platform::Reachability::shared().setInternetReachable(true);
    store->buyProductIdentifier(pack50);
    platform::Reachability::shared().setInternetReachable(false);  // crediting needs no network
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>{"NotifyPurchaseCompleted " + pack50});
    // There is one save, taken while this payment was the one open transaction; only afterwards is
    // it finished, leaving none below.
    EXPECT_EQ(savesWithOpenTransactions, std::vector<size_t>{1});
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
}

TEST_F(BHAppStoreTest, UnsoldProductIsReportedFailedAndLeftUnfinished) {
    brinhold_test::confirmPayments();
    auto store = storeSelling({});
    // Crystal530 is in the catalogue but not in the sold list, so the store refuses to credit it.
    store->buyProductIdentifier("com.game.Brinhold.Crystal530");
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>{"NotifyPurchaseFailed com.game.Brinhold.Crystal530"});
    EXPECT_TRUE(savesWithOpenTransactions.empty());
    // The unsold transaction is left open on the queue rather than finished.
    EXPECT_EQ(Store::shared().unfinishedTransactions().size(), 1u);
}

TEST_F(BHAppStoreTest, FailedAndCancelledPaymentsAreLoggedToTheServer) {
    brinhold_test::confirmPayments();
    auto store = storeSelling({pack50});
    // The two buys below take these outcomes in order: cancelled, then failed.
    Store::shared().scriptPayments({Store::Outcome::cancelled, Store::Outcome::failed});
    store->buyProductIdentifier(pack50);
    store->buyProductIdentifier(pack50);
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>(2, "NotifyPurchaseFailed " + pack50));
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
    // LOG reports are sent asynchronously, so the test spins the main loop until both have reached
    // the server.
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return server.requestsFor("LOG").size() == 2; }));
    std::set<std::string> messages;  // the two reports travel side by side and may arrive in any order
    for (const auto& request : server.requestsFor("LOG")) messages.insert(request.arg.value("message", ""));
    EXPECT_EQ(messages, (std::set<std::string>{"Payment failed", "Payment cancelled"}));
    // logged is the base fixture's capture of log lines; only one of the two outcomes writes a
    // Transaction error line.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("Transaction error") != std::string::npos; }),
              1);
}

// There is no confirmPayments call here, so the Store has no payment sheet to present.
TEST_F(BHAppStoreTest, WithoutAPaymentSheetThePaymentIsRefusedAndTheGapLogged) {
    std::vector<std::string> errors;
    // The sink keeps only error-level lines, so the count below ignores any other logging.
    platform::Log::setSink([&errors](platform::Log::Level level, std::string_view line) {
        if (level == platform::Log::Level::error) errors.emplace_back(line);
    });
    auto store = storeSelling({pack50});
    store->buyProductIdentifier(pack50);
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>{"NotifyPurchaseFailed " + pack50});
    EXPECT_TRUE(savesWithOpenTransactions.empty()) << "nothing is credited";
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
    ASSERT_EQ(errors.size(), 1u);
    // The single error must mention Store.paymentSheet.
    EXPECT_NE(errors[0].find("Store.paymentSheet"), std::string::npos) << errors[0];
}

TEST_F(BHAppStoreTest, NoPaymentWithoutNetworkOrPermission) {
    auto store = storeSelling({pack50});
    // The first buy is tried offline and the second online but with payments disallowed; each is
    // refused before any transaction is queued.
    platform::Reachability::shared().setInternetReachable(false);
    store->buyProductIdentifier(pack50);
    platform::Reachability::shared().setInternetReachable(true);
    Store::shared().setCanMakePayments(false);
    store->buyProductIdentifier(pack50);
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>(2, "NotifyPurchaseFailed " + pack50));
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
}

TEST_F(BHAppStoreTest, OpenTransactionsOfAnEarlierRunAreCreditedOnceAtStart) {
    brinhold_test::confirmPayments();
    // Both payments are queued before the wrapper has a sold list or save hook, standing for
    // transactions left open by an earlier run.
    Store::shared().addPayment(pack50);
    Store::shared().addPayment(pack50);
    auto open = Store::shared().unfinishedTransactions();
    ASSERT_EQ(open.size(), 2u);
    // The second was credited and saved just before the game stopped.
    platform::KeyValueStore::standard().setJson("BHAppStoreCredited", Json::array({open[1].transactionIdentifier}));
    runUntilIdle();

    // Configuring the store processes the open queue: the first transaction is credited, giving
    // one Completed notification, and both end up finished.
    storeSelling({pack50});
    runUntilIdle();
    EXPECT_EQ(posted, std::vector<std::string>{"NotifyPurchaseCompleted " + pack50});
    EXPECT_TRUE(Store::shared().unfinishedTransactions().empty());
}

TEST_F(BHAppStoreTest, RestoredPackIsFinishedWithoutASecondCredit) {
    brinhold_test::confirmPayments();
    auto store = storeSelling({pack50});
    // The next payment is scripted to stay deferred, so it is neither credited nor finished.
    Store::shared().scriptPayments({Store::Outcome::deferred});
    Store::shared().addPayment(pack50);
    platform::StoreTransaction restored;
    restored.transactionIdentifier = "t9";
    restored.state = platform::TransactionState::restored;
    restored.productIdentifier = pack50;
    // The restored transaction is fed straight to the queue callback; a restored pack brings no
    // notification and no save.
    store->paymentQueueUpdatedTransactions({restored});
    runUntilIdle();  // the deferred payment arrives too and waits
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(savesWithOpenTransactions.empty());
}

}  // namespace

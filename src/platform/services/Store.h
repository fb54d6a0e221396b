#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Hook.h"

namespace platform {

struct StoreProduct {
    std::string productIdentifier;
    std::string localizedTitle;
    double price = 0;
};

enum class TransactionState { purchasing, purchased, failed, restored, deferred };

struct StoreTransaction {
    static constexpr int kPaymentCancelled = 2;

    std::string transactionIdentifier;
    TransactionState state = TransactionState::purchasing;
    std::string productIdentifier;
    int errorCode = 0;
    std::string errorDescription;
};

class StoreTransactionObserver {
public:
    virtual ~StoreTransactionObserver() = default;
    virtual void paymentQueueUpdatedTransactions(const std::vector<StoreTransaction>& transactions) = 0;
};

// The platform store: products, payments and the payment queue. The local stand-in sells the
// products of its catalogue setting ("store.catalogue": [{"id", "title", "price"}]), keeps every
// transaction that is not finished in the key/value store and delivers those again to the first
// observer after a restart. As a phone's store does, it asks the player on its own sheet before it
// charges; a sheet answered no, or no sheet at all, ends the payment as cancelled. Tests script the outcome of coming
// payments. Everything it reports arrives later on the main run loop, as the real store's callbacks do.
class Store : public std::enable_shared_from_this<Store> {
public:
    enum class Outcome { purchased, failed, cancelled, deferred };
    using ProductsAnswer = std::function<void(std::optional<std::vector<StoreProduct>> products, std::string error)>;
    // Shows the product and its price and answers once whether the player confirmed the payment.
    using PaymentSheet = std::function<void(const StoreProduct& product, std::function<void(bool confirmed)> answer)>;

    static Store& shared();
    Store();

    bool canMakePayments() const { return canMakePayments_; }
    void requestProducts(std::vector<std::string> identifiers, ProductsAnswer answer);
    void addTransactionObserver(std::weak_ptr<StoreTransactionObserver> observer);
    // Asks on the payment sheet first; nothing is charged or recorded until the player confirms.
    void addPayment(const std::string& productIdentifier);
    void finishTransaction(const std::string& transactionIdentifier);
    std::vector<StoreTransaction> unfinishedTransactions() const;

    // Scripting: how payments end (default purchased), payments allowed, product requests failing.
    void scriptPayments(std::vector<Outcome> outcomes) { scripted_ = std::move(outcomes); }
    void setCanMakePayments(bool can) { canMakePayments_ = can; }
    void setFailsProductRequests(bool fails) { failsProductRequests_ = fails; }
    // The sheet is the screens' to draw; the start-up plugs it in.
    void setPaymentSheet(PaymentSheet sheet) { paymentSheet_ = std::move(sheet); }

private:
    static std::vector<StoreProduct> catalogueProducts(const std::vector<std::string>& identifiers);
    void takePayment(const std::string& productIdentifier);
    void endPayment(const std::string& productIdentifier, Outcome outcome);
    void deliver(std::vector<StoreTransaction> transactions);
    void save() const;

    std::vector<std::weak_ptr<StoreTransactionObserver>> observers_;
    std::vector<StoreTransaction> unfinished_;
    std::vector<Outcome> scripted_;
    // Without a sheet nobody confirmed the payment: it is refused, never charged unasked.
    platform::Hook<void(const StoreProduct&, std::function<void(bool)>)> paymentSheet_{
        "Store.paymentSheet", [](const StoreProduct&, std::function<void(bool)> answer) { answer(false); }};
    bool canMakePayments_ = true;
    bool failsProductRequests_ = false;
    int64_t nextTransaction_ = 1;
};

}  // namespace platform

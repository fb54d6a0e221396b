/*
 * Sells catalogue products through the payment sheet, turns each ending into a numbered
 * transaction and keeps unfinished ones in a single key/value entry. addPayment asks the sheet,
 * then takePayment picks a scripted or default outcome and endPayment builds, saves and delivers
 * the transaction. finishTransaction removes it and saves again. The constructor reloads the saved
 * entry, so the first observer after a restart gets the leftovers.
 */
#include "platform/services/Store.h"

#include <algorithm>

#include "platform/foundation/Json.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {

// The open transactions and the next transaction number, in one entry: one write keeps them
// together, so a process killed while taking a payment never hands out a number twice.
constexpr const char* kTransactionsKey = "StoreTransactions";

// The state is stored as its enum position, which fromJson range-checks on load.
Json toJson(const StoreTransaction& t) {
    return {{"id", t.transactionIdentifier}, {"state", static_cast<int>(t.state)}, {"product", t.productIdentifier},
            {"errorCode", t.errorCode},      {"error", t.errorDescription}};
}

std::optional<StoreTransaction> fromJson(const Json& j) {
    // An entry without a string id is dropped instead of failing the whole load.
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string()) return std::nullopt;
    StoreTransaction t;
    t.transactionIdentifier = j["id"].get<std::string>();
    int state = j.value("state", 0);
    // Only positions 0 through deferred (4) are accepted; anything else drops the entry.
    if (state < 0 || state > static_cast<int>(TransactionState::deferred)) return std::nullopt;
    t.state = static_cast<TransactionState>(state);
    t.productIdentifier = j.value("product", "");
    t.errorCode = j.value("errorCode", 0);
    t.errorDescription = j.value("error", "");
    return t;
}

}  // namespace

Store& Store::shared() { return *SharedInstance<Store>::get(); }

Store::Store() {
    // A missing or malformed entry leaves an empty list and numbering from 1, and bad rows are
    // skipped one by one.
    Json saved = KeyValueStore::standard().jsonForKey(kTransactionsKey).value_or(Json::object());
    if (!saved.is_object()) return;
    const Json open = saved.value("unfinished", Json::array());
    for (const auto& entry : open.is_array() ? open : Json::array()) {
        if (auto t = fromJson(entry)) unfinished_.push_back(*t);
    }
    const Json next = saved.value("next", Json(1));
    // A stored number below 1 is raised to 1, so identifiers start at "t1" at the lowest.
    if (next.is_number_integer()) nextTransaction_ = std::max<int64_t>(1, next.get<int64_t>());
}

std::vector<StoreProduct> Store::catalogueProducts(const std::vector<std::string>& identifiers) {
    std::vector<StoreProduct> products;
    Json catalogue = Settings::shared().value("store.catalogue").value_or(Json::array());
    // Results follow catalogue order, not the requested order. Unknown identifiers are left out,
    // and a duplicated catalogue row yields a duplicate product.
    for (const auto& row : catalogue.is_array() ? catalogue : Json::array()) {
        if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) continue;
        std::string id = row["id"].get<std::string>();
        if (std::find(identifiers.begin(), identifiers.end(), id) == identifiers.end()) continue;
        double price = row.contains("price") && row["price"].is_number() ? row["price"].get<double>() : 0.0;
        // A missing title falls back to the identifier, and a missing price to 0.
        std::string title = row.contains("title") && row["title"].is_string() ? row["title"].get<std::string>() : id;
        products.push_back({id, title, price});
    }
    return products;
}

void Store::requestProducts(std::vector<std::string> identifiers, ProductsAnswer answer) {
    // Failure is decided when the request is made, not when the answer runs.
    bool fails = failsProductRequests_;
    RunLoop::main().post([identifiers = std::move(identifiers), answer = std::move(answer), fails] {
        if (fails) return answer(std::nullopt, "Cannot connect to the store");
        answer(catalogueProducts(identifiers), "");
    });
}

void Store::addTransactionObserver(std::weak_ptr<StoreTransactionObserver> observer) {
    observers_.push_back(std::move(observer));
    // Transactions left open by an earlier run reach the observer as soon as it is there.
    if (observers_.size() == 1 && !unfinished_.empty()) deliver(unfinished_);
}

void Store::addPayment(const std::string& productIdentifier) {
    auto products = catalogueProducts({productIdentifier});
    // A product missing from the catalogue is still offered, with its identifier as title and
    // price 0.
    const StoreProduct product = products.empty() ? StoreProduct{productIdentifier, productIdentifier, 0} : products.front();
    std::weak_ptr<Store> weak = weak_from_this();
    paymentSheet_(product, [weak, productIdentifier](bool confirmed) {
        auto self = weak.lock();
        // A store gone before the sheet answers ends nothing.
        if (!self) return;
        if (confirmed) self->takePayment(productIdentifier);
        else self->endPayment(productIdentifier, Outcome::cancelled);
    });
}

void Store::takePayment(const std::string& productIdentifier) {
    Outcome outcome = Outcome::purchased;
    // Scripted outcomes are used front first, one per confirmed payment; when none are left the
    // payment is purchased.
    if (!scripted_.empty()) {
        outcome = scripted_.front();
        scripted_.erase(scripted_.begin());
    }
    endPayment(productIdentifier, outcome);
}

void Store::endPayment(const std::string& productIdentifier, Outcome outcome) {
    StoreTransaction t;
    // Every ending uses up a number, cancelled ones included: with nextTransaction_ at 3 this
    // gives "t3" and leaves 4.
    t.transactionIdentifier = "t" + std::to_string(nextTransaction_++);
    t.productIdentifier = productIdentifier;
    switch (outcome) {
        case Outcome::purchased: t.state = TransactionState::purchased; break;
        case Outcome::deferred: t.state = TransactionState::deferred; break;
        case Outcome::cancelled:
            t.state = TransactionState::failed;
            t.errorCode = StoreTransaction::kPaymentCancelled;
            t.errorDescription = "Payment cancelled";
            break;
        case Outcome::failed:
            t.state = TransactionState::failed;
            t.errorDescription = "Payment failed";
            break;
    }
    // A deferred transaction is delivered but not kept, so it is neither saved nor replayed after
    // a restart.
    if (t.state != TransactionState::deferred) unfinished_.push_back(t);
    // Saving before delivering keeps the number and the transaction on disk before any observer
    // sees them.
    save();
    deliver({t});
}

void Store::finishTransaction(const std::string& transactionIdentifier) {
    // An unknown identifier removes nothing but still rewrites the entry.
    std::erase_if(unfinished_, [&](const StoreTransaction& t) { return t.transactionIdentifier == transactionIdentifier; });
    save();
}

std::vector<StoreTransaction> Store::unfinishedTransactions() const { return unfinished_; }

void Store::deliver(std::vector<StoreTransaction> transactions) {
    // The observer list is copied now, so observers added later miss this batch, and expired ones
    // are skipped when it runs.
    auto observers = observers_;
    RunLoop::main().post([observers = std::move(observers), transactions = std::move(transactions)] {
        for (const auto& weak : observers) {
            if (auto observer = weak.lock()) observer->paymentQueueUpdatedTransactions(transactions);
        }
    });
}

void Store::save() const {
    Json entries = Json::array();
    for (const auto& t : unfinished_) entries.push_back(toJson(t));
    // The list and the next number go into one entry in a single write.
    KeyValueStore::standard().setJson(kTransactionsKey, Json{{"unfinished", entries}, {"next", nextTransaction_}});
}

}  // namespace platform

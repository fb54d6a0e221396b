/*
 * Wraps the platform store for the game's crystal packs. didCreate registers the shared instance
 * as the store's transaction observer. requestProducts loads the catalogue once in the background,
 * and getProduct answers from that cache. Store updates go through paymentQueueUpdatedTransactions
 * to the complete, failed or restore paths. A completed purchase is credited through the
 * plugged-in hooks and the game is saved, all under a key-value store hold. Its transaction
 * identifier is kept in a persisted list until the store finishes it, and each outcome is posted
 * with the product identifier as the notification's object.
 */
#include "net/BHAppStore.h"

#include <algorithm>

#include "net/NetService.h"
#include "net/ServerSettings.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/services/Reachability.h"

namespace {

// Observers of these two names receive the product identifier as a shared string.
constexpr const char* kCompleted = "NotifyPurchaseCompleted";
constexpr const char* kFailed = "NotifyPurchaseFailed";
// Transactions credited but perhaps not yet finished when the game stopped.
constexpr const char* kCreditedKey = "BHAppStoreCredited";

void postWithIdentifier(const char* name, const std::string& identifier) {
    platform::NotificationCenter::defaultCenter().post(name, std::make_shared<std::string>(identifier));
}

// A missing key or a stored value that is not an array both read as an empty array, so callers can
// search and append without checking the type.
Json creditedList() {
    Json list = platform::KeyValueStore::standard().jsonForKey(kCreditedKey).value_or(Json::array());
    return list.is_array() ? list : Json::array();
}

}  // namespace

std::shared_ptr<BHAppStore> BHAppStore::shareInstance() { return platform::SharedInstance<BHAppStore>::get(); }

// Must run once the instance is owned by a shared_ptr, since weak_from_this is empty before that;
// the store is handed only a weak reference.
void BHAppStore::didCreate() {
    requestProcessing_ = false;
    platform::Store::shared().addTransactionObserver(weak_from_this());
}

// Picks the identifier set for the edition; the non-English set has one pack more than the English
// set.
std::vector<std::string> BHAppStore::productIdentifiers(bool isEnVersion) {
    if (isEnVersion)
        return {"com.Quillbar.Brinhold.Crystal202", "com.Quillbar.Brinhold.Crystal50",
                "com.Quillbar.Brinhold.Crystal100", "com.Quillbar.Brinhold.Crystal210",
                "com.Quillbar.Brinhold.Crystal750"};
    return {"com.game.Brinhold.Crystal202", "com.game.Brinhold.Crystal50",  "com.game.Brinhold.Crystal100",
            "com.game.Brinhold.Crystal210", "com.game.Brinhold.Crystal530", "com.game.Brinhold.Crystal750"};
}

// Returns at once once a catalogue is held; the in-flight flag keeps getProduct from starting a
// second load. On error products_ stays empty and the flag is cleared, so the next getProduct
// tries again.
void BHAppStore::requestProducts() {
    if (products_) return;
    requestProcessing_ = true;
    std::weak_ptr<BHAppStore> weak = weak_from_this();
    platform::Store::shared().requestProducts(productIdentifiers(ServerSettings::isEnVersion()),
                                              [weak](auto products, const std::string& error) {
                                                  // The answer may arrive after the instance is gone;
                                                  // the weak lock drops it then.
                                                  auto self = weak.lock();
                                                  if (!self) return;
                                                  self->requestProcessing_ = false;
                                                  if (products) {
                                                      self->products_ = std::move(products);
                                                  } else {
                                                      platform::Log::warn("SKProductsRequest error: " + error);
                                                  }
                                              });
}

// Answers nothing while the catalogue is still loading, or for an identifier it does not list, so
// callers must ask again later.
std::optional<platform::StoreProduct> BHAppStore::getProduct(const std::string& identifier) {
    if (!products_) {
        if (!requestProcessing_) requestProducts();
        return std::nullopt;
    }
    auto found = std::find_if(products_->begin(), products_->end(),
                              [&](const auto& product) { return product.productIdentifier == identifier; });
    return found == products_->end() ? std::nullopt : std::optional(*found);
}

bool BHAppStore::canMakePurchase() const { return platform::Store::shared().canMakePayments(); }

bool BHAppStore::isNetworkOK() const { return platform::Reachability::shared().isInternetReachable(); }

void BHAppStore::buyProductIdentifier(const std::string& identifier) {
    // Offline or with payments disabled, the failure is posted at once and no payment reaches the
    // store.
    if (!isNetworkOK() || !canMakePayments()) return postWithIdentifier(kFailed, identifier);
    platform::Log::info("Buying " + identifier + "...");
    platform::Store::shared().addPayment(identifier);
}

void BHAppStore::paymentQueueUpdatedTransactions(const std::vector<platform::StoreTransaction>& transactions) {
    for (const auto& transaction : transactions) {
        switch (transaction.state) {
            case platform::TransactionState::purchased: completeTransaction(transaction); break;
            case platform::TransactionState::failed: failedTransaction(transaction); break;
            case platform::TransactionState::restored: restoreTransaction(transaction); break;
            // Purchases still in progress or deferred are left alone, and nothing is posted for
            // them.
            case platform::TransactionState::purchasing:
            case platform::TransactionState::deferred: break;
        }
    }
}

// Crediting needs no network: the store has taken the money, so the pack is credited and the game
// saved before the transaction is finished. A pack the catalogue does not sell stays unfinished.
void BHAppStore::completeTransaction(const platform::StoreTransaction& transaction) {
    platform::Log::info("completeTransaction...");
    const std::string& id = transaction.transactionIdentifier;
    // A transaction marked in a saved game or still in the persisted list skips crediting and is
    // only finished. This makes a delivery that comes again harmless.
    if (!wasCredited(id)) {
        // Returning before finishTransaction leaves the payment open with the store.
        if (!sellsProduct_(transaction.productIdentifier)) {
            platform::Log::warn("purchase of an unsold product left unfinished: " + transaction.productIdentifier);
            return postWithIdentifier(kFailed, transaction.productIdentifier);
        }
        {
            // What crediting keeps beside the saved game (first-purchase flags, purchase counters) is
            // written in the save's transaction: a kill before the save leaves none of it, and the
            // payment delivered again is credited as it would have been.
            platform::KeyValueStore::Hold hold(platform::KeyValueStore::standard());
            // The mark comes before the credit so that any save holding the credit also holds the
            // mark.
            markCreditedInGame_(id);
            provideContent(transaction.productIdentifier);
            saveGame_();
        }
        // Written after the hold closes, so the key-value list also records the identifier until
        // the store has finished it.
        markCredited(id);
    }
    platform::Store::shared().finishTransaction(id);
    // Once finished, the identifier leaves the list so it does not grow; for example, ["a","b"]
    // with "a" finished becomes ["b"]. From then on only the saved game's mark guards against a
    // repeat.
    Json list = creditedList();
    list.erase(std::remove(list.begin(), list.end(), Json(id)), list.end());
    platform::KeyValueStore::standard().setJson(kCreditedKey, list);
}

// The packs are consumables: a restored one was credited when it was bought.
void BHAppStore::restoreTransaction(const platform::StoreTransaction& transaction) {
    platform::Log::info("restoreTransaction...");
    // Finishes the transaction without crediting anything.
    platform::Store::shared().finishTransaction(transaction.transactionIdentifier);
}

void BHAppStore::failedTransaction(const platform::StoreTransaction& transaction) {
    // A cancelled payment logs no warning, but it is still finished, logged to the server and
    // posted as failed.
    if (transaction.errorCode != platform::StoreTransaction::kPaymentCancelled)
        platform::Log::warn("Transaction error: " + transaction.errorDescription);
    platform::Store::shared().finishTransaction(transaction.transactionIdentifier);
    logPurchaseMessage(transaction.errorDescription);
    postWithIdentifier(kFailed, transaction.productIdentifier);
}

// Credits nothing itself; observers of the completed notification do the crediting.
void BHAppStore::provideContent(const std::string& identifier) {
    platform::Log::info("Toggling flag for: " + identifier);
    postWithIdentifier(kCompleted, identifier);
}

void BHAppStore::logPurchaseMessage(const std::optional<std::string>& message) {
    Json arg = Json::object();
    // With no message, an empty object is sent with the LOG request.
    if (message) arg["message"] = *message;
    NetService::shareInstance()->loadRequestOfType("LOG", arg);
}

// Checks the saved game first, then the persisted list.
bool BHAppStore::wasCredited(const std::string& transactionIdentifier) const {
    if (savedAsCredited_(transactionIdentifier)) return true;
    Json list = creditedList();
    return std::find(list.begin(), list.end(), Json(transactionIdentifier)) != list.end();
}

// Appends without removing duplicates; completeTransaction calls this only after wasCredited was
// false.
void BHAppStore::markCredited(const std::string& transactionIdentifier) {
    Json list = creditedList();
    list.push_back(transactionIdentifier);
    platform::KeyValueStore::standard().setJson(kCreditedKey, list);
}

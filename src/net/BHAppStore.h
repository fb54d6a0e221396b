#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Hook.h"
#include "platform/services/Store.h"

// The game's wrapper of the platform store for the crystal packs. It loads the products of the
// edition's identifier set, starts payments, and reports each outcome with "NotifyPurchaseCompleted"
// (the market credits the pack inside that post) or "NotifyPurchaseFailed", object the identifier.
// A completed payment is finished only after it was credited and the game saved; a payment for a
// pack no catalogue row sells stays unfinished; a transaction is never credited twice.
class BHAppStore : public platform::StoreTransactionObserver, public std::enable_shared_from_this<BHAppStore> {
public:
    // Hooks the start-up plugs in: whether the market's catalogue sells an identifier; marking a
    // transaction as credited in the game just before its credit, so that any save holding the
    // credit holds the mark too (also a save made while crediting); saving the game after the
    // credit; and whether a saved game holds the mark, so a payment delivered again is never
    // credited twice.
    using SellsProduct = std::function<bool(const std::string& productIdentifier)>;
    using MarkCredited = std::function<void(const std::string& transactionIdentifier)>;
    using SaveGame = std::function<void()>;
    using SavedAsCredited = std::function<bool(const std::string& transactionIdentifier)>;

    static std::shared_ptr<BHAppStore> shareInstance();
    void didCreate();

    static std::vector<std::string> productIdentifiers(bool isEnVersion);

    void requestProducts();
    std::optional<platform::StoreProduct> getProduct(const std::string& identifier);
    void buyProductIdentifier(const std::string& identifier);
    const std::optional<std::vector<platform::StoreProduct>>& products() const { return products_; }
    bool canMakePayments() const { return canMakePurchase(); }
    bool canMakePurchase() const;
    bool isNetworkOK() const;
    void provideContent(const std::string& identifier);
    void logPurchaseMessage(const std::optional<std::string>& message);

    void paymentQueueUpdatedTransactions(const std::vector<platform::StoreTransaction>& transactions) override;
    void completeTransaction(const platform::StoreTransaction& transaction);
    void failedTransaction(const platform::StoreTransaction& transaction);
    void restoreTransaction(const platform::StoreTransaction& transaction);

    void setSellsProduct(SellsProduct sells) { sellsProduct_ = std::move(sells); }
    void setMarkCredited(MarkCredited mark) { markCreditedInGame_ = std::move(mark); }
    void setSaveGame(SaveGame save) { saveGame_ = std::move(save); }
    void setSavedAsCredited(SavedAsCredited saved) { savedAsCredited_ = std::move(saved); }

private:
    bool wasCredited(const std::string& transactionIdentifier) const;
    void markCredited(const std::string& transactionIdentifier);

    std::optional<std::vector<platform::StoreProduct>> products_;
    bool requestProcessing_ = false;
    platform::Hook<bool(const std::string&)> sellsProduct_{"BHAppStore.sellsProduct"};
    platform::Hook<void(const std::string&)> markCreditedInGame_{"BHAppStore.markCredited"};
    platform::Hook<void()> saveGame_{"BHAppStore.saveGame"};
    platform::Hook<bool(const std::string&)> savedAsCredited_{"BHAppStore.savedAsCredited"};
};

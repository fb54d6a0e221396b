#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/world/market/GameMarketDelegate.h"
#include "model/world/market/GameProduct.h"
#include "model/world/market/PurchaseProgress.h"
#include "platform/foundation/Notification.h"

class GameRune;
class MonsterCard;

// The mall's market: the catalogue of 24 products, buying goods for crystals, crediting crystal
// packs bought with money through the store, the first-purchase gifts and the purchase ladder.
// Creating it asks the store for its products and plugs the market into the store, so that a
// completed payment is credited and saved before it is finished, and only for a pack it sells.
class GameMarket : public std::enable_shared_from_this<GameMarket> {
public:
    static std::shared_ptr<GameMarket> shareInstance();
    void didCreate();

    // Catalogue.
    std::vector<std::shared_ptr<GameProduct>> getProductList() const;
    std::shared_ptr<GameProduct> createProduct(int64_t productType, float price, int32_t count, int64_t cashType,
                                               std::optional<std::string> cutOffDesc, std::string itemName) const;
    const std::vector<std::shared_ptr<GameProduct>>& products() const { return products_; }
    std::shared_ptr<GameProduct> getProduct(const std::string& identifier) const;
    static std::string getProductName(int64_t productType);
    // The name as it reads after a count: "1 Soul", "20 Souls", "20 Fire energy".
    static std::string getProductName(int64_t productType, int32_t count);
    static std::string getProductDescription(int64_t productType);
    void refreshCutOffInfo();
    void resetGameProductInfo();
    bool getIsFirstPurchaseWithProduct(const std::shared_ptr<GameProduct>& product) const;
    void setIsFirstPurchaseWithProduct(const std::shared_ptr<GameProduct>& product, bool isFirst);

    // Buying for crystals.
    bool buyCrystal(const std::shared_ptr<GameProduct>& product);
    bool buyPotion(const std::shared_ptr<GameProduct>& product);
    bool buyElement(const std::shared_ptr<GameProduct>& product);
    bool buySoul(const std::shared_ptr<GameProduct>& product);
    std::optional<std::vector<std::shared_ptr<MonsterCard>>> buyTreasure(const std::shared_ptr<GameProduct>& product);
    std::optional<std::vector<std::shared_ptr<GameRune>>> buyRuneTreasure(const std::shared_ptr<GameProduct>& product);
    bool buyDust(int32_t amount);
    static int32_t getDustPrice(int32_t amount);

    // Money purchases and the ladder.
    void onPurchaseCompleted(const platform::Notification& notification);
    void onApplicationBecomeActive();
    bool isFirstPurchase() const;
    void setIsFirstPurchase(bool isFirst);
    bool hasReminded() const;
    void setHasReminded(bool reminded);
    const std::vector<std::shared_ptr<PurchaseProgress>>& purchaseProgresses() const { return purchaseProgresses_; }
    std::shared_ptr<GameMarketDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GameMarketDelegate>& delegate) { delegate_ = delegate; }

private:
    // Takes the product's price from the player's crystals; false (nothing taken) when too few.
    bool pay(const GameProduct& product);
    void postBuyProduct(const std::shared_ptr<GameProduct>& product);
    void giveFirstPurchaseGifts();
    // The product's row in the catalogue; nothing when it is not one of the catalogue's objects.
    std::optional<size_t> rowOf(const std::shared_ptr<GameProduct>& product) const;

    std::vector<std::shared_ptr<GameProduct>> products_;
    std::vector<std::shared_ptr<PurchaseProgress>> purchaseProgresses_;
    std::weak_ptr<GameMarketDelegate> delegate_;
};

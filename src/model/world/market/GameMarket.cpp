/*
 * Builds the market catalogue and keeps its promotional state. getProductList fills products_ with
 * the crystal packs for the current edition first, then the goods sold for crystals. A product's
 * position in products_ is its row, and the row names its first-purchase flag "fp<row>" in
 * BHShareData. refreshCutOffInfo doubles the count of packs still eligible for a first purchase,
 * or raises it to a remotely configured count; resetGameProductInfo restores the base count and
 * must come before a new refresh. didCreate loads the catalogue, plugs the market into the store
 * and registers for completed purchases and app activation.
 */
#include "model/world/market/GameMarket.h"

#include <algorithm>
#include <climits>

#include "BaseFunction/Extends.h"
#include "model/GameBase.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "net/ApplicationNotifications.h"
#include "net/BHAppStore.h"
#include "net/GameAnalytics.h"
#include "net/ServerSettings.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

namespace {

// The largest online pack count accepted, as a multiple of the pack's base count.
constexpr int64_t maxPromotion = 10;

// A pack sold for money: the store's identifier, the catalogue price shown before the store
// answers, and the crystals credited.
struct CrystalPack {
    const char* identifier;
    float price;
    int32_t count;
};

// Rows 0-4 of the catalogue, by edition.
constexpr CrystalPack localPacks[] = {
    {"com.game.Brinhold.Crystal202", 12, 20},   {"com.game.Brinhold.Crystal50", 30, 50},
    {"com.game.Brinhold.Crystal100", 68, 120},  {"com.game.Brinhold.Crystal210", 128, 250},
    {"com.game.Brinhold.Crystal750", 448, 980},
};
// Chosen instead of localPacks when ServerSettings reports the English edition. Both tables have
// five rows, so goods always start at row 5.
constexpr CrystalPack englishPacks[] = {
    {"com.Quillbar.Brinhold.Crystal202", 1.99f, 6},   {"com.Quillbar.Brinhold.Crystal50", 4.99f, 18},
    {"com.Quillbar.Brinhold.Crystal100", 9.99f, 38},  {"com.Quillbar.Brinhold.Crystal210", 19.99f, 78},
    {"com.Quillbar.Brinhold.Crystal750", 69.99f, 298},
};

// type is a GameProduct type code; label becomes the product's cut-off text, and nullptr leaves it
// empty.
struct Goods {
    int64_t type;
    float price;
    int32_t count;
    const char* label;
    const char* itemName;
};

// Rows 5-23: goods sold for crystals.
constexpr Goods goods[] = {
    {3, 10, 1, nullptr, "treasure"},         {4, 10, 1, nullptr, "runeTreasure"},
    {8, 5, 20, nullptr, "power1"},           {9, 5, 20, nullptr, "power2"},
    {10, 5, 20, nullptr, "power3"},          {11, 5, 20, nullptr, "power4"},
    {12, 5, 20, nullptr, "power5"},          {2, 1, 1, nullptr, "potion"},
    {2, 5, 6, "+1", "potion"},               {2, 10, 13, "+3", "potion"},
    {6, 3, 1, nullptr, "groupHealPotion"},   {6, 15, 6, "+1", "groupHealPotion"},
    {6, 30, 13, "+3", "groupHealPotion"},    {5, 2, 1, nullptr, "rebornPotion"},
    {5, 10, 6, "+1", "rebornPotion"},        {5, 20, 13, "+3", "rebornPotion"},
    {15, 20, 10, nullptr, "soul"},           {15, 50, 25, "+5", "soul"},
    {15, 100, 60, "+10", "soul"},
};

// The marker string stored in GameData under which a credited transaction is remembered across
// runs.
std::string creditedMark(const std::string& transactionIdentifier) { return "purchase." + transactionIdentifier; }

}  // namespace

std::shared_ptr<GameMarket> GameMarket::shareInstance() { return platform::SharedInstance<GameMarket>::get(); }

void GameMarket::didCreate()
{
    // The catalogue is filled before the store hooks are installed, since setSellsProduct answers
    // from getProduct over products_.
    products_ = getProductList();
    purchaseProgresses_ = PurchaseProgress::purchaseProgresses();

    // The store delivers open transactions of an earlier run once it has an observer, on the
    // main loop: the hooks are in place before that.
    auto store = BHAppStore::shareInstance();
    std::weak_ptr<GameMarket> weak = weak_from_this();
    // The hooks hold the market only weakly; once the market is gone the store is told it sells
    // nothing.
    store->setSellsProduct([weak](const std::string& identifier) {
        auto market = weak.lock();
        return market && market->getProduct(identifier) != nullptr;
    });
    // The mark of a transaction is in the player's record before its credit: every save of the
    // credit, also one made while crediting (a purchase ladder step), carries the mark.
    store->setMarkCredited([](const std::string& transactionIdentifier) {
        GameData::shareInstance()->addExistString(creditedMark(transactionIdentifier));
    });
    // The argument false is passed on unchanged to GameData::saveObject.
    store->setSaveGame([] { GameData::shareInstance()->saveObject(false); });
    store->setSavedAsCredited([](const std::string& transactionIdentifier) {
        // Looked up by the same marker that setMarkCredited stored.
        return GameData::shareInstance()->checkExistString(creditedMark(transactionIdentifier));
    });
    store->requestProducts();

    auto& center = platform::NotificationCenter::defaultCenter();
    // shared_from_this requires that the market already be owned by a shared_ptr, as the
    // SharedInstance holder provides, before didCreate is called.
    auto owner = platform::Owner::of(shared_from_this());
    center.addObserver(owner, "NotifyPurchaseCompleted", [weak](const platform::Notification& notification) {
        if (auto market = weak.lock())
            market->onPurchaseCompleted(notification);
    });
    center.addObserver(owner, UIApplicationDidBecomeActiveNotification, [weak](const platform::Notification&) {
        if (auto market = weak.lock())
            market->onApplicationBecomeActive();
    });
}

void GameMarket::onApplicationBecomeActive() { BHAppStore::shareInstance()->requestProducts(); }

std::vector<std::shared_ptr<GameProduct>> GameMarket::getProductList() const
{
    std::vector<std::shared_ptr<GameProduct>> list;
    // Rows 0 to 4: the crystal packs, priced in money (cashMoney) and carrying their store
    // identifiers, which getProduct looks up.
    const auto& packs = ServerSettings::isEnVersion() ? englishPacks : localPacks;
    for (const auto& pack : packs) {
        auto product = createProduct(GameProduct::typeCrystal, pack.price, pack.count, GameProduct::cashMoney,
                                     std::nullopt, "crystal");
        product->identifier = pack.identifier;
        product->productDescription.reset();  // crystal packs have no description
        list.push_back(product);
    }
    for (const auto& row : goods)
        list.push_back(createProduct(row.type, row.price, row.count, GameProduct::cashCrystal,
                                     row.label ? std::optional<std::string>(row.label) : std::nullopt, row.itemName));
    return list;
}

std::shared_ptr<GameProduct> GameMarket::createProduct(int64_t productType, float price, int32_t count,
                                                       int64_t cashType, std::optional<std::string> cutOffDesc,
                                                       std::string itemName) const
{
    auto product = std::make_shared<GameProduct>();
    product->productType = productType;
    product->productName = getProductName(productType);
    product->productDescription = getProductDescription(productType);
    product->price = price;
    // originalCount is the base that resetGameProductInfo restores; count is what
    // refreshCutOffInfo may raise.
    product->originalCount = count;
    product->count = count;
    product->cashType = cashType;
    product->cutOffDesc = std::move(cutOffDesc);
    product->itemName = std::move(itemName);
    return product;
}

std::shared_ptr<GameProduct> GameMarket::getProduct(const std::string& identifier) const
{
    auto found = std::find_if(products_.begin(), products_.end(),
                              [&](const auto& product) { return product->identifier == identifier; });
    // Returns the first product with a matching identifier, or null when none has one.
    return found == products_.end() ? nullptr : *found;
}

std::string GameMarket::getProductName(int64_t productType)
{
    return GameBase::getLocalString(platform::format("productName%d", {productType}));
}

std::string GameMarket::getProductName(int64_t productType, int32_t count)
{
    return GameBase::getLocalString(platform::format("productName%d", {productType}), count);
}

std::string GameMarket::getProductDescription(int64_t productType)
{
    return GameBase::getLocalString(platform::format("productDescription%d", {productType}));
}

std::optional<size_t> GameMarket::rowOf(const std::shared_ptr<GameProduct>& product) const
{
    // Compares shared_ptr identity, not contents: a copy of a catalogue product, or one from
    // createGranted, has no row.
    auto found = std::find(products_.begin(), products_.end(), product);
    if (found == products_.end())
        return std::nullopt;
    return size_t(found - products_.begin());
}

bool GameMarket::getIsFirstPurchaseWithProduct(const std::shared_ptr<GameProduct>& product) const
{
    auto row = rowOf(product);
    if (!row)
        return false;
    // Flags are keyed by row, so reordering or inserting catalogue rows moves every later product
    // onto another product's flag.
    auto flag = BHShareData::shareInstance()->getData(platform::format("fp%lu", {int64_t(*row)}));
    // A missing flag means the product was never bought, so it still counts as a first purchase.
    if (!flag)
        return true;
    // A flag may be stored as a bool or as a number; any nonzero number reads as true.
    return flag->is_boolean() ? flag->get<bool>() : Extends::longLongValue(*flag) != 0;
}

void GameMarket::setIsFirstPurchaseWithProduct(const std::shared_ptr<GameProduct>& product, bool isFirst)
{
    if (auto row = rowOf(product))
        BHShareData::shareInstance()->setData(platform::format("fp%lu", {int64_t(*row)}), Json(isFirst), false);
}

void GameMarket::refreshCutOffInfo()
{
    for (const auto& product : products_) {
        if (product->productType != GameProduct::typeCrystal)
            continue;
        if (getIsFirstPurchaseWithProduct(product)) {
            product->cutOffDesc = GameBase::getLocalString("firstPurchase");
            // The first-purchase doubling, e.g. 50 becomes 100; clampedSum keeps the sum within
            // int32.
            product->count = GameProduct::clampedSum(product->originalCount, product->originalCount);
            continue;
        }
        if (!product->identifier)
            continue;
        auto online = GameAnalytics::shareInstance()->getConfigValue("cut." + *product->identifier);
        if (!online || online->empty())
            continue;
        // The remote value is capped at INT32_MAX here so that the int32 cast below stays in
        // range.
        int64_t promoted = std::min<int64_t>(Extends::longLongValue(Json(*online)), INT32_MAX);
        int32_t current = product->count;
        // Only a larger count is a promotion; an equal or smaller remote value leaves the pack as
        // it is.
        if (current <= 0 || promoted <= current)
            continue;
        // A mistyped remote value must not hand out a fortune: beyond ten times the pack the base stands.
        if (promoted > int64_t(product->originalCount) * maxPromotion) {
            platform::Log::warn("online count of " + *product->identifier + " out of range: " + *online);
            continue;
        }
        // The base moves to the current count, so a later reset keeps the same base as long as
        // refresh runs only on reset counts.
        product->originalCount = current;
        product->count = int32_t(promoted);
        // Example: 120 raised to 150 gives 30 / 120 * 100 = 25, shown as "+25%"; the fraction is
        // truncated, not rounded.
        float percent = float(promoted - current) / float(current) * 100.0f;
        product->cutOffDesc = platform::format("+%d%%", {int64_t(percent)});
    }
}

void GameMarket::resetGameProductInfo()
{
    for (const auto& product : products_) {
        if (product->productType != GameProduct::typeCrystal)
            continue;
        product->cutOffDesc.reset();
        // Only crystal packs are restored; goods keep their table labels and counts.
        product->count = product->originalCount;
    }
}

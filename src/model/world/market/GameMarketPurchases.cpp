/*
 * Spends crystals on goods and credits money purchases. Each buy method checks the product's type,
 * takes the price through pay, adds the goods to GameData with clampedSum, bumps a counter in
 * BHShareData and posts "NotifyBuyProduct". Crystal packs go to the store; the crystals arrive
 * later through onPurchaseCompleted, which credits the pack, bonus potions, the one-time
 * first-purchase gifts and the unrewarded ladder steps. It then resets and refreshes the
 * promotions and tells the delegate. The first-purchase and reminder state sits in KeyValueStore,
 * outside the saved game.
 */
#include "model/world/market/GameMarket.h"

#include <cmath>

#include "BaseFunction/BHTimeSpan.h"
#include "model/monster/MonsterCard.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameRune.h"
#include "model/world/market/PurchaseResult.h"
#include "net/BHAppStore.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"

namespace {
constexpr const char* firstPurchaseKey = "isFirstPurchase";
constexpr const char* lastRemindKey = "lastRemind";
constexpr int32_t remindHours = 25;
// Monster card id and copy count, and the rune ids, given once by giveFirstPurchaseGifts.
constexpr int32_t firstPurchaseCard = 3001;
constexpr int32_t firstPurchaseCardCalls = 6;
constexpr int32_t firstPurchaseRunes[] = {13, 112};

// Adds to a named statistic in BHShareData.
void count(const char* counter, int32_t amount) { BHShareData::shareInstance()->increaseInteger(counter, amount); }

// Wall-clock seconds from the main run loop's clock, used to timestamp reminders.
double nowSeconds() { return double(platform::RunLoop::main().clock()->wallMs()) / 1000.0; }
}  // namespace

bool GameMarket::pay(const GameProduct& product)
{
    auto data = GameData::shareInstance();
    // The comparison runs in float, so a fractional price such as 1.99 compares exactly against
    // the whole-crystal balance.
    float crystals = float(data->getToken());
    if (crystals < product.price)
        return false;
    // The remainder is truncated toward zero: 150 crystals minus a price of 10 leaves 140.
    data->setToken(int32_t(std::trunc(crystals - product.price)));
    return true;
}

void GameMarket::postBuyProduct(const std::shared_ptr<GameProduct>& product)
{
    platform::NotificationCenter::defaultCenter().post("NotifyBuyProduct", product);
}

bool GameMarket::buyCrystal(const std::shared_ptr<GameProduct>& product)
{
    // Returns true whether or not a purchase was started; no crystals move here.
    if (product && product->productType == GameProduct::typeCrystal && product->identifier)
        BHAppStore::shareInstance()->buyProductIdentifier(*product->identifier);
    return true;
}

bool GameMarket::buyPotion(const std::shared_ptr<GameProduct>& product)
{
    if (!product)
        return false;
    int64_t type = product->productType;
    if (type != GameProduct::typePotion && type != GameProduct::typeRebornPotion &&
        type != GameProduct::typeGroupHealPotion)
        return false;
    if (!pay(*product))
        return false;
    auto data = GameData::shareInstance();
    if (type == GameProduct::typePotion) {
        // Each potion kind has its own stored counter (setPotion, setPotion1, setPotion2) and its
        // own statistic.
        data->setPotion(GameProduct::clampedSum(data->getPotion(), product->count));
        count("buyPotionCount", product->count);
    } else if (type == GameProduct::typeRebornPotion) {
        data->setPotion1(GameProduct::clampedSum(data->getPotion1(), product->count));
        count("buyRebornCount", product->count);
    } else {
        data->setPotion2(GameProduct::clampedSum(data->getPotion2(), product->count));
        count("buyGroupHealCount", product->count);
    }
    postBuyProduct(product);
    return true;
}

// Only the element energies: any other product would credit an energy that does not exist.
bool GameMarket::buyElement(const std::shared_ptr<GameProduct>& product)
{
    if (!product || product->productType < GameProduct::typeFirstElement ||
        product->productType > GameProduct::typeLastElement)
        return false;
    if (!pay(*product))
        return false;
    // Maps typeFirstElement to index 1 and each later element type to the next index.
    int32_t index = int32_t(product->productType - (GameProduct::typeFirstElement - 1));
    GameData::shareInstance()->addPower(index, product->count);
    count("BuyElementCount", product->count);
    postBuyProduct(product);
    return true;
}

bool GameMarket::buySoul(const std::shared_ptr<GameProduct>& product)
{
    if (!product || product->productType != GameProduct::typeSoul)
        return false;
    if (!pay(*product))
        return false;
    auto data = GameData::shareInstance();
    data->setSoul(GameProduct::clampedSum(data->getSoul(), product->count));
    count("BuySoulCount", product->count);
    postBuyProduct(product);
    return true;
}

std::optional<std::vector<std::shared_ptr<MonsterCard>>> GameMarket::buyTreasure(
    const std::shared_ptr<GameProduct>& product)
{
    if (!product ||
        (product->productType != GameProduct::typeTreasure && product->productType != GameProduct::typeRuneTreasure))
        return std::nullopt;
    if (!pay(*product))
        return std::nullopt;
    bool rare = product->productType == GameProduct::typeRuneTreasure;
    // A rune treasure bought through buyTreasure draws from getRareTreasure and counts toward
    // buyTreasure1Count.
    count(rare ? "buyTreasure1Count" : "buyTreasureCount", 1);
    count("TreasureCount", 1);
    postBuyProduct(product);
    auto extend = GameData::extendInstance();
    // Payment and the posted notification happen before the draw, so a draw returning nothing
    // still keeps the crystals.
    return rare ? extend->getRareTreasure(3) : extend->getNormalTreasure(3);
}

std::optional<std::vector<std::shared_ptr<GameRune>>> GameMarket::buyRuneTreasure(
    const std::shared_ptr<GameProduct>& product)
{
    if (!product || product->productType != GameProduct::typeRuneTreasure)
        return std::nullopt;
    if (!pay(*product))
        return std::nullopt;
    count("buyTreasure1Count", 1);
    count("TreasureCount", 1);
    postBuyProduct(product);
    return GameData::extendInstance()->getTreasureRune(3);
}

bool GameMarket::buyDust(int32_t amount)
{
    auto data = GameData::shareInstance();
    // A negative amount is refused; otherwise one crystal buys ten dust.
    if (amount < 0 || data->getToken() < amount)
        return false;
    data->setToken(data->getToken() - amount);
    // The product is computed in int64, so a large amount cannot overflow before clampedSum caps
    // it.
    data->setDust(GameProduct::clampedSum(data->getDust(), int64_t(amount) * 10));
    return true;
}

// Rounds amount / 10 up: 25 gives 3, 20 gives 2, and 0 gives 0.
int32_t GameMarket::getDustPrice(int32_t amount) { return amount / 10 + (amount % 10 >= 1 ? 1 : 0); }

// Runs inside the store's "NotifyPurchaseCompleted"; the store saves the game and finishes the
// transaction right after. Only packs of the catalogue are credited: the store never finishes a
// payment for anything else.
void GameMarket::onPurchaseCompleted(const platform::Notification& notification)
{
    auto identifier = std::static_pointer_cast<std::string>(notification.object);
    auto product = identifier ? getProduct(*identifier) : nullptr;
    // Identifiers not in the catalogue, including goods without one, are ignored here.
    if (!product)
        return;
    auto data = GameData::shareInstance();
    auto result = std::make_shared<PurchaseResult>();

    int32_t credited = product->count;
    // The credited crystals are the current count, which includes any first-purchase doubling or
    // remote promotion.
    data->setToken(GameProduct::clampedSum(data->getToken(), credited));
    result->addProduct(product->productType, credited, product->identifier);
    count("buyCrystalCount", credited);
    count("PurchaseCount", 1);
    GameAnalytics::shareInstance()->payCash(double(product->price), credited);

    // Bonus potions come from the base count: a pack of 50 doubled to 100 still gives 5.
    int32_t bonusPotions = product->originalCount / 10;
    data->setPotion3(GameProduct::clampedSum(data->getPotion3(), bonusPotions));
    result->addProduct(GameProduct::typeInvinciblePotion, bonusPotions, std::nullopt);

    if (isFirstPurchase()) {
        result->isFirstPurchase = true;
        // The flag is cleared before the gifts, so only the first completed purchase receives
        // them.
        setIsFirstPurchase(false);
        giveFirstPurchaseGifts();
    }

    data->setAccumulation2(GameProduct::clampedSum(data->getAccumulation2(), credited));
    // Every ladder step not yet rewarded is rewarded by this purchase.
    for (size_t step = 0; step < purchaseProgresses_.size(); ++step) {
        const auto& progress = purchaseProgresses_[step];
        if (progress->hasReward())
            continue;
        // purchaseIndex keeps the first step rewarded here; it stays negative when none was.
        if (result->purchaseIndex < 0)
            result->purchaseIndex = int32_t(step);
        progress->reward();
    }

    setIsFirstPurchaseWithProduct(product, false);
    // Reset must precede refresh: refresh raises counts from the current values, and this
    // product's doubling has to be undone now that its flag is false.
    resetGameProductInfo();
    refreshCutOffInfo();
    postBuyProduct(product);
    if (auto listener = delegate())
        listener->onPurchaseWithResult(result);
}

void GameMarket::giveFirstPurchaseGifts()
{
    auto data = GameData::shareInstance();
    for (int32_t i = 0; i < firstPurchaseCardCalls; ++i)
        data->addMonsterCard(firstPurchaseCard);
    for (int32_t rune : firstPurchaseRunes)
        GameData::extendInstance()->gotRune(rune);
    platform::NotificationCenter::defaultCenter().post("NotifyFirstPurchased", shared_from_this());
}

bool GameMarket::isFirstPurchase() const
{
    // With nothing stored, the player counts as never having bought.
    return platform::KeyValueStore::standard().boolForKey(firstPurchaseKey).value_or(true);
}

void GameMarket::setIsFirstPurchase(bool isFirst)
{
    platform::KeyValueStore::standard().setBool(firstPurchaseKey, isFirst);
}

bool GameMarket::hasReminded() const
{
    auto last = platform::KeyValueStore::standard().doubleForKey(lastRemindKey);
    if (!last)
        return false;
    // True only within 25 hours of the stored time; with no stored time, false.
    return BHTimeSpan::fromInterval(nowSeconds() - *last)->totalHours() < remindHours;
}

void GameMarket::setHasReminded(bool)
{
    // Stores the current time whatever the argument, so passing false still counts as a reminder.
    platform::KeyValueStore::standard().setDouble(lastRemindKey, nowSeconds());
}

/*
 * Holds the display and granting logic for single products. createGranted builds a bare product
 * for results and rewards, without name or price. Prices are shown as money or as a whole crystal
 * count, depending on cashType. clampedSum saturates every counter addition at the int32 limits.
 * For monster cards and runes, the identifier string holds the numeric id that reward and
 * getDislpayName parse.
 */
#include "model/world/market/GameProduct.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>

#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "model/world/market/GameMarket.h"
#include "net/BHAppStore.h"
#include "net/ServerSettings.h"
#include "platform/foundation/Format.h"

// No name, description or price is set, so such a product is for reward and display, not for the
// catalogue.
std::shared_ptr<GameProduct> GameProduct::createGranted(int64_t productType, int32_t count,
                                                       std::optional<std::string> identifier)
{
    auto product = std::make_shared<GameProduct>();
    product->productType = productType;
    product->count = count;
    product->originalCount = count;
    product->identifier = std::move(identifier);
    return product;
}

std::string GameProduct::localMoneyText(double price)
{
    if (ServerSettings::isEnVersion())
        return platform::format("$%.2f", {price});
    // A fullwidth yen sign and a no-break space before the amount.
    return "\xEF\xBF\xA5\xC2\xA0" + platform::format("%.2f", {price});
}

std::string GameProduct::getLocalPriceDisplay() const
{
    // Crystal prices are shown as whole numbers: 10 gives "10".
    if (cashType != cashMoney)
        return platform::format("%.0f", {double(price)});
    if (price <= 0)
        return GameBase::getLocalString("free");
    // The store's price is preferred once the store knows the product; otherwise the catalogue
    // price is shown.
    if (identifier)
        if (auto storeProduct = BHAppStore::shareInstance()->getProduct(*identifier))
            return localMoneyText(storeProduct->price);
    return localMoneyText(price);
}

int32_t GameProduct::clampedSum(int32_t current, int64_t added)
{
    // Saturates instead of wrapping: INT32_MAX - 1 plus 5 gives INT32_MAX.
    return int32_t(std::clamp<int64_t>(int64_t(current) + added, INT32_MIN, INT32_MAX));
}

int32_t GameProduct::identifierNumber() const
{
    if (!identifier)
        return 0;
    int32_t number = 0;
    const char* begin = identifier->data();
    // from_chars reads leading digits only: "3001" gives 3001, "12x" gives 12, and text starting
    // with a non-digit gives 0.
    auto [end, error] = std::from_chars(begin, begin + identifier->size(), number);
    return error == std::errc() ? number : 0;
}

std::optional<std::string> GameProduct::getDislpayName() const
{
    if (productType == typeMonsterCard || productType == typeRune) {
        int32_t id = identifierNumber();
        // An id below 1, including an unparsable identifier, yields no name.
        if (id < 1)
            return std::nullopt;
        if (productType == typeMonsterCard) {
            auto monster = GameInfo::shareInstance()->getGameMonster(id);
            return monster ? std::optional(monster->getMonsterName()) : std::nullopt;
        }
        auto rune = GameInfo::shareInstance()->getGameRune(id);
        return rune ? std::optional(rune->getRuneName()) : std::nullopt;
    }
    // Every other type takes its localized catalogue name.
    return GameMarket::getProductName(productType);
}

void GameProduct::reward() const
{
    auto data = GameData::shareInstance();
    switch (productType) {
        case typeCrystal: data->setToken(clampedSum(data->getToken(), count)); break;
        case typePotion: data->setPotion(clampedSum(data->getPotion(), count)); break;
        case typeRebornPotion: data->setPotion1(clampedSum(data->getPotion1(), count)); break;
        case typeGroupHealPotion: data->setPotion2(clampedSum(data->getPotion2(), count)); break;
        case typeInvinciblePotion: data->setPotion3(clampedSum(data->getPotion3(), count)); break;
        case typeSoul: data->setSoul(clampedSum(data->getSoul(), count)); break;
        case typeDust: data->setDust(clampedSum(data->getDust(), count)); break;
        case typeRune:
        case typeMonsterCard: {
            int32_t id = identifierNumber();
            // A card or rune product without a valid id grants nothing.
            if (id < 1)
                return;
            // One rune or card is granted per unit of count, so a count of 0 or less grants none.
            for (int32_t i = 0; i < count; ++i) {
                if (productType == typeRune)
                    GameData::extendInstance()->gotRune(id);
                else
                    data->addMonsterCard(id);
            }
            break;
        }
        default: break;  // treasures and element energies are bought, not granted
    }
}

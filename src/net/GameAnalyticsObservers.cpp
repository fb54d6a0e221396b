// The game notifications the analytics wrapper hears, so that the models that post them need not
// know about analytics: towers passed, monsters summoned, raised, gained or reborn, and purchases.
#include "net/GameAnalytics.h"

#include "BaseFunction/Extends.h"
#include "model/world/market/GameProduct.h"
#include "net/BHPlayerLink.h"
#include "net/ServerReply.h"

namespace {

bool hasValue(const Json& info) { return !ServerReply::isMissing(ServerReply::member(info, "propertyValue")); }

// The team slot holding the monster is at its last level.
bool slotAtTopLevel(int32_t monsterId)
{
    for (const auto& slot : BHPlayerLink::shared().slotMonsters())
        if (slot.monsterId == monsterId)
            return slot.level == 2;
    return false;
}

}  // namespace

void GameAnalytics::towerPassChanged(const platform::Notification& notification)
{
    const Json& info = notification.userInfo;
    if (ServerReply::text(info, "propertyName") != "tower" || !hasValue(info))
        return;
    passTower(Extends::getIntValueForKey(info, "propertyValue"));
}

void GameAnalytics::slotChanged(const platform::Notification& notification)
{
    const Json& info = notification.userInfo;
    const std::string name = ServerReply::text(info, "propertyName");
    if (!hasValue(info))
        return;
    const int32_t monsterId = Extends::getIntValueForKey(info, "propertyValue");
    std::string eventName;
    if (name == "callMonsterId") {
        eventName = "callMonster";
    } else if (name == "updateMonsterId") {
        eventName = slotAtTopLevel(monsterId) ? "updateLevel-2" : "updateLevel-1";
    } else if (name == "addMonsterId") {
        eventName = "addMonster";
    } else if (name == "rebornMonsterId") {
        userItem("rebornPotion", 1, 0);
        eventName = "rebornMonster";
    } else {
        return;
    }
    event(eventName, monsterLabel(monsterId));
}

// Products paid with money are recorded where the store completes the payment, with the crystals
// it credits; reporting them here again would count the money as crystals spent.
void GameAnalytics::productChanged(const platform::Notification& notification)
{
    const auto product = std::static_pointer_cast<GameProduct>(notification.object);
    if (!product || product->cashType == GameProduct::cashMoney)
        return;
    buyItem(product->itemName, product->count, static_cast<double>(product->price));
}

/*
 * Sends gameplay telemetry to the platform analytics service and reads its remote config.
 * lunachAnalytics starts the service, subscribes to config and game-state notifications through
 * weak references, and asks for an update offer. The getters turn config text into flags or
 * clamped numbers. The logging methods build JSON entries and pass each one to record.
 */
#include "net/GameAnalytics.h"

#include <algorithm>
#include <utility>

#include "BaseFunction/Extends.h"
#include "net/BHPlayerLink.h"
#include "net/ServerReply.h"
#include "net/ServerSettings.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/net/HttpClient.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/UrlOpener.h"

namespace {

// Used when the remote value is missing or empty; remote values are limited to the range 0 to 100.
constexpr int32_t kDefaultJumpAttackRate = 25;
constexpr int32_t kMaxJumpAttackRate = 100;

void record(Json entry) { platform::AnalyticsService::shared().record(std::move(entry)); }

}  // namespace

std::shared_ptr<GameAnalytics> GameAnalytics::shareInstance() { return platform::SharedInstance<GameAnalytics>::get(); }

void GameAnalytics::lunachAnalytics() {
    auto& service = platform::AnalyticsService::shared();
    // With no key in settings, the service starts with an empty key.
    service.start(platform::Settings::shared().text("analytics.key", ""));
    service.updateOnlineConfig();
    auto& center = platform::NotificationCenter::defaultCenter();
    auto owner = platform::Owner::of(shared_from_this());
    std::weak_ptr<GameAnalytics> weak = weak_from_this();
    center.addObserver(owner, platform::AnalyticsService::kConfigArrived, [weak](const platform::Notification& n) {
        if (auto self = weak.lock()) self->onlineConfigCallBack(n);
    });
    // Each pair links a notification name to the member function that handles it, called through
    // the weak reference.
    for (auto [name, handler] : {std::pair{"NotifyPassTowerChanaged", &GameAnalytics::towerPassChanged},
                                 std::pair{"NotifyMonsterDataChanaged", &GameAnalytics::slotChanged},
                                 std::pair{"NotifyBuyProduct", &GameAnalytics::productChanged}}) {
        center.addObserver(owner, name, [weak, handler = handler](const platform::Notification& n) {
            if (auto self = weak.lock()) (self.get()->*handler)(n);
        });
    }
    service.checkUpdate([weak](const Json& info) {
        if (auto self = weak.lock()) self->updateMethod(info);
    });
}

void GameAnalytics::refreshConfig() { platform::AnalyticsService::shared().updateOnlineConfig(); }

void GameAnalytics::onlineConfigCallBack(const platform::Notification&) {
    // Posts the current server-availability flag as a shared bool.
    platform::NotificationCenter::defaultCenter().post("UMOnlineConfigDidFinished",
                                                       std::make_shared<bool>(isServerAvailable()));
}

std::optional<std::string> GameAnalytics::getConfigValue(const std::string& key) const {
    return platform::AnalyticsService::shared().onlineParameter(key);
}

// Remote parameters are clamped to sane ranges.
int32_t GameAnalytics::getEndlessJumpAttackRate() const {
    auto value = getConfigValue("endless_JumpAttack");
    if (!value || value->empty()) return kDefaultJumpAttackRate;
    // The text is wrapped in a one-key object so Extends::getIntValueForKey can read it. For
    // example, "150" becomes 100 and "-5" becomes 0.
    return std::clamp(Extends::getIntValueForKey(Json{{"v", *value}}, "v"), 0, kMaxJumpAttackRate);
}

bool GameAnalytics::isServerAvailable() const {
    if (ServerSettings::isEnVersion()) return false;
    // The English edition is never available. Otherwise, for app version "2.1" the key is
    // "review2.1", and only an exact "0" makes it unavailable; a missing value counts as
    // available.
    return getConfigValue("review" + BHPlayerLink::shared().appVersion()) != std::optional<std::string>("0");
}

// Locked unless the value is exactly "0".
bool GameAnalytics::isGameKeyLock() const { return getConfigValue("game_key_lock") != std::optional<std::string>("0"); }

// Shown only when the value is exactly "1"; a missing value hides it.
bool GameAnalytics::getDuomengADVisible() const { return getConfigValue("DuomengADVisible") == std::optional<std::string>("1"); }

bool GameAnalytics::getYouMiADVisible() const { return getConfigValue("YouMiADVisible") == std::optional<std::string>("1"); }

void GameAnalytics::updateMethod(const Json& info) {
    platform::Log::info("update info " + info.dump());
    std::string path = ServerReply::text(info, "path");
    // An offer is kept only when "update" is exactly "YES" and the path is a web address; anything
    // else leaves the earlier offer as it was.
    if (ServerReply::text(info, "update") != "YES") return;
    if (!platform::HttpClient::isWebUrl(path)) {
        platform::Log::warn("update offer without a web address ignored");
        return;
    }
    updateUrl_ = path;
    pendingUpdate_ = {{"version", ServerReply::text(info, "version")}, {"update_log", ServerReply::text(info, "update_log")}};
}

void GameAnalytics::alertViewClickedButtonAtIndex(int64_t index) {
    // Any button clears the pending offer; only index 1 opens the update address.
    pendingUpdate_ = Json();
    if (index == 1) updateApp();
}

void GameAnalytics::updateApp() {
    if (!updateUrl_.empty()) platform::UrlOpener::open(updateUrl_);
}

std::optional<std::string> GameAnalytics::getViewName(int32_t screen) {
    // Only these screen numbers are logged; any other screen number records nothing in the page
    // begin and end calls.
    switch (screen) {
        case 2: return "祭坛";
        case 3: return "采集场";
        case 4: return "塔楼";
        case 5: return "商场";
        case 8: return "召唤";
        case 9: return "战斗";
        case 13: return "地下层首页";
        case 14: return "地下层塔楼";
        case 16: return "无尽塔楼";
        default: return std::nullopt;
    }
}

void GameAnalytics::beginLogPageView(int32_t screen) {
    if (auto name = getViewName(screen)) record({{"kind", "pageBegin"}, {"page", *name}});
}

void GameAnalytics::endLogPageView(int32_t screen) {
    if (auto name = getViewName(screen)) record({{"kind", "pageEnd"}, {"page", *name}});
}

void GameAnalytics::event(const std::string& name, const std::string& label) {
    record({{"kind", "event"}, {"name", name}, {"label", label}});
}

void GameAnalytics::level(const char* kind, const std::string& name) { record({{"kind", kind}, {"level", name}}); }

void GameAnalytics::use(const std::string& item, int32_t amount, double price) {
    record({{"kind", "use"}, {"item", item}, {"amount", amount}, {"price", price}});
}

void GameAnalytics::startBattleGameTower(int32_t towerId) { level("levelStart", "T" + std::to_string(towerId)); }

// Records the finish of the tower and then its start again under the same name; for example, 3
// gives "T3" both times.
void GameAnalytics::passTower(int32_t towerId) {
    level("levelFinish", "T" + std::to_string(towerId));
    level("levelStart", "T" + std::to_string(towerId));
}

void GameAnalytics::startDungeon() { event("startDungoen", "挑战地下层"); }

void GameAnalytics::startEndless() { event("startEndless", "挑战无尽之塔"); }

void GameAnalytics::speedCollect(int32_t crystals) {
    event("speedCollect", "采集加速");
    // Crystal use is recorded only for one or more crystals.
    if (crystals >= 1) use("crystal", crystals, 1);
}

void GameAnalytics::buyItem(const std::string& item, int32_t amount, double price) {
    record({{"kind", "buy"}, {"item", item}, {"amount", amount}, {"price", price}});
    // The price is truncated to whole crystals, for example 12.9 becomes 12.
    use("crystal", static_cast<int32_t>(price), 1);
}

void GameAnalytics::userItem(const std::string& item, int32_t amount, double price) { use(item, amount, price); }

void GameAnalytics::usePotion(int32_t count) { use("potion", count, 0); }

void GameAnalytics::useGroupPotion(int32_t count) { use("groupHealPotion", count, 0); }

void GameAnalytics::payCash(double cash, int32_t amount) {
    // The source is always 1, and the amount is sent as a double.
    record({{"kind", "payCoins"}, {"cash", cash}, {"source", 1}, {"coins", static_cast<double>(amount)}});
}

void GameAnalytics::payCash(double cash, const std::string& item, int32_t amount, double price) {
    record({{"kind", "payItem"}, {"cash", cash}, {"source", 1}, {"item", item}, {"amount", amount}, {"price", price}});
}

void GameAnalytics::bonus(const std::string& item, int32_t amount, double price, int32_t source) {
    record({{"kind", "bonus"}, {"item", item}, {"amount", amount}, {"price", price}, {"source", source}});
}

void GameAnalytics::bonusPotion(int32_t source, int32_t count) { bonus("potion", count, 0, source); }
void GameAnalytics::bonusGroupPotion(int32_t source, int32_t count) { bonus("groupPotion", count, 0, source); }
void GameAnalytics::bonusrebornPotion(int32_t source, int32_t count) { bonus("rebornPotion", count, 0, source); }
void GameAnalytics::bonusChip(int32_t source, int32_t count) { bonus("crystal", count, 1, source); }
// Unlike bonusChip, the count is multiplied by 100, so 3 is recorded as 300 "crystal".
void GameAnalytics::bonusCrystal(int32_t source, int32_t count) { bonus("crystal", count * 100, 1, source); }
void GameAnalytics::bonusSoul(int32_t source, int32_t count) { bonus("Soul", count, 1, source); }
void GameAnalytics::bonusInvinciblePotion(int32_t source, int32_t count) { bonus("InvinciblePotion", count, 1, source); }
void GameAnalytics::bonusEndlessKey(int32_t source, int32_t count) { bonus("endlessKey", count, 1, source); }

void GameAnalytics::bonusRune(int32_t runeId, int32_t source, int32_t count) {
    bonus("rune_" + std::to_string(runeId), count, 0, source);
}

// Reads the player's level from the link at the moment of the call.
void GameAnalytics::setUserLevel() { record({{"kind", "userLevel"}, {"level", BHPlayerLink::shared().level()}}); }

void GameAnalytics::mixRecipe(const std::string& name) { event("mix" + name, "合成" + name); }

void GameAnalytics::mixPotion(int32_t type) {
    switch (type) {
        case 1: return event("mixPotion", "合成小药水");
        case 2: return event("mixRebornPotion", "合成重生药水");
        case 3: return event("mixGroupHealPotion", "合成大药水");
        // Any type other than 1 to 3 records an event with an empty name and label.
        default: return event("", "");
    }
}

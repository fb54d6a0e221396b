/*
 * Registers the share platforms from settings and posts shares for types 1 to 5, paying crystals
 * on success. Each successful share first pays at once if the platform has no record yet. It then
 * asks the server's "DATE" and replaces the record with the server's milliseconds. A second
 * payment follows only when the old record held a server time on an earlier UTC day. Every change
 * to a record posts the change notification. QQ sign-in and the stored account text use the same
 * key/value store.
 */
#include "net/ShareProvider.h"

#include "BaseFunction/Extends.h"
#include "model/GameBase.h"
#include "net/BHPlayerLink.h"
#include "net/NetService.h"
#include "net/ServerReply.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/services/ShareService.h"

namespace {

// Milliseconds per day, used by isCanShare to count UTC days since 1970.
constexpr int64_t kDayMs = 86400000;
// Posted after each write of a share record.
constexpr const char* kChanged = "NotifyShareChanaged";
// The record of a first share whose server time never arrived.
constexpr const char* kFirstShareMark = "1";
constexpr const char* kAccountKey = "NotifyAccountInfo";

struct Platform {
    const char* name;
    const char* campaign;
};
// Share type n reads entry n-1. name is the share service's platform name, and campaign fills the
// ct parameter of the share URL.
constexpr Platform kPlatforms[] = {{"sina", "sina"},         {"wxtimeline", "wechat"}, {"qzone", "qzone"},
                                   {"facebook", "china_facebook"}, {"twitter", "china_twitter"}};

// Types outside 1 to 5 give nullptr: getShareArray then answers nothing and getShareUrl an empty
// ct.
const Platform* platformOf(int32_t type) { return type >= 1 && type <= 5 ? &kPlatforms[type - 1] : nullptr; }

// A missing setting reads as empty text.
std::string setting(const char* key) { return platform::Settings::shared().text(key, ""); }

// The player link is saved straight after the crystals change.
void payReward() {
    auto& link = BHPlayerLink::shared();
    link.setCrystals(link.crystals() + ShareProvider::kReward);
    link.save();
}

}  // namespace

std::shared_ptr<ShareProvider> ShareProvider::shareInstance() { return platform::SharedInstance<ShareProvider>::get(); }

void ShareProvider::lunachShareService() {
    Json platforms = {{"sina", {{"redirect", setting("share.sinaRedirect")}}},
                      {"wechat", {{"appId", setting("share.wechatAppId")}, {"secret", setting("share.wechatSecret")},
                                  {"url", setting("share.link")}}},
                      {"qq", {{"appId", setting("share.qqAppId")}, {"appKey", setting("share.qqAppKey")},
                              {"url", setting("share.link")}, {"webPage", true}}},
                      {"facebook", {{"appId", setting("share.facebookAppId")}, {"url", setting("share.link")}}}};
    platform::ShareService::shared().registerApp(setting("analytics.key"), platforms);
}

// Type 2 gives "um_share_2".
std::string ShareProvider::getShareKey(int32_t type) { return "um_share_" + std::to_string(type); }

std::optional<std::vector<std::string>> ShareProvider::getShareArray(int32_t type) {
    const Platform* p = platformOf(type);
    if (!p) return std::nullopt;
    return std::vector<std::string>{p->name};
}

std::string ShareProvider::getShareUrl(int32_t type) {
    const Platform* p = platformOf(type);
    // Types 4 and 5 (facebook, twitter) take the English store page. A page without '?' gets
    // "?pt=0&ct=wechat&mt=8" for type 2; a page that already has a query gets '&' instead.
    std::string page = setting(type == 4 || type == 5 ? "share.storePageEn" : "share.storePage");
    return page + (page.find('?') == std::string::npos ? "?" : "&") + "pt=0&ct=" + (p ? p->campaign : "") + "&mt=8";
}

std::optional<std::string> ShareProvider::getShareValue(int32_t type) const {
    auto value = platform::KeyValueStore::standard().stringForKey(getShareKey(type));
    // An empty stored string counts as no record, just like a missing one.
    if (!value || value->empty()) return std::nullopt;
    return value;
}

bool ShareProvider::isCanShare(int64_t newMs, int64_t oldMs) {
    // Floor division puts negative times on the day before 1970, so -1 ms is day -1, not 0. For
    // example, new 172800000 (day 2) against old 86399999 (day 0) gives true, while two times on
    // the same day give false.
    auto day = [](int64_t ms) { return ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs; };
    return newMs > oldMs && day(newMs) != day(oldMs);
}

void ShareProvider::shareSnsInfo(int32_t type) {
    std::string title = GameBase::getLocalString("shareWeContent");
    std::string link = getShareUrl(type);
    platform::ShareService::Post post;
    post.url = link;
    // Types 3 and 2 post to their single platform with the plain title and the app icon. Other
    // types take their list from getShareArray, which is empty for an unknown type, and a
    // formatted text containing the link.
    if (type == 3 || type == 2) {
        post.platforms = {type == 3 ? "qzone" : "wxtimeline"};
        post.content = title;
        post.image = "Icon.png";
    } else {
        post.platforms = getShareArray(type).value_or(std::vector<std::string>{});
        post.content = platform::format(GameBase::getLocalString("shareWebContentFormat"), {link});
        post.image = "share_image";
    }
    // The weak pointer makes a late answer do nothing once the provider is gone. Only code 200
    // counts as a completed share.
    std::weak_ptr<ShareProvider> weak = shareInstance();
    platform::ShareService::shared().post(std::move(post), [weak, type](int code) {
        auto self = weak.lock();
        if (!self || code != 200) return;
        platform::Log::info("分享成功！");
        self->checkEndAndSave(type);
    });
}

void ShareProvider::checkEndAndSave(int32_t type) {
    std::string key = getShareKey(type);
    auto old = getShareValue(type);
    // The first share on a platform pays before the server is asked, so it pays even when "DATE"
    // fails; the mark it stores blocks a second first reward.
    if (!old) {
        payReward();
        platform::KeyValueStore::standard().setString(key, kFirstShareMark);
        platform::NotificationCenter::defaultCenter().post(kChanged);
    }
    std::weak_ptr<ShareProvider> weak = shareInstance();
    NetService::shareInstance()->loadRequestOfType("DATE", Json::object(), [weak, key, old](const Json& result, bool ok) {
        const Json& date = ServerReply::member(result, "date");
        // A failed exchange or a missing, non-integer or non-positive date leaves the record as it
        // is, including the first-share mark.
        if (!weak.lock() || !ok || !date.is_number_integer() || date.get<int64_t>() <= 0) return;
        int64_t now = date.get<int64_t>();
        platform::KeyValueStore::standard().setString(key, std::to_string(now));
        platform::NotificationCenter::defaultCenter().post(kChanged);
        // The day of a first share without a server time is unknown: it may be today, so the first
        // reward stands for it and this share pays nothing.
        if (old && *old != kFirstShareMark && isCanShare(now, Extends::longLongValue(Json(*old)))) payReward();
    });
}

void ShareProvider::didFinishGetShareDataInViewController(const Json& data) {
    std::string names;
    if (data.is_object())
        for (const auto& [name, value] : data.items()) names += (names.empty() ? "" : ",") + name;
    platform::Log::info("data:" + names);
}

void ShareProvider::doQQLogin() {
    platform::ShareService::shared().login("qq", [](int code, const Json& account) {
        // Only the field count is logged; the account itself is not stored here.
        if (code == 200) platform::Log::info(platform::format("qq login: account with %d fields", {int32_t(account.size())}));
    });
}

std::optional<std::string> ShareProvider::getAccountString() const {
    return platform::KeyValueStore::standard().stringForKey(kAccountKey);
}

bool ShareProvider::checkLogin() const {
    auto account = getAccountString();
    // A stored empty string counts as signed out.
    return account && !account->empty();
}

void ShareProvider::saveAccountInfo(const Json& account) {
    // A string is stored as its own text; any other value is stored as its JSON text.
    platform::KeyValueStore::standard().setString(kAccountKey, account.is_string() ? account.get<std::string>() : account.dump());
}

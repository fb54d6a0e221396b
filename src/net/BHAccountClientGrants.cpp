// The account client's grants from the server: check-in, compensation and redeem codes. Every
// amount and identifier is range-checked before it is credited, and a grant is saved at once.
#include <algorithm>

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/Extends.h"
#include "model/GameBase.h"
#include "net/BHAccountClient.h"
#include "net/BHPlayerLink.h"
#include "net/ServerReply.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"

namespace {

// Every bound is paired with a minimum of 1 in inRange, so zero or negative values are never
// credited.
constexpr int32_t kMaxExp = 10000000;
constexpr int32_t kMaxLevel = 999;
constexpr int32_t kMaxCrystals = 100000;
constexpr int32_t kMaxItems = 10000;
constexpr int32_t kMaxId = 10000000;

using Item = BHPlayerLink::Item;
// Position i of a potion-count text credits kPotionOrder[i]. Positions past the seventh are
// ignored.
constexpr Item kPotionOrder[] = {Item::healPotion, Item::rebirthPotion, Item::groupHealPotion,
                                 Item::invinciblePotion, Item::soul, Item::dust, Item::endlessKey};

// The range is inclusive: inRange(1, 5) and inRange(5, 5) hold, while inRange(0, 5) and inRange(6,
// 5) do not.
bool inRange(int32_t value, int32_t max) { return value >= 1 && value <= max; }

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Using <= keeps a final empty part: "" gives one empty string, "1," gives "1" and "", and
    // "1,,2" gives "1", "", "2".
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        parts.push_back(text.substr(start, comma - start));
        // This steps past the comma. For "a,b" it takes "a" at 0 and "b" at 2, and then start 4
        // exceeds the size and ends the loop.
        start = comma + 1;
    }
    return parts;
}

// Identifiers of a comma-separated text, each within range (others are skipped).
std::vector<int32_t> idList(const std::string& text) {
    std::vector<int32_t> ids;
    for (size_t i = 0, n = splitList(text).size(); i < n; ++i) {
        int32_t id = BHAccountClient::getIntFromStringArray(splitList(text), i);
        // The order and any duplicates are kept. Parts that read as 0, negative or above kMaxId
        // are dropped, so "5,0,7" yields 5 and 7.
        if (inRange(id, kMaxId)) ids.push_back(id);
    }
    return ids;
}

// The product types of the check-in track as the player's items.
std::optional<Item> checkinItem(int32_t productType) {
    // Only these six product types map to items. Any other type credits nothing, though the
    // check-in is still counted.
    switch (productType) {
        case 2: return Item::healPotion;
        case 5: return Item::rebirthPotion;
        case 6: return Item::groupHealPotion;
        case 13: return Item::invinciblePotion;
        case 15: return Item::soul;
        case 16: return Item::dust;
        default: return std::nullopt;
    }
}

}  // namespace

int32_t BHAccountClient::getIntFromStringArray(const std::vector<std::string>& list, size_t index) {
    // An index past the end gives 0, which every caller's inRange treats as absent.
    if (index >= list.size()) return 0;
    return std::max(0, Extends::getIntValueForKey(Json{{"n", list[index]}}, "n"));
}

void BHAccountClient::showMsg(const std::string& key, std::initializer_list<platform::FormatArg> args) {
    // Nothing is shown without a live message delegate, but the grant itself still happens.
    if (auto delegate = msgDelegate_.lock()) delegate->showMsg(platform::format(GameBase::getLocalString(key), args));
}

void BHAccountClient::showCountMsg(const std::string& key, int32_t count) {
    // The count picks the localized form and is also the format's only argument.
    if (auto delegate = msgDelegate_.lock()) delegate->showMsg(platform::format(GameBase::getLocalString(key, count), {count}));
}

bool BHAccountClient::grantExp(int32_t exp) {
    // An out-of-range amount credits nothing and returns false, so callers announce only real
    // credits.
    if (!inRange(exp, kMaxExp)) return false;
    BHPlayerLink::shared().addExp(exp);
    return true;
}

bool BHAccountClient::grantCrystals(int32_t crystals) {
    if (!inRange(crystals, kMaxCrystals)) return false;
    auto& link = BHPlayerLink::shared();
    link.setCrystals(link.crystals() + crystals);
    return true;
}

void BHAccountClient::grantItems(const std::string& counts, bool announce) {
    auto parts = splitList(counts);
    // The loop walks the seven fixed positions, not the parts. "0,2" credits two rebirth potions
    // and, when announced, shows gmGotInfo9; missing positions read as 0.
    for (size_t i = 0; i < std::size(kPotionOrder); ++i) {
        int32_t count = getIntFromStringArray(parts, i);
        if (!inRange(count, kMaxItems)) continue;
        BHPlayerLink::shared().addItem(kPotionOrder[i], count);
        if (announce) showCountMsg("gmGotInfo" + std::to_string(8 + i), count);
    }
}

void BHAccountClient::addCompensation(const Json& grant, BoolHandler handler) {
    auto& link = BHPlayerLink::shared();
    int32_t exp = Extends::getIntValueForKey(grant, "exp");
    if (grantExp(exp)) showMsg("gmGotInfo1", {exp});
    int32_t level = Extends::getIntValueForKey(grant, "level");
    // The level only rises: a grant at or below the current level is skipped.
    if (inRange(level, kMaxLevel) && level > link.level()) {
        link.raiseLevel(level);
        showMsg("gmGotInfo2", {level});
    }
    int32_t crystals = Extends::getIntValueForKey(grant, "crystal");
    if (grantCrystals(crystals)) showCountMsg("gmGotInfo3", crystals);
    int32_t tower = Extends::getIntValueForKey(grant, "tower");
    int32_t floor = Extends::getIntValueForKey(grant, "floor");
    // A tower opens only when both tower and floor are in range.
    if (inRange(tower, kMaxId) && inRange(floor, kMaxId)) {
        link.openTower(tower, floor);
        showMsg("gmGotInfo4", {tower, floor});
    }
    for (int32_t id : idList(ServerReply::text(grant, "runes"))) {
        // Only ids that the link answers with a name are announced.
        if (auto name = link.addRune(id)) showMsg("gmGotInfo5", {*name});
    }
    for (int32_t id : idList(ServerReply::text(grant, "card_recipe"))) {
        if (auto name = link.unlockCardRecipe(id)) showMsg("gmGotInfo6", {*name});
    }
    for (int32_t id : idList(ServerReply::text(grant, "rune_recipe"))) {
        if (auto name = link.unlockRuneRecipe(id)) showMsg("gmGotInfo7", {*name});
    }
    grantItems(ServerReply::text(grant, "potion"), true);
    // Everything except cards is saved before the card step starts, so those credits persist
    // whatever the card answer is.
    link.save();
    grantCards(ServerReply::text(grant, "cards"), std::move(handler));
}

// The grant is complete only when every listed card was credited: a card the game could not take
// (unknown, unreadable, its data not fetched) makes the answer NO, while the others are kept.
void BHAccountClient::grantCards(const std::string& cards, BoolHandler handler) {
    const auto listed = splitList(cards);
    // wanted counts the nonempty parts, so "12,abc,,7" wants 3 cards.
    const size_t wanted = size_t(std::count_if(listed.begin(), listed.end(), [](const auto& part) { return !part.empty(); }));
    auto ids = idList(cards);
    // With no usable id, the grant succeeds only if no card was listed at all: an empty text
    // answers true, and "0" answers false.
    if (ids.empty()) {
        if (handler) handler(wanted == 0);
        return;
    }
    std::weak_ptr<BHAccountClient> weak = weak_from_this();
    // The weak reference is needed only for the messages; the save and the answer still happen if
    // the client is gone.
    BHPlayerLink::shared().addMonsterCards(ids, [weak, handler, wanted](std::vector<std::pair<int32_t, std::string>> credited) {
        if (auto self = weak.lock()) {
            for (const auto& [id, name] : credited) self->showMsg("gmGotInfo15", {name});
        }
        BHPlayerLink::shared().save();
        // For example, "12,abc,,7" with 12 and 7 credited is 2 of 3 wanted, so the answer is false
        // while both cards stay credited.
        if (handler) handler(credited.size() == wanted);
    });
}

void BHAccountClient::compensate() {
    if (!me_) return;
    send("COMPENSATE1", userArgs(), [this](const Json& result, bool ok) {
        if (!ok) return;
        for (const auto& grant : ServerReply::list(result, "result")) {
            // Each grant object is applied on its own with no handler, and non-object rows are
            // skipped.
            if (grant.is_object()) addCompensation(grant, {});
        }
    });
}

void BHAccountClient::redeem(const std::string& code, BoolHandler handler) {
    std::string upper = code;
    // Each byte goes through unsigned char before toupper, so bytes above 127 are passed as valid
    // values. The server gets the code in upper case however it was typed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    send("QUERYREDEEMCODE", userArgs({{"code", upper}}), [this, handler](const Json& result, bool ok) {
        const Json& grant = ServerReply::member(result, "result");
        // Without a grant object the answer is false and nothing is credited.
        if (!ok || !grant.is_object()) return handler(false);
        addCompensation(grant, handler);
    });
}

// Any answered exchange closes today's check-in and grants the day's reward (the server may refuse
// on purpose, yet the day is spent); only the completion carries the server's word.
void BHAccountClient::checkin(BoolHandler handler) {
    if (!me_ || !checkInfo_ || !checkInfo_->canCheckin) return handler(false);
    // info is held so the answer updates the record that was checked, even if checkInfo_ is
    // replaced meanwhile.
    auto info = checkInfo_;
    send("CHECKIN", userArgs({{"device_id", AppDataHelper::getAppDeviceId()}, {"days", info->days}}),
         [info, handler](const Json& result, bool ok) {
             if (!ok) return handler(false);
             info->canCheckin = false;
             // The reward is looked up on the device from the days value that was sent, not read
             // from the answer.
             auto reward = BHCheckInfo::getCheckinReward(info->days);
             auto& link = BHPlayerLink::shared();
             if (auto item = checkinItem(reward.productType)) {
                 link.addItem(*item, reward.count);
                 link.save();
             }
             link.countCheckIn();
             handler(Extends::getBoolValueForKey(result, "check_in"));
         });
}

void BHAccountClient::getCheckInfo(BoolHandler handler) {
    if (!me_) return handler(false);
    send("CHECKINFO", userArgs({{"device_id", AppDataHelper::getAppDeviceId()}}),
         [this, handler](const Json& result, bool ok) {
             // On failure the previous check-in record is kept.
             if (ok) checkInfo_ = BHCheckInfo::parseFrom(result);
             handler(ok);
         });
}

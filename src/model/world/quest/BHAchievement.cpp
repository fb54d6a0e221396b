/*
 * Tracks one achievement's stars from a shared counter and keeps one reward flag per star. setup()
 * migrates the older single flag, reads the flag of the current star and subscribes to counter
 * changes once. onNotify() offers a newly reached top star by writing its flag as false and
 * posting a goal notice, and it reports progress to the game centre. reward() pays the current
 * star's experience and crystals and marks that star taken. An absent star flag reads as taken, so
 * nothing can be claimed until onNotify writes it.
 */
#include "model/world/quest/BHAchievement.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/world/reward/BaseReward.h"
#include "model/world/reward/CounterSum.h"
#include "net/BHGameCenter.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

// Maps data keys to fields. The title and description fields hold string keys that the getters
// localize.
VORLITH_PROPERTIES(BHAchievement)
{
    table.add("identifier", &BHAchievement::identifier);
    table.add("title", &BHAchievement::title_);
    table.add("description1", &BHAchievement::description1_);
    table.add("description2", &BHAchievement::description2_);
    table.add("description3", &BHAchievement::description3_);
    table.add("reqProperty", &BHAchievement::reqProperty);
    table.add("reqNum1", &BHAchievement::reqNum1);
    table.add("reqNum2", &BHAchievement::reqNum2);
    table.add("reqNum3", &BHAchievement::reqNum3);
    table.add("rewExp1", &BHAchievement::rewExp1);
    table.add("rewExp2", &BHAchievement::rewExp2);
    table.add("rewExp3", &BHAchievement::rewExp3);
    table.add("rewCrystal1", &BHAchievement::rewCrystal1);
    table.add("rewCrystal2", &BHAchievement::rewCrystal2);
    table.add("rewCrystal3", &BHAchievement::rewCrystal3);
}

namespace {
// Source argument passed to the analytics call for crystals granted here.
constexpr int32_t achievementSource = 6;
const std::string statePrefix = "AchievementState";

// Stored flags may be booleans or numbers. A non-zero number counts as true; any other type counts
// as false.
bool achievementFlag(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    return value.is_number() && value.get<double>() != 0;
}
}  // namespace

std::string BHAchievement::title() const { return getLocalString(title_); }
std::string BHAchievement::description1() const { return getLocalString(description1_); }
std::string BHAchievement::description2() const { return getLocalString(description2_); }
std::string BHAchievement::description3() const { return getLocalString(description3_); }

int32_t BHAchievement::progress() const { return BHShareData::shareInstance()->getIntData(reqProperty); }

// Thresholds are checked from the highest down. With thresholds 10, 50 and 100, a progress of 60
// gives 2 stars and a progress of 5 gives 0.
int32_t BHAchievement::stars() const
{
    int32_t value = progress();
    if (value >= reqNum3)
        return 3;
    if (value >= reqNum2)
        return 2;
    return value >= reqNum1 ? 1 : 0;
}

// Identifier "A1" with star 2 gives the key "AchievementStateA12".
std::string BHAchievement::flagKey(int32_t star) const { return statePrefix + identifier + std::to_string(star); }

void BHAchievement::setHasRewardFlag(bool flag, int32_t star)
{
    // hasReward_ follows the last flag written, whatever its star.
    BHShareData::shareInstance()->setData(flagKey(star), Json(flag), false);
    hasReward_ = flag;
}

bool BHAchievement::readHasRewardFlag(int32_t star) const
{
    auto flag = BHShareData::shareInstance()->getData(flagKey(star));
    // An absent flag reads as taken, so a star that onNotify never offered cannot be claimed.
    return !flag || achievementFlag(*flag);
}

bool BHAchievement::containsRewardFlag(int32_t star) const
{
    return BHShareData::shareInstance()->getData(flagKey(star)).has_value();
}

void BHAchievement::setup()
{
    // Later calls, such as the manager's call after a shared-data reload, only re-read the flag.
    // The observer is added once.
    if (hasSetup_) {
        hasReward_ = readHasRewardFlag(stars());
        return;
    }
    // Migration runs first, so the flag read next is the migrated per-star one.
    parseOldData();
    hasReward_ = readHasRewardFlag(stars());
    // The callback captures only a weak pointer and does nothing once the achievement is gone.
    std::weak_ptr<BHAchievement> weak = std::static_pointer_cast<BHAchievement>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(shared_from_this()), "NotifyShareDataChanged", [weak](const platform::Notification& note) {
            if (auto self = weak.lock())
                self->onNotify(note);
        });
    hasSetup_ = true;
}

void BHAchievement::parseOldData()
{
    auto store = BHShareData::shareInstance();
    // The old key is the prefix plus the identifier, with no star number.
    const std::string oldKey = statePrefix + identifier;
    if (auto old = store->getData(oldKey)) {
        int32_t top = stars();
        // The old flag's value goes to the current top star, and every lower star is marked taken.
        // With 3 stars and an old false, star 3 waits while stars 2 and 1 are taken.
        setHasRewardFlag(achievementFlag(*old), top);
        for (int32_t star = top - 1; star >= 1; --star)
            setHasRewardFlag(true, star);
    }
    // The old key is removed whether or not it existed, so later calls find nothing to migrate.
    store->removeData(oldKey);
}

void BHAchievement::onNotify(const platform::Notification& notification)
{
    // A notice is ignored unless its userInfo is an object whose "property" string names this
    // counter.
    const Json& property = notification.userInfo.is_object() ? notification.userInfo.value("property", Json()) : Json();
    if (!property.is_string() || property.get<std::string>() != reqProperty)
        return;
    // Only the top star reached is looked at: stars jumped over in one change are not offered.
    int32_t top = stars();
    // A star is offered only when its flag is absent, so a star already offered or taken is not
    // announced again.
    if (top >= 1 && !containsRewardFlag(top)) {
        setHasRewardFlag(false, top);
        platform::NotificationCenter::defaultCenter().post("NotifyAchievementGoal", shared_from_this());
    }
    // Progress is reported on every change of this counter, even when no new star is reached.
    postProgress();
}

void BHAchievement::reward()
{
    // Returns while the last flag read or written says taken.
    if (hasReward_)
        return;
    int32_t top = stars();
    if (top >= 1) {
        // The reward is that of the star reached now, not of the star that was offered. A claim
        // made at 3 stars pays rewExp3 and rewCrystal3.
        int32_t exp = top == 3 ? rewExp3 : top == 2 ? rewExp2 : rewExp1;
        int32_t crystals = top == 3 ? rewCrystal3 : top == 2 ? rewCrystal2 : rewCrystal1;
        auto data = GameData::shareInstance();
        data->addExp(exp);
        addToCounter(*data, &GameData::getToken, &GameData::setToken, crystals);
        GameAnalytics::shareInstance()->bonusCrystal(achievementSource, crystals);
        // Saved after the experience and crystals are credited and before the flag is written.
        BaseReward::saveCreditedData();
    }
    setHasRewardFlag(true, top);
}

platform::GameCentreAchievement BHAchievement::achievementWithStar(int32_t star) const
{
    // Any star other than 1 or 2 uses the third threshold.
    int32_t threshold = star == 1 ? reqNum1 : star == 2 ? reqNum2 : reqNum3;
    // Thresholds are positive in the data; a zero one counts as reached rather than dividing by it.
    float percent = threshold > 0 ? float(progress()) / float(threshold) * 100.0f : 100.0f;
    // The percent is capped at 100: a progress of 30 against a threshold of 50 gives 60. Each
    // entry's id is the identifier followed by the star number.
    return {identifier + std::to_string(star), double(std::min(percent, 100.0f)), false};
}

std::vector<platform::GameCentreAchievement> BHAchievement::starAchievements() const
{
    return {achievementWithStar(1), achievementWithStar(2), achievementWithStar(3)};
}

void BHAchievement::postProgress() const { BHGameCenter::shareInstance()->reportAchievements(starAchievements()); }

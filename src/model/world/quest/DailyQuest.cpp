/*
 * Builds a daily quest from a server dictionary and keeps its progress in step with increases of
 * its counter. parse() reads each field with fallbacks and subscribes the new quest through
 * init(). Each matching increase adds to progress, uploads the increment to the server and posts a
 * completion notice while the reward is not yet taken.
 */
#include "model/world/quest/DailyQuest.h"

#include "BaseFunction/Extends.h"
#include "net/BHAccountClient.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <climits>

namespace {
// Returns an empty string when the dictionary is not an object or the value is missing or not a
// string.
std::string textValue(const Json& dictionary, const char* key)
{
    const Json& value = dictionary.is_object() ? dictionary.value(key, Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<DailyQuest> DailyQuest::parse(const Json& dictionary)
{
    // init() calls shared_from_this, so the quest must already be owned by a shared_ptr at that
    // point.
    auto quest = std::make_shared<DailyQuest>();
    quest->init();
    quest->questId = Extends::getIntValueForKey(dictionary, "id");
    quest->questName = textValue(dictionary, "name");
    quest->questDesc = textValue(dictionary, "desc");
    quest->property = textValue(dictionary, "property");
    // Negative progress from the server is read as 0.
    quest->progress = std::max(0, Extends::getIntValueForKey(dictionary, "progress"));
    quest->need = Extends::getIntValueForKey(dictionary, "need");
    quest->exp = Extends::getIntValueForKey(dictionary, "exp");
    quest->crystals = Extends::getIntValueForKey(dictionary, "crystal");
    const Json& potions = dictionary.is_object() ? dictionary.value("potion", Json()) : Json();
    // potions stays empty unless the value is a string.
    if (potions.is_string())
        quest->potions = potions.get<std::string>();
    quest->hasReward = Extends::getBoolValueForKey(dictionary, "is_reward");
    return quest;
}

DailyQuest::~DailyQuest() { platform::NotificationCenter::defaultCenter().removeObserver(this); }

void DailyQuest::init()
{
    // The callback captures only a weak pointer and does nothing once the quest is gone.
    std::weak_ptr<DailyQuest> weak = weak_from_this();
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(shared_from_this()), "NotifyShareDataIncreased", [weak](const platform::Notification& note) {
            if (auto self = weak.lock())
                self->onShareDataIncreased(note);
        });
}

void DailyQuest::onShareDataIncreased(const platform::Notification& notification)
{
    const Json& info = notification.userInfo;
    if (!info.is_object() || textValue(info, "property") != property)
        return;
    int32_t count = Extends::getIntValueForKey(info, "count");
    // The sum is widened to 64 bits and clamped, so a very large count stops at INT32_MAX rather
    // than wrapping.
    progress = int32_t(std::clamp<int64_t>(int64_t(progress) + count, INT32_MIN, INT32_MAX));
    BHAccountClient::shareInstance()->uploadDailyProgress(questId, count);
    // The notice is posted on every matching increase while the quest is complete and unrewarded,
    // not only the first time.
    if (isCompleted() && !hasReward)
        platform::NotificationCenter::defaultCenter().post("NotifyDailyQuestCompleted", shared_from_this());
}

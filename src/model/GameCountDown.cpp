/*
 * Keeps named wall-clock countdowns alive across process ends. Each running countdown's begin,
 * interval, cycle count, message and clock choice sit in the key/value store under its key plus a
 * suffix, and the running keys sit under "CountDownKeys". start stamps the begin time, writes
 * those values, appends to a shared in-memory list and rewrites the key list; stop removes them
 * again. A repeating game-timer entry calls refresh on each listed countdown, which derives passed
 * cycles and seconds left from the clock and stops completed ones. load rebuilds the list once per
 * process.
 */
#include "model/GameCountDown.h"

#include "BaseFunction/LocalNotifications.h"
#include "model/GameBase.h"
#include "model/GameTimer.h"
#include "model/ServerClock.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using CountDownList = std::vector<std::shared_ptr<GameCountDown>>;

// The countdowns that run, in the order they were started or restored; created by the first load.
struct RunningCountDowns {
    // Unset until the first load or start; load reads the store only while it is unset.
    std::optional<CountDownList> list;
};

std::optional<CountDownList>& running()
{
    return platform::SharedInstance<RunningCountDowns>::get()->list;
}

platform::KeyValueStore& store()
{
    return platform::KeyValueStore::standard();
}

const char* const keysEntry = "CountDownKeys";
const char* const refreshKey = "CountDownManager";
const char* const suffixes[] = {"Begin", "Interval", "Cycle", "Message", "UseWebDate"};

std::string entry(const std::string& key, const char* suffix)
{
    return key + suffix;
}

// Whole cycles in the elapsed seconds, truncated toward zero and held within the 32-bit range.
int32_t wholeCycles(double elapsed, double interval)
{
    // Example: elapsed 250, interval 100 gives 2.5, truncated to 2. A clock set back gives -0.5,
    // truncated to 0. An infinite quotient is clamped to the 32-bit range.
    const double cycles = std::trunc(elapsed / interval);
    if (std::isnan(cycles))
        return 0;
    return static_cast<int32_t>(std::clamp<double>(cycles, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

GameCountDown::GameCountDown(std::string key, double interval, int32_t cycle, std::optional<std::string> message, bool useWebDate)
    : key_(std::move(key))
    , interval_(interval)
    , message_(std::move(message))
    , useWebDate_(useWebDate)
    , cycle_(cycle)
{
}

std::shared_ptr<GameCountDown> GameCountDown::countDown(const std::string& key, double interval, int32_t cycle,
    const std::optional<std::string>& notification, bool useWebDate)
{
    auto countDown = std::make_shared<GameCountDown>(key, interval, cycle, notification, useWebDate);
    countDown->start();
    return countDown;
}

std::shared_ptr<GameCountDown> GameCountDown::countDown(const std::string& key, double interval, int32_t cycle,
    const std::optional<std::string>& notification)
{
    return countDown(key, interval, cycle, notification, false);
}

std::shared_ptr<GameCountDown> GameCountDown::countDown(const std::string& key, double intervale,
    const std::optional<std::string>& notification)
{
    return countDown(key, intervale, 1, notification, false);
}

std::shared_ptr<GameCountDown> GameCountDown::countDown(const std::string& key, double interval)
{
    return countDown(key, interval, 1, std::nullopt, false);
}

std::shared_ptr<GameCountDown> GameCountDown::getCountDown(const std::string& key)
{
    if (!running())
        return nullptr;
    const auto& list = *running();
    // Searched from the back, so among countdowns sharing a key the one pushed last wins.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& countDown) { return countDown->key() == key; });
    return found == list.rend() ? nullptr : *found;
}

void GameCountDown::removeCountDown(const std::string& key)
{
    // Only that newest countdown of the key is stopped; older ones with the same key stay listed.
    if (const auto countDown = getCountDown(key))
        countDown->stop();
}

void GameCountDown::load()
{
    if (!running()) {
        running().emplace();
        // A missing entry or one that is not an array restores nothing.
        const Json keys = store().jsonForKey(keysEntry).value_or(Json::array());
        for (const auto& stored : keys.is_array() ? keys : Json::array()) {
            if (!stored.is_string())
                continue;
            const std::string key = stored.get<std::string>();
            const double interval = store().doubleForKey(entry(key, "Interval")).value_or(0.0);
            // A missing or non-positive interval cannot be counted down.
            if (!(interval > 0.0))
                continue;
            // A missing cycle defaults to 0. Then min(cycles, 0) is 0, which already counts as
            // completed, so the first refresh stops it.
            auto countDown = std::make_shared<GameCountDown>(key, interval,
                static_cast<int32_t>(store().integerForKey(entry(key, "Cycle")).value_or(0)),
                store().stringForKey(entry(key, "Message")),
                store().boolForKey(entry(key, "UseWebDate")).value_or(false));
            // The stored begin is kept rather than reset, so time that passed while the process
            // was gone still counts.
            countDown->begin_ = store().doubleForKey(entry(key, "Begin")).value_or(0.0);
            // Neither saveInfo nor save is called here, since the store already holds these
            // values.
            running()->push_back(countDown);
        }
    }
    // Registering again is harmless: GameTimer replaces an entry of the same key instead of adding
    // a second.
    if (!running()->empty())
        registerRefresh();
}

void GameCountDown::registerRefresh()
{
    GameTimer::shareInstance()->registerRepeatTimer(refreshKey, 200,
        [](const std::shared_ptr<TimerData>&, int64_t, bool) {
            // Newest first, so a countdown that completes can leave the list during the walk.
            for (size_t i = running() ? running()->size() : 0; i-- > 0;) {
                // refresh, or an observer of its notification, may shrink the list, so the index
                // is checked against the current size.
                if (running() && i < running()->size()) {
                    // A copy of the pointer keeps the countdown alive while stop erases it from
                    // the list.
                    const auto countDown = (*running())[i];
                    countDown->refresh();
                }
            }
        });
}

void GameCountDown::save()
{
    if (!running())
        return;
    Json keys = Json::array();
    // Keys are written in reverse list order, newest first.
    for (auto it = running()->rbegin(); it != running()->rend(); ++it)
        keys.push_back((*it)->key());
    store().setJson(keysEntry, keys);
}

void GameCountDown::registerNotifications()
{
    if (!running())
        return;
    for (const auto& countDown : *running()) {
        // A countdown without text, or with empty text, is left untouched, including any
        // notification already scheduled for it.
        if (!countDown->message_ || countDown->message_->empty())
            continue;
        // Cancelled first, so a completed countdown loses its notification and the others are
        // scheduled afresh.
        LocalNotifications::cancelNotification(countDown->key_);
        if (countDown->isCompleted())
            continue;
        // Example: cycle 3, passed 1, interval 60, left 20 gives (3-1-1)*60+20 = 80 seconds, which
        // is 80000 ms.
        const double seconds = (countDown->cycle_ - 1.0 - countDown->passedCycle_) * countDown->interval_ + countDown->left_;
        LocalNotifications::scheduleLocalNotification(countDown->key_, *countDown->message_,
            static_cast<int64_t>(std::clamp(std::trunc(seconds * 1000.0), -9.2e18, 9.2e18)));
    }
}

void GameCountDown::registerRemindPlayNotification()
{
    LocalNotifications::cancelNotification("RemindPlay");
    // 172800000 ms is 48 hours.
    LocalNotifications::scheduleLocalNotification("RemindPlay", GameBase::getLocalString("remindPlayNotificationText"), 172800000);
}

bool GameCountDown::isEnabled() const
{
    // A countdown on the device clock is always enabled.
    return !useWebDate_ || ServerClock::isRunning();
}

double GameCountDown::now() const
{
    if (useWebDate_)
        return ServerClock::date();
    return static_cast<double>(GameTimer::getCurrentTime()) / 1000.0;
}

void GameCountDown::start()
{
    if (!hasValidInterval()) {
        platform::Log::warn("Can't start countdown: " + key_ + ". Its interval is not above 0.");
        return;
    }
    if (useWebDate_ && !ServerClock::isRunning()) {
        platform::Log::warn("Can't star countdown: " + key_ + ". WebDate is not running.");
        return;
    }
    // A rejected start leaves begin_ unchanged and nothing stored or listed.
    begin_ = now();
    saveInfo();
    if (!running())
        running().emplace();
    // shared_from_this needs the object to be owned by a shared_ptr; otherwise it throws
    // bad_weak_ptr.
    running()->push_back(shared_from_this());
    save();
    // Registered only when absent, because registering would replace the running entry.
    if (!GameTimer::shareInstance()->checkTimer(refreshKey))
        registerRefresh();
}

void GameCountDown::saveInfo()
{
    // Guarded so the store never holds an interval that load would skip.
    if (!hasValidInterval()) {
        platform::Log::error("CountDown save error.");
        return;
    }
    store().setDouble(entry(key_, "Begin"), begin_);
    store().setDouble(entry(key_, "Interval"), interval_);
    store().setInteger(entry(key_, "Cycle"), cycle_);
    // The old message is removed so that a stale one cannot return on load.
    if (message_)
        store().setString(entry(key_, "Message"), *message_);
    else
        store().remove(entry(key_, "Message"));
    store().setBool(entry(key_, "UseWebDate"), useWebDate_);
}

void GameCountDown::stop()
{
    // These are exactly the five values saveInfo writes.
    for (const char* suffix : suffixes)
        store().remove(entry(key_, suffix));
    if (running())
        std::erase_if(*running(), [this](const auto& countDown) { return countDown.get() == this; });
    save();
    // The refresh entry runs only while a countdown does, so an idle game wakes nothing.
    if (!running() || running()->empty())
        GameTimer::shareInstance()->removeTimer(refreshKey);
}

void GameCountDown::increaseCycle(int32_t n)
{
    // Widened to 64 bits before adding, so INT32_MAX plus 1 stays INT32_MAX. A negative n can drop
    // the cycle to or below passedCycle, and the next refresh then completes it.
    cycle_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{cycle_} + n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    saveInfo();
}

void GameCountDown::refresh()
{
    // A skipped refresh keeps passedCycle_ and left_ from the last one.
    if (!hasValidInterval() || (useWebDate_ && !ServerClock::isRunning()))
        return;
    const double elapsed = now() - begin_;
    // Example: interval 60, cycle 3, elapsed 130 gives 2 passed and left 60-(130-120) = 50. At
    // elapsed 200 it is min(3,3) = 3, so the countdown is completed and left is -1.
    passedCycle_ = std::min(wholeCycles(elapsed, interval_), cycle_);
    left_ = isCompleted() ? -1.0 : interval_ - (elapsed - interval_ * passedCycle_);
    platform::NotificationCenter::defaultCenter().post("NotifyCountDownChanged", weak_from_this().lock());
    // stop comes after the post, so observers still see the completed values first.
    if (isCompleted())
        stop();
}

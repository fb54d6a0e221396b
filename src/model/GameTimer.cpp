#include "model/GameTimer.h"

#include "BaseFunction/LocalNotifications.h"
#include "Utitily/VorlithPropertyTable.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/services/LocalNotificationCenter.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int64_t tickMilliseconds = 20;
// A call is due within this many milliseconds either side of a multiple of the interval.
constexpr int64_t tolerance = 11;

int32_t clampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::shared_ptr<TimerData> newEntry(const std::string& key, int32_t interval)
{
    auto timer = TimerData::create();
    timer->timerKey = key;
    timer->interval = interval;
    return timer;
}

const platform::Clock& runLoopClock()
{
    return *platform::RunLoop::main().clock();
}

// The first tick of the grid starting at `originMs` that falls at or after `ms`.
int64_t tickAtOrAfter(int64_t originMs, int64_t ms)
{
    if (ms <= originMs)
        return originMs;
    return originMs + (ms - originMs + tickMilliseconds - 1) / tickMilliseconds * tickMilliseconds;
}

// The first tick at or after `firstMs` at which the entry calls back or ends; nothing when it never will.
std::optional<int64_t> nextActionMs(const TimerData& timer, int64_t firstMs)
{
    std::optional<int64_t> next;
    if (!timer.isRepeat)
        next = tickAtOrAfter(firstMs, timer.startMonotonic + timer.until);
    if (timer.interval < 1)
        return next;
    // A step's window (10 ms either side of a multiple) is wider than a tick, so the first tick after a
    // window opens lies inside it: at most two rounds.
    int64_t at = firstMs;
    while (!next || at < *next) {
        const int64_t elapsed = timer.elapsedAt(at);
        if (elapsed < 0 || GameTimer::checkSpan(elapsed, timer.interval))
            return at;
        const int64_t opens = (elapsed / timer.interval + 1) * timer.interval - (tolerance - 1);
        at = tickAtOrAfter(firstMs, timer.startMonotonic + opens);
    }
    return next;
}

} // namespace

VORLITH_PROPERTIES(GameTimer)
{
    table.add("timerList", &GameTimer::timerList);
}

std::shared_ptr<GameTimer> GameTimer::shareInstance()
{
    return platform::SharedInstance<GameTimer>::get();
}

int64_t GameTimer::getCurrentTime()
{
    return runLoopClock().wallMs();
}

int64_t GameTimer::getMonotonicTime()
{
    return runLoopClock().monotonicMs();
}

void GameTimer::registerTimer(const std::string& key, int32_t until, int32_t interval, OnGameTimer onGameTimer)
{
    auto timer = newEntry(key, interval);
    timer->until = until;
    registerTimer(timer, std::move(onGameTimer));
}

void GameTimer::registerRepeatTimer(const std::string& key, int32_t interval, OnGameTimer onGameTimer)
{
    auto timer = newEntry(key, interval);
    timer->isRepeat = true;
    registerTimer(timer, std::move(onGameTimer));
}

void GameTimer::registerTimer(const std::shared_ptr<TimerData>& timer, OnGameTimer onGameTimer)
{
    if (!timer)
        return;
    removeTimer(timer->timerKey);
    timerList.push_back(timer);
    if (timer->isNotify)
        addLocalNotify(*timer);
    dicBlocks_[timer->timerKey] = std::move(onGameTimer);
    if (!tickOriginMs_)
        startTimer();
    else
        scheduleTick();
}

void GameTimer::removeTimer(const std::string& key)
{
    if (key.empty())
        return;
    std::erase_if(timerList, [&](const auto& timer) { return timer->timerKey == key; });
    dicBlocks_.erase(key);
}

void GameTimer::removeTimerData(const std::shared_ptr<TimerData>& timer)
{
    // The callback goes only with its entry: a callback that registered its key anew keeps the new one.
    const auto found = std::find(timerList.rbegin(), timerList.rend(), timer);
    if (found == timerList.rend())
        return;
    timerList.erase(std::next(found).base());
    dicBlocks_.erase(timer->timerKey);
}

void GameTimer::startTimer()
{
    stopTimer();
    tickOriginMs_ = getMonotonicTime();
    lastTickMs_ = *tickOriginMs_;
    scheduleTick();
}

void GameTimer::stopTimer()
{
    platform::RunLoop::main().cancel(wake_);
    wake_ = 0;
    tickOriginMs_.reset();
}

void GameTimer::scheduleTick()
{
    if (!tickOriginMs_)
        return;
    platform::RunLoop::main().cancel(wake_);
    wake_ = 0;
    // The tick keeps its 20 ms grid but sleeps through the ticks at which no entry would act, so an
    // idle game wakes nothing.
    const int64_t now = getMonotonicTime();
    const int64_t first = std::max(tickAtOrAfter(*tickOriginMs_, now), lastTickMs_ + tickMilliseconds);
    std::optional<int64_t> next;
    for (const auto& timer : timerList) {
        if (const auto at = nextActionMs(*timer, first))
            next = next ? std::min(*next, *at) : *at;
    }
    if (!next)
        return;
    // Owned by the timer object: a dropped instance (tests reset it) ends its tick.
    std::weak_ptr<Vorlith> weak = weak_from_this();
    wake_ = platform::RunLoop::main().after(*next - now, [weak, at = *next] {
        if (auto self = weak.lock()) {
            auto& gameTimer = static_cast<GameTimer&>(*self);
            gameTimer.wake_ = 0;
            gameTimer.lastTickMs_ = at;
            gameTimer.onTimer();
        }
    }, platform::Owner::of(weak));
}

void GameTimer::onTimer()
{
    const int64_t now = getCurrentTime();
    const int64_t monotonicNow = getMonotonicTime();
    // Newest first; callbacks may add or remove entries, so the count is read again for each index
    // and an entry added during the tick is first checked on the next one.
    for (size_t i = timerList.size(); i-- > 0;) {
        if (i < timerList.size()) {
            const auto timer = timerList[i];
            checkTimer(timer, now, monotonicNow);
        }
    }
    scheduleTick();
}

void GameTimer::checkTimer(const std::shared_ptr<TimerData>& timer, int64_t time, int64_t monotonicTime)
{
    timer->timeStamp = time;
    const int64_t elapsed = timer->elapsedAt(monotonicTime);
    // A copy: the callback may replace or remove its own entry while it runs.
    OnGameTimer callback;
    if (const auto found = dicBlocks_.find(timer->timerKey); found != dicBlocks_.end())
        callback = found->second;

    const bool steps = timer->interval >= 1 && checkSpan(elapsed, timer->interval);
    if (timer->isRepeat) {
        if (steps && callback)
            callback(timer, elapsed, false);
        return;
    }
    if (timer->until <= elapsed) {
        if (callback)
            callback(timer, elapsed, true);
        removeTimerData(timer);
        if (timerList.empty())
            stopTimer();
    } else if (steps && callback) {
        callback(timer, elapsed, false);
    }
    if (timerList.empty())
        dicBlocks_.clear();
}

bool GameTimer::checkSpan(int64_t elapsed, int32_t interval)
{
    if (interval <= 0)
        return false;
    const int64_t remainder = elapsed % interval;
    return remainder < tolerance || interval - remainder < tolerance;
}

void GameTimer::applicationDidEnterBackground()
{
    dicBlocks_.clear();
    timerList.clear();
    stopTimer();
}

std::shared_ptr<TimerData> GameTimer::querySpan(const std::string& key) const
{
    if (key.empty())
        return nullptr;
    const auto found = std::find_if(timerList.rbegin(), timerList.rend(),
        [&](const auto& timer) { return timer->timerKey == key; });
    return found == timerList.rend() ? nullptr : *found;
}

bool GameTimer::checkTimer(const std::string& key) const
{
    return querySpan(key) != nullptr;
}

int64_t GameTimer::queryInterval(const std::string& key)
{
    const auto timer = querySpan(key);
    if (!timer)
        return 0;
    timer->timeStamp = getCurrentTime();
    return timer->elapsedAt(getMonotonicTime());
}

int32_t GameTimer::timeLeft(const TimerData& timer, int64_t monotonicNow)
{
    return clampToInt32(timer.until - timer.elapsedAt(monotonicNow));
}

bool GameTimer::delayTimer(const std::string& key, int32_t delayMilliseconds)
{
    const auto timer = querySpan(key);
    if (!timer)
        return false;
    const int32_t left = timeLeft(*timer, getMonotonicTime());
    if (left >= 1)
        timer->until = clampToInt32(int64_t{left} + delayMilliseconds);
    scheduleTick();
    return true;
}

bool GameTimer::delayTimer(const std::shared_ptr<TimerData>& timer, OnGameTimer onGameTimer)
{
    const auto running = timer ? querySpan(timer->timerKey) : nullptr;
    if (!running)
        return false;
    const int32_t left = timeLeft(*running, getMonotonicTime());
    if (left >= 1)
        timer->until = clampToInt32(int64_t{timer->until} + left);
    registerTimer(timer, std::move(onGameTimer));
    return true;
}

void GameTimer::loadLastData()
{
    if (const auto last = GameBase::genLocalObject<GameTimer>())
        lastTimerList_ = last->timerList;
}

void GameTimer::addLocalNotify(const std::string& key, const std::string& notifyContent, int64_t unitl)
{
    removeLocalNofity(key);
    constexpr int64_t mostSeconds = std::numeric_limits<int64_t>::max() / 1000;
    LocalNotifications::scheduleLocalNotification(key, notifyContent, std::clamp<int64_t>(unitl, -mostSeconds, mostSeconds) * 1000);
}

void GameTimer::addLocalNotify(const TimerData& timer)
{
    LocalNotifications::scheduleLocalNotification(timer.timerKey, timer.notifyString, int64_t{timer.until} * 1000);
}

void GameTimer::removeLocalNofity(const std::string& key)
{
    if (key.empty())
        return;
    const auto center = platform::LocalNotificationCenter::shared();
    for (const auto& notification : center->scheduledNotifications()) {
        const auto found = notification.userInfo.find("notifyKey");
        if (found != notification.userInfo.end() && found->second == key)
            center->cancel(notification.id);
    }
}

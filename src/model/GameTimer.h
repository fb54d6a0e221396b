#pragma once

#include "model/GameBase.h"
#include "model/TimerData.h"
#include "platform/foundation/RunLoop.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The clock of the game: one 20 ms tick on the main run loop drives any number of keyed entries. A
// repeating entry calls back on each tick within 10 ms of a multiple of its interval; a one-shot entry
// calls back at its steps and once more, with the end flag, when it ends. Ticks at which no entry would
// act are slept through. The tick stops when an ending entry leaves none and when the application
// enters the background.
class GameTimer : public GameBase {
    VORLITH_CLASS(GameTimer, GameBase)

    // The entry, the elapsed milliseconds since it started, and whether this call ends it.
    using OnGameTimer = std::function<void(const std::shared_ptr<TimerData>& timer, int64_t elapsed, bool isEnd)>;

    static std::shared_ptr<GameTimer> shareInstance();
    void didCreate() { init(); }

    // Now on the device's wall clock, in milliseconds since 1970.
    static int64_t getCurrentTime();
    // Now on the run loop's monotonic clock, in milliseconds; only differences mean anything.
    static int64_t getMonotonicTime();

    std::vector<std::shared_ptr<TimerData>> timerList;

    void registerTimer(const std::string& key, int32_t until, int32_t interval, OnGameTimer onGameTimer);
    void registerRepeatTimer(const std::string& key, int32_t interval, OnGameTimer onGameTimer);
    // Replaces any entry of the same key, then starts the tick when it does not run.
    void registerTimer(const std::shared_ptr<TimerData>& timer, OnGameTimer onGameTimer);
    // Removes the entries of the key with their callback; nothing for "". The tick keeps running.
    void removeTimer(const std::string& key);
    void removeTimerData(const std::shared_ptr<TimerData>& timer);

    void startTimer();
    void stopTimer();
    bool isTicking() const { return tickOriginMs_.has_value(); }
    void onTimer();
    void checkTimer(const std::shared_ptr<TimerData>& timer, int64_t time, int64_t monotonicTime);
    // YES when the elapsed time lies within 10 ms of a multiple of the interval.
    static bool checkSpan(int64_t elapsed, int32_t interval);

    // Drops every entry and callback without calling them, and stops the tick.
    void applicationDidEnterBackground();
    void applicationDidBecomeActive() {}

    std::shared_ptr<TimerData> querySpan(const std::string& key) const;
    bool checkTimer(const std::string& key) const;
    // Marks the entry checked now and answers its elapsed milliseconds; 0 without an entry.
    int64_t queryInterval(const std::string& key);
    // Sets the key's `until` to its time left plus the delay (when time is left); answers whether the entry exists.
    bool delayTimer(const std::string& key, int32_t delayMilliseconds);
    // Registers the entry in place of the running one of its key, lengthened by that one's time left;
    // answers whether one was running (nothing is registered otherwise).
    bool delayTimer(const std::shared_ptr<TimerData>& timer, OnGameTimer onGameTimer);
    // Takes the entries of a saved game timer, if one was saved, into lastTimerList().
    void loadLastData();
    const std::vector<std::shared_ptr<TimerData>>& lastTimerList() const { return lastTimerList_; }

    // A local notification `unitl` seconds from now, replacing the ones of the key.
    static void addLocalNotify(const std::string& key, const std::string& notifyContent, int64_t unitl);
    // The entry's notification: its notifyString, `until` seconds from now.
    static void addLocalNotify(const TimerData& timer);
    // Cancels every scheduled local notification of the key.
    static void removeLocalNofity(const std::string& key);

private:
    static int32_t timeLeft(const TimerData& timer, int64_t monotonicNow);

    // Wakes the loop for the next tick at which an entry acts.
    void scheduleTick();

    std::map<std::string, OnGameTimer> dicBlocks_;
    std::optional<int64_t> tickOriginMs_;  // the tick's grid, while it runs
    int64_t lastTickMs_ = 0;
    platform::CallId wake_ = 0;
    std::vector<std::shared_ptr<TimerData>> lastTimerList_;
};

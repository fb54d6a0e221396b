#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A named countdown in seconds of wall-clock time (one or more equal cycles, on the device or the
// server clock, with an optional end-notification text) that survives the end of the process: every
// running countdown is kept in the key/value store under its key and restored by `load`. While one
// runs, the game-timer entry "CountDownManager" refreshes them every 200 ms and each refresh is
// announced as "NotifyCountDownChanged" with the countdown as object.
class GameCountDown : public std::enable_shared_from_this<GameCountDown> {
public:
    // Stores the values; does not start the countdown.
    GameCountDown(std::string key, double interval, int32_t cycle, std::optional<std::string> message, bool useWebDate);

    // Creates and starts a countdown; it is returned unstarted (not stored, not listed) when its
    // interval is not above 0 or it needs the server clock while that is not running.
    static std::shared_ptr<GameCountDown> countDown(const std::string& key, double interval, int32_t cycle,
        const std::optional<std::string>& notification, bool useWebDate);
    static std::shared_ptr<GameCountDown> countDown(const std::string& key, double interval, int32_t cycle,
        const std::optional<std::string>& notification);
    static std::shared_ptr<GameCountDown> countDown(const std::string& key, double intervale,
        const std::optional<std::string>& notification);
    static std::shared_ptr<GameCountDown> countDown(const std::string& key, double interval);

    // The running countdown of the key, the most recently started first; nullptr when none.
    static std::shared_ptr<GameCountDown> getCountDown(const std::string& key);
    static void removeCountDown(const std::string& key);

    // Restores the stored countdowns the first time and registers the refresh entry every time one runs.
    static void load();
    // Writes the list of running keys.
    static void save();
    // Schedules a local notification at the end of each running countdown that has a message, from
    // the values of the last refresh.
    static void registerNotifications();
    // Reminds the player to come back 48 hours from now.
    static void registerRemindPlayNotification();

    const std::string& key() const { return key_; }
    int32_t cycle() const { return cycle_; }
    int32_t passedCycle() const { return passedCycle_; }
    double left() const { return left_; }
    bool isCompleted() const { return passedCycle_ >= cycle_; }
    bool isEnabled() const;

    void start();
    void stop();
    void refresh();
    void saveInfo();
    void increaseCycle(int32_t n);
    // Seconds since 1970 on the countdown's clock.
    double now() const;

private:
    static void registerRefresh();
    bool hasValidInterval() const { return interval_ > 0.0; }

    std::string key_;
    double interval_ = 0.0;
    std::optional<std::string> message_;
    double begin_ = 0.0;
    bool useWebDate_ = false;
    int32_t cycle_ = 0;
    int32_t passedCycle_ = 0;
    double left_ = 0.0;
};

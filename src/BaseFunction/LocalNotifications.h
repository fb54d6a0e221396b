#pragma once

#include <cstdint>
#include <string>

// Local notifications by a key of the game's own ("notifyKey"), for timers that end while the game
// is in the background.
class LocalNotifications {
public:
    // Due after delayMs milliseconds, counted in whole seconds (the remainder is dropped).
    static void scheduleLocalNotification(const std::string& key, const std::string& message, int64_t delayMs);
    // Cancels the first scheduled notification with that key, if any.
    static void cancelNotification(const std::string& key);
};

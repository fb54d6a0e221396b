#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Times in milliseconds since 1970 (the unit of the game timer and of the server's date) printed
// and compared as calendar days in UTC.
class TimeFunction {
public:
    // "yyyy/MM/dd" in UTC.
    static std::string getServerDate(int64_t ms);
    // "yyyy/MM/dd HH:mm" in UTC, on the 24-hour clock.
    static std::string getServerDateTime(int64_t ms);
    // The time cut to whole seconds (truncating), in milliseconds.
    static int64_t convetNetToLocalTime(int64_t ms);
    // YES when a is later than b and the two fall on different UTC days.
    static bool CheckDayCD(int64_t a, int64_t comTime);
    // Asks the game server for its time; the completion gets (time >= 1, the time cut to whole
    // seconds) on the main thread, the time being 0 when the exchange failed or carried no "date".
    static void setNetTime(std::function<void(bool ok, int64_t time)> completion);
};

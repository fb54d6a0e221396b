#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Date texts by pattern, in the pattern letters the game's date helpers use: yyyy or yy (calendar
// year), M or MM, d or dd, H or HH (24-hour clock), h or hh (12-hour clock), a (AM/PM), m or mm, s or
// ss, S... (fractions of a second); text between single quotes and any other character stand as
// they are. Times are milliseconds since 1970.
class DatePattern {
public:
    enum class Zone { utc, local };

    static std::string format(int64_t ms, std::string_view pattern, Zone zone);

    // The moment a text written in the pattern names; nothing when the text does not fit it.
    // Fields the pattern lacks default to 1970-01-01 00:00:00.000.
    static std::optional<int64_t> parse(std::string_view text, std::string_view pattern, Zone zone);
};

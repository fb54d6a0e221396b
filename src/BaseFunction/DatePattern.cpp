/*
 * Formats a millisecond time as text and parses text back, using the letter patterns described in
 * the header. walkPattern splits a pattern into letter runs and literal pieces and hands each to
 * two callbacks. format turns each run into a zero-padded field from a broken-down time. parse
 * consumes the text run by run, fills a std::tm, checks ranges and converts it back through timegm
 * or mktime.
 */
#include "BaseFunction/DatePattern.h"

#include <cctype>
#include <string>
#include <ctime>

namespace {

// Splits a pattern into runs of one letter and literal text, calling field(letter, count) or
// literal(text) for each in order; returns false as soon as a call does.
template <class Field, class Literal>
bool walkPattern(std::string_view pattern, Field field, Literal literal)
{
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Example: 'o''clock' yields the literal o'clock. A lone '' outside quotes yields one
        // quote, and an unclosed quote takes the rest of the pattern.
        if (c == '\'') {
            // Quoted text up to the closing quote; two quotes in a row, inside or outside, stand for one.
            std::string text;
            size_t at = i + 1;
            if (at < pattern.size() && pattern[at] == '\'') {
                text = "'";
                ++at;
            } else {
                for (; at < pattern.size(); ++at) {
                    if (pattern[at] != '\'')
                        text += pattern[at];
                    else if (at + 1 < pattern.size() && pattern[at + 1] == '\'')
                        text += pattern[at++];
                    else
                        break;
                }
                ++at;
            }
            if (!literal(text))
                return false;
            i = at;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            // A run is one letter repeated. Example: yyyyMMdd gives y×4, M×2 and d×2.
            size_t count = 1;
            while (i + count < pattern.size() && pattern[i + count] == c)
                ++count;
            if (!field(c, count))
                return false;
            i += count;
        } else {
            // Any other character, such as '-' or ':', is a one-character literal.
            if (!literal(pattern.substr(i, 1)))
                return false;
            ++i;
        }
    }
    return true;
}

std::string padded(int64_t value, size_t width)
{
    // The sign goes before the zeros. Example: padded(-5, 3) gives "-005".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

bool isDateLetter(char c)
{
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'S' || c == 'a';
}

} // namespace

std::string DatePattern::format(int64_t ms, std::string_view pattern, Zone zone)
{
    // Whole seconds toward minus infinity, so a moment before 1970 keeps its own second.
    const int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const int64_t millis = ms - seconds * 1000;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (zone == Zone::utc)
        gmtime_r(&time, &parts);
    else
        localtime_r(&time, &parts);

    std::string out;
    walkPattern(pattern,
        [&](char letter, size_t count) {
            // Hours 0 and 12 show as 12, and 13 shows as 1.
            const int hour12 = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
            switch (letter) {
            // yy keeps the last two digits (2024 gives "24"); other counts pad the full year.
            case 'y': out += count == 2 ? padded((parts.tm_year + 1900) % 100, 2) : padded(parts.tm_year + 1900, count); break;
            case 'M': out += padded(parts.tm_mon + 1, count); break;
            case 'd': out += padded(parts.tm_mday, count); break;
            case 'H': out += padded(parts.tm_hour, count); break;
            case 'h': out += padded(hour12, count); break;
            case 'm': out += padded(parts.tm_min, count); break;
            case 's': out += padded(parts.tm_sec, count); break;
            // The three-digit milliseconds are cut to the run length. Example: 45 ms gives "0" for
            // S, "04" for SS and "045" for SSS or longer.
            case 'S': out += padded(millis, 3).substr(0, count); break;
            case 'a': out += parts.tm_hour < 12 ? "AM" : "PM"; break;
            // Letters outside the table are written unchanged, repeated count times.
            default: out.append(count, letter); break;
            }
            return true;
        },
        [&](std::string_view text) {
            out += text;
            return true;
        });
    return out;
}

std::optional<int64_t> DatePattern::parse(std::string_view text, std::string_view pattern, Zone zone)
{
    std::tm parts{};
    parts.tm_year = 70;
    parts.tm_mday = 1;
    int64_t millis = 0;
    bool afternoon = false;
    bool twelveHour = false;
    size_t at = 0;
    size_t digitsRead = 0;

    auto readNumber = [&](size_t count, int64_t& value) {
        // A field of one letter takes as many digits as stand there; a longer one exactly its width.
        const size_t most = count == 1 ? text.size() - at : count;
        size_t used = 0;
        value = 0;
        while (used < most && at + used < text.size() && std::isdigit(static_cast<unsigned char>(text[at + used])))
            value = value * 10 + (text[at + used++] - '0');
        if (used == 0 || (count > 1 && used != count))
            return false;
        at += used;
        digitsRead = used;
        return true;
    };

    const bool fits = walkPattern(pattern,
        [&](char letter, size_t count) {
            // Letters that are not date fields must appear literally, count times.
            if (!isDateLetter(letter)) {
                for (size_t i = 0; i < count; ++i, ++at)
                    if (at >= text.size() || text[at] != letter)
                        return false;
                return true;
            }
            if (letter == 'a') {
                // Only uppercase AM or PM is accepted.
                if (at + 2 > text.size())
                    return false;
                const std::string_view marker = text.substr(at, 2);
                if (marker != "AM" && marker != "PM")
                    return false;
                afternoon = marker == "PM";
                at += 2;
                return true;
            }
            int64_t value = 0;
            if (!readNumber(count, value))
                return false;
            switch (letter) {
            // Two-digit years count from 2000, so "99" means 2099.
            case 'y': parts.tm_year = static_cast<int>((count == 2 ? 2000 + value : value) - 1900); break;
            case 'M': parts.tm_mon = static_cast<int>(value - 1); break;
            case 'd': parts.tm_mday = static_cast<int>(value); break;
            case 'H': parts.tm_hour = static_cast<int>(value); break;
            // 12 is stored as 0, so 12 AM becomes hour 0 and 12 PM becomes 0 + 12 below. A PM
            // marker with H is ignored.
            case 'h': parts.tm_hour = static_cast<int>(value % 12); twelveHour = true; break;
            case 'm': parts.tm_min = static_cast<int>(value); break;
            case 's': parts.tm_sec = static_cast<int>(value); break;
            case 'S':
                // A fraction of a second, scaled from its digits to milliseconds.
                for (millis = value; digitsRead < 3; ++digitsRead)
                    millis *= 10;
                for (; digitsRead > 3; --digitsRead)
                    millis /= 10;
                break;
            }
            return true;
        },
        [&](std::string_view literal) {
            if (text.substr(at, literal.size()) != literal)
                return false;
            at += literal.size();
            return true;
        });
    // Text left over after the pattern is a mismatch.
    if (!fits || at != text.size())
        return std::nullopt;
    if (twelveHour && afternoon)
        parts.tm_hour += 12;
    // The day is not checked against the month length, and seconds may reach 60 for a leap second.
    if (parts.tm_mon < 0 || parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23
        || parts.tm_min > 59 || parts.tm_sec > 60)
        return std::nullopt;
    // −1 lets mktime decide whether daylight time applies.
    parts.tm_isdst = -1;
    const std::time_t seconds = zone == Zone::utc ? timegm(&parts) : mktime(&parts);
    return static_cast<int64_t>(seconds) * 1000 + millis;
}

/*
 * Reads loosely typed JSON dictionary values as 64-bit integers, clamped 32-bit integers,
 * second-rounded dates and booleans, falling back to fixed values for missing, null or unusable
 * entries. Every typed reader first looks the key up through valueForKey, which answers null for a
 * non-object, so a non-object dictionary reads like a missing key. Numbers, booleans and text all
 * go through longLongValue. Text is read as a decimal prefix and floats are clamped into the
 * 64-bit range, so no input throws or overflows.
 */
#include "BaseFunction/Extends.h"

#include "platform/foundation/RunLoop.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace {

const Json* valueForKey(const Json& dic, std::string_view key)
{
    // An array or scalar passed as the dictionary gives null here, the same as a missing key.
    if (!dic.is_object())
        return nullptr;
    auto it = dic.find(std::string(key));
    return it == dic.end() ? nullptr : &*it;
}

// Leading white space, an optional sign and decimal digits; the reading stops at the first other
// character and is held within the 64-bit range.
int64_t decimalPrefix(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr int64_t limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const int digit = text[i] - '0';
        // Checks before multiplying, so the running value never leaves the 64-bit range. For
        // example, "-9223372036854775808" overflows at its last digit and returns the minimum.
        if (value > (limit - digit) / 10)
            return negative ? std::numeric_limits<int64_t>::min() : limit;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

int64_t clampedDouble(double value)
{
    if (std::isnan(value))
        return 0;
    // The constant rounds to exactly 2^63 as a double, so every value at or above 2^63 is clamped
    // before the cast, which could not hold it.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    // The cast truncates toward zero, so -2.7 reads as -2.
    return static_cast<int64_t>(value);
}

} // namespace

int64_t Extends::longLongValue(const Json& value)
{
    // Unsigned values are tested before the integer branch so that any value above the int64
    // maximum is clamped rather than converted.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
            ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float())
        return clampedDouble(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string())
        return decimalPrefix(value.get<std::string>());
    return 0;
}

int32_t Extends::getIntValueForKey(const Json& dic, std::string_view key)
{
    const Json* value = valueForKey(dic, key);
    // The -1 fallback cannot be told apart from a stored -1. Arrays and objects also take this
    // path.
    if (!value || !(value->is_number() || value->is_boolean() || value->is_string()))
        return -1;
    const int64_t number = longLongValue(*value);
    // A float such as 3e10 passes through the 64-bit reading and is then clamped to the 32-bit
    // maximum.
    if (number > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (number < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(number);
}

int64_t Extends::getDateValueForKey(const Json& dic, std::string_view key)
{
    const Json* value = valueForKey(dic, key);
    if (!value)
        return 0;
    // The current time is returned with its milliseconds kept; only stored values are cut to
    // seconds.
    if (value->is_null())
        return platform::RunLoop::main().clock()->wallMs();
    // Integer division truncates toward zero, so 1234567 becomes 1234000 and -1500 becomes -1000.
    return longLongValue(*value) / 1000 * 1000;
}

bool Extends::getBoolValueForKey(const Json& dic, std::string_view key)
{
    const Json* value = valueForKey(dic, key);
    if (!value || value->is_null())
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // Floats are tested before the integer branch because longLongValue would truncate 0.5 to 0
    // and read it as false.
    if (value->is_number_float())
        return value->get<double>() != 0.0;
    if (value->is_number())
        return longLongValue(*value) != 0;
    if (!value->is_string())
        return false;
    const auto& text = value->get_ref<const std::string&>();
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Leading zeros are skipped so that "000" reads as false and "007" reads as true. "0x1" stops
    // at 'x' and reads as false.
    while (i < text.size() && text[i] == '0')
        ++i;
    // Empty text, blank text or text that is only a sign reads as false.
    if (i == text.size())
        return false;
    const char first = text[i];
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

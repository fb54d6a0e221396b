/*
 * Converts JSON values leniently for the property mapping. The VorlithReading helpers read
 * integers with saturation and damage counting, and also read reals, booleans and text.
 * floatNumber writes floats in their shortest form. The Json reader filters array elements, and
 * vorlithElementFromDictionary builds array elements by their declared class name.
 */
#include "Utitily/VorlithValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Utitily/Vorlith.h"
#include "Utitily/VorlithDamage.h"
#include "platform/foundation/Log.h"

namespace VorlithReading {
namespace {
std::string_view trimmedStart(std::string_view text)
{
    // The cast to unsigned char is needed because passing a negative char to isspace is undefined.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text;
}

// The leading decimal integer of the text, saturated (like reading "%d" from text).
int64_t leadingInteger(std::string_view text, int64_t min, int64_t max)
{
    // Reading stops at the first non-digit: "12ab" gives 12, while "" or a bare sign gives 0.
    text = trimmedStart(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        int digit = c - '0';
        // Negative numbers accumulate downward, so the minimum itself is reachable. For the range
        // -128..127: "-128" checks -12 < (-120)/10 = -12, which is false, giving -128; "-129"
        // checks -12 < -11, which saturates to -128; "128" checks 12 > 11, giving 127.
        if (negative ? value < (min + digit) / 10 : value > (max - digit) / 10)
            return negative ? min : max;
        value = value * 10 + (negative ? -digit : digit);
    }
    return value;
}

double leadingReal(std::string_view text)
{
    text = trimmedStart(text);
    // from_chars rejects a leading '+', so it is stripped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parses the longest numeric prefix ("2.5kg" gives 2.5); a failed or out-of-range parse such
    // as "1e999" gives 0.
    return result.ec == std::errc() ? value : 0.0;
}

int64_t saturated(double value, int64_t min, int64_t max)
{
    if (std::isnan(value))
        return 0;
    // Inclusive bounds catch values at or beyond the limits, such as double(INT64_MAX), which
    // rounds up to 2^63, before a cast that would be undefined.
    if (value <= static_cast<double>(min))
        return min;
    if (value >= static_cast<double>(max))
        return max;
    return static_cast<int64_t>(value);
}
} // namespace

bool isScalar(const Json& value)
{
    return value.is_number() || value.is_boolean() || value.is_string();
}

// A number outside the property's range is clamped to it, and counted as damage.
int64_t integer(const Json& value, int64_t min, int64_t max)
{
    // Signed integers are clamped, and any clamping is counted as damage.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t read = value.get<int64_t>();
        if (read < min || read > max)
            VorlithDamage::note();
        return std::clamp(read, min, max);
    }
    // Non-negative integers may be stored as unsigned; these are checked against max only.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(max))
            return static_cast<int64_t>(value.get<uint64_t>());
        VorlithDamage::note();
        return max;
    }
    if (value.is_number_float()) {
        const double read = value.get<double>();
        // Damage is noted only outside (min-1, max+1), because truncation brings values such as
        // 127.5 back into -128..127; 128.0 is noted and becomes 127, and NaN is noted and becomes
        // 0.
        if (!(read > static_cast<double>(min) - 1 && read < static_cast<double>(max) + 1))
            VorlithDamage::note();
        return saturated(read, min, max);
    }
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // Text saturates without counting damage: "300" into -128..127 gives 127 and notes nothing.
    if (value.is_string())
        return leadingInteger(value.get_ref<const std::string&>(), min, max);
    return 0;
}

double real(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string())
        return leadingReal(value.get_ref<const std::string&>());
    return 0.0;
}

bool boolean(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0.0;
    if (!value.is_string())
        return false;
    // Text reads as true when its first significant character is Y, T or a digit 1-9.
    std::string_view text = trimmedStart(value.get_ref<const std::string&>());
    // The sign and leading zeros are skipped, so "-0" and "0.5" read false while "007", "yes" and
    // "T" read true.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    while (!text.empty() && text.front() == '0')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    char first = text.front();
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

Json floatNumber(float value)
{
    char buffer[32];
    // to_chars writes the shortest text that round-trips the float, so 0.1f is stored as the
    // double 0.1 rather than 0.100000001490116.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, result.ptr, shortest);
    return Json(shortest);
}

std::optional<std::string> text(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    // Numbers become their JSON text (7 gives "7", 3.5 gives "3.5"); null, arrays and dictionaries
    // give nothing.
    if (value.is_boolean())
        return std::string(value.get<bool>() ? "1" : "0");
    if (value.is_number())
        return value.dump();
    return std::nullopt;
}
} // namespace VorlithReading

bool VorlithValue<Json>::read(const Json& value, Json& out, const VorlithProperty& property)
{
    // Anything but an array, including a dictionary, is stored as it is.
    if (!value.is_array()) {
        out = value;
        return true;
    }
    const bool keepDictionaries = property.elementClass == "dictionary";
    Json elements = Json::array();
    for (const auto& element : value) {
        // Non-dictionary elements are always kept; [1, {"a":2}] without the "dictionary" element
        // class becomes [1], and one damage is noted.
        if (!element.is_object() || keepDictionaries)
            elements.push_back(element);
        else {
            VorlithDamage::note();
            platform::Log::warn("property " + property.name + ": dictionary element dropped (no element class)");
        }
    }
    out = std::move(elements);
    return true;
}

std::shared_ptr<Vorlith> vorlithElementFromDictionary(const Json& element, const VorlithProperty& property,
                                                      const VorlithClass& base)
{
    const VorlithClass* cls = VorlithClass::named(property.elementClass);
    // The named class must be the declared base or a subclass of it; otherwise the element is
    // dropped, counted and logged.
    if (!cls || !cls->isKindOf(base)) {
        VorlithDamage::note();
        platform::Log::warn("property " + property.name + ": element class " + property.elementClass +
                            " cannot hold the element; dropped");
        return nullptr;
    }
    auto object = cls->instantiate();
    // Virtual, so a subclass's completion runs; init is not called, matching objectFromDictionary.
    object->initWithDictionary(element);
    return object;
}

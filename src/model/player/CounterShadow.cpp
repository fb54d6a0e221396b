/*
 * Stores and reads the encoded text shadow of saved counters in a JSON dictionary, with
 * AppDataHelper doing the encoding and decoding. write and text first turn a dictionary that is
 * not an object into an empty one, so even a read may change crsValue. value treats a missing,
 * non-string or empty text as having no shadow. noteLostValue checks a loaded save for counters
 * that will read as 0, records the damage and logs why.
 */
#include "model/player/CounterShadow.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithDamage.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"

#include <cctype>
#include <string_view>

namespace {
void makeDictionary(Json& crsValue)
{
    if (!crsValue.is_object())
        crsValue = Json::object();
}

// Text reads as a number the way a plain counter reads it: blanks, a sign, then a digit.
bool startsWithNumber(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    // Only the first character after the blanks and one sign is checked: " -12x" passes, while "-"
    // and "x1" fail.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}
}  // namespace

void CounterShadow::write(Json& crsValue, const std::string& key, int32_t value)
{
    makeDictionary(crsValue);
    crsValue[key] = AppDataHelper::encIntegerData(value);
}

std::optional<std::string> CounterShadow::text(Json& crsValue, const std::string& key)
{
    makeDictionary(crsValue);
    auto found = crsValue.find(key);
    if (found == crsValue.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<int32_t> CounterShadow::value(Json& crsValue, const std::string& key)
{
    auto stored = text(crsValue, key);
    if (!stored || stored->empty())
        return std::nullopt;
    return AppDataHelper::decIntegerData(*stored);
}

void CounterShadow::noteLostValue(const Json& saved, const Json& crsValue, const std::string& key)
{
    std::string why;
    auto shadow = crsValue.is_object() ? crsValue.find(key) : crsValue.end();
    auto plain = saved.is_object() ? saved.find(key) : saved.end();
    // A non-empty shadow string decides on its own, since reading takes the shadow first. The
    // plain value is only checked when no such shadow exists, and a plain value stored as a number
    // never counts as lost.
    if (shadow != crsValue.end() && shadow->is_string() && !shadow->get_ref<const std::string&>().empty()) {
        if (!AppDataHelper::decodedInteger(shadow->get<std::string>()))
            why = "its shadow text does not decode";
    } else if (plain != saved.end() && plain->is_string() && !startsWithNumber(plain->get<std::string>())) {
        why = "it is text without a number and has no shadow";
    }
    if (why.empty())
        return;
    VorlithDamage::note();
    platform::Log::warn("saved counter " + key + " dropped, read as 0: " + why);
}

/*
 * Loads string tables from the main bundle as JSON objects and answers texts by key under a mutex.
 * setLanguage reads the chosen language's table and the English one outside the lock, then swaps
 * both in at once. text() looks in the language's table, then in the English fallback, then gives
 * back the key. The constructor takes the language from the settings, so tables are in place
 * before the first lookup.
 */
#include "platform/foundation/LocalizedStrings.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {
constexpr const char* defaultLanguage = "en";

std::optional<Json> loadTable(const std::string& language)
{
    auto text = Bundle::main().readText("strings/" + language + ".json");
    if (!text)
        return std::nullopt;
    // Whatever the text parses to, only an object is accepted below, so text that is not a JSON
    // object is logged and treated as a missing table.
    Json table = Json::parse(*text, nullptr, false);
    if (!table.is_object()) {
        Log::warn("string table strings/" + language + ".json is not a JSON object");
        return std::nullopt;
    }
    return table;
}

std::optional<std::string> textIn(const Json& table, const std::string& key)
{
    auto found = table.find(key);
    // A value that is not a string, such as a number or a nested object, counts as absent, so the
    // lookup moves on to the next table.
    if (found == table.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}
}  // namespace

LocalizedStrings& LocalizedStrings::shared() { return *SharedInstance<LocalizedStrings>::get(); }

LocalizedStrings::LocalizedStrings() { setLanguage(Settings::shared().text("language", defaultLanguage)); }

void LocalizedStrings::setLanguage(const std::string& language)
{
    // A language name is one plain path component; a table that is missing falls back to English.
    bool plain = !language.empty() && language.find_first_of("/\\.") == std::string::npos;
    // English is never read twice: for "en" or a name that is not plain, table stays empty and the
    // English table becomes the main one.
    auto table = plain && language != defaultLanguage ? loadTable(language) : std::nullopt;
    auto english = loadTable(defaultLanguage);
    // Both files are read before locking, so lookups on other threads wait only for the swap.
    std::lock_guard lock(mutex_);
    language_ = language;
    table_ = table ? std::move(*table) : english.value_or(Json::object());
    // english_ is emptied when the main table is already English. Example: "fr" with no
    // strings/fr.json gives table_ English and english_ empty.
    english_ = table ? english.value_or(Json::object()) : Json::object();
}

std::string LocalizedStrings::language() const
{
    std::lock_guard lock(mutex_);
    return language_;
}

std::string LocalizedStrings::text(const std::string& key) const
{
    std::lock_guard lock(mutex_);
    for (const Json* table : {&table_, &english_})
        if (auto found = textIn(*table, key))
            return *found;
    return key;
}

std::string LocalizedStrings::text(const std::string& key, int64_t count) const
{
    // Example: key "apple" with count 1 tries "apple.one" and then "apple" in the language's table
    // before the English table; counts 0 and -3 take ".other".
    const std::string form = key + (count == 1 ? ".one" : ".other");
    std::lock_guard lock(mutex_);
    // A language's own text of the key wins over the English form of the count.
    for (const Json* table : {&table_, &english_})
        for (const std::string* name : {&form, &key})
            if (auto found = textIn(*table, *name))
                return *found;
    return key;
}

}  // namespace platform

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
    Json table = Json::parse(*text, nullptr, false);
    if (!table.is_object()) {
        Log::warn("string table strings/" + language + ".json is not a JSON object");
        return std::nullopt;
    }
    return table;
}
}  // namespace

LocalizedStrings& LocalizedStrings::shared() { return *SharedInstance<LocalizedStrings>::get(); }

LocalizedStrings::LocalizedStrings() { setLanguage(Settings::shared().text("language", defaultLanguage)); }

void LocalizedStrings::setLanguage(const std::string& language)
{
    // A language name is one plain path component; a table that is missing falls back to English.
    bool plain = !language.empty() && language.find_first_of("/\\.") == std::string::npos;
    auto table = plain && language != defaultLanguage ? loadTable(language) : std::nullopt;
    auto english = loadTable(defaultLanguage);
    std::lock_guard lock(mutex_);
    language_ = language;
    table_ = table ? std::move(*table) : english.value_or(Json::object());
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
    for (const Json* table : {&table_, &english_}) {
        auto found = table->find(key);
        if (found != table->end() && found->is_string())
            return found->get<std::string>();
    }
    return key;
}

}  // namespace platform

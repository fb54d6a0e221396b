#pragma once

#include "platform/foundation/Json.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace platform {

// The game's texts by key: the bundle's strings/<language>.json, a flat object of key -> text.
// A key the language's table lacks takes the English text; a key without any text answers the key
// itself, so a missing translation shows, never crashes.
class LocalizedStrings {
public:
    static LocalizedStrings& shared();

    LocalizedStrings();  // the language of the "language" setting, "en" by default

    std::string text(const std::string& key) const;
    // The text of the key for a count of things: its form "<key>.one" for exactly one and
    // "<key>.other" for any other count, where the table that holds the key has that form; the
    // key's own text otherwise (languages without those forms, or words without a plural).
    std::string text(const std::string& key, int64_t count) const;
    std::string language() const;
    void setLanguage(const std::string& language);

private:
    mutable std::mutex mutex_;
    std::string language_;
    Json table_ = Json::object();
    Json english_ = Json::object();  // the fallback of another language's table
};

}  // namespace platform

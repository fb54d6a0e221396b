#pragma once

#include "platform/foundation/Json.h"

#include <cstdint>
#include <mutex>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace platform {

// Configuration: the defaults shipped in the bundle's settings.json, overridden key by key by the
// player's <dataDir>/settings.json. Secrets are read from here and must never be logged.
// A value of the wrong type or outside its range is not used: the key is logged (once) with the
// default that is used instead (a text's default is not shown: it may be a secret).
class Settings {
public:
    static Settings& shared();

    Settings();

    std::string text(const std::string& key, const std::string& def = "") const;
    int64_t integer(const std::string& key, int64_t def = 0, int64_t min = std::numeric_limits<int64_t>::min(),
                    int64_t max = std::numeric_limits<int64_t>::max()) const;
    double number(const std::string& key, double def = 0) const;
    bool boolean(const std::string& key, bool def = false) const;
    // A time-out or period in milliseconds: 0 or less is refused.
    int64_t milliseconds(const std::string& key, int64_t def) const;
    std::optional<Json> value(const std::string& key) const;

    void setOverride(const std::string& key, Json value);
    // Reads both files again (after the data folder changed).
    void reload();

private:
    void refuse(const std::string& key, const std::string& why, const std::string& def) const;

    mutable std::mutex mutex_;
    Json values_ = Json::object();
    mutable std::set<std::string> refused_;  // keys already reported since the last reload
};

}  // namespace platform

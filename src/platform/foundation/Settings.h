#pragma once

#include "platform/foundation/Json.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// Configuration: the defaults shipped in the bundle's settings.json, overridden key by key by the
// player's <dataDir>/settings.json. Secrets are read from here and must never be logged.
class Settings {
public:
    static Settings& shared();

    Settings();

    std::string text(const std::string& key, const std::string& def = "") const;
    int64_t integer(const std::string& key, int64_t def = 0) const;
    double number(const std::string& key, double def = 0) const;
    bool boolean(const std::string& key, bool def = false) const;
    std::optional<Json> value(const std::string& key) const;

    void setOverride(const std::string& key, Json value);
    // Reads both files again (after the data folder changed).
    void reload();

private:
    mutable std::mutex mutex_;
    Json values_ = Json::object();
};

}  // namespace platform

/*
 * Builds one JSON object from the bundle's settings.json with the user file's top-level keys laid
 * over it, and hands out copies of its values under a mutex. Each typed getter falls back to its
 * default when the key is missing. When the value has the wrong type or range, the getter also
 * calls refuse, which logs a key only the first time after each reload. setOverride writes
 * straight into the merged object, so a later reload drops it.
 */
#include "platform/foundation/Settings.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {
// A missing file is normal; a broken one is reported (by name, never by content) and skipped.
Json readObject(const std::optional<std::string>& text, const std::string& what)
{
    if (!text)
        return Json::object();
    // Parsing without exceptions yields a discarded value on bad text, which is not an object and
    // so is warned about.
    Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        Log::warn("settings file " + what + " is not a JSON object; ignored");
        return Json::object();
    }
    return parsed;
}
}  // namespace

Settings& Settings::shared() { return *SharedInstance<Settings>::get(); }

Settings::Settings() { reload(); }

void Settings::reload()
{
    Json merged = readObject(Bundle::main().readText("settings.json"), "in the bundle");
    auto userFile = Paths::dataDir() / "settings.json";
    Json user = readObject(Files::read(userFile), userFile.string());
    // The merge is shallow: bundle {"a":{"x":1,"y":2}} with user {"a":{"x":3}} leaves "a" as
    // {"x":3}.
    for (auto& [key, value] : user.items())
        merged[key] = value;
    // Both files are read before locking; only the swap happens under the mutex.
    std::lock_guard lock(mutex_);
    values_ = std::move(merged);
    refused_.clear();
}

void Settings::refuse(const std::string& key, const std::string& why, const std::string& def) const
{
    {
        std::lock_guard lock(mutex_);
        // A key already in the set returns here, and the log call below runs outside the lock.
        if (!refused_.insert(key).second) return;
    }
    Log::warn("setting " + key + " " + why + "; the default " + def + " is used");
}

std::optional<Json> Settings::value(const std::string& key) const
{
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return *found;
}

std::string Settings::text(const std::string& key, const std::string& def) const
{
    auto found = value(key);
    if (!found) return def;
    if (found->is_string()) return found->get<std::string>();
    refuse(key, "is not text", "value");
    return def;
}

int64_t Settings::integer(const std::string& key, int64_t def, int64_t min, int64_t max) const
{
    auto found = value(key);
    if (!found) return def;
    if (!found->is_number_integer()) {
        refuse(key, "is not a whole number", std::to_string(def));
        return def;
    }
    // Positive JSON integers can be stored unsigned, and one above INT64_MAX would not survive
    // conversion to int64_t, so the unsigned value is compared with max first. With max 100, 200
    // is refused through tooLarge; with min 0, -5 is refused through read < min.
    const bool tooLarge = found->is_number_unsigned() && found->get<uint64_t>() > uint64_t(max);
    const int64_t read = tooLarge ? max : found->get<int64_t>();
    if (tooLarge || read < min || read > max) {
        refuse(key, "is out of range (" + found->dump() + ")", std::to_string(def));
        return def;
    }
    return read;
}

int64_t Settings::milliseconds(const std::string& key, int64_t def) const { return integer(key, def, 1); }

double Settings::number(const std::string& key, double def) const
{
    auto found = value(key);
    if (!found) return def;
    // is_number also accepts whole numbers, so 5 reads as 5.0.
    if (found->is_number()) return found->get<double>();
    refuse(key, "is not a number", std::to_string(def));
    return def;
}

bool Settings::boolean(const std::string& key, bool def) const
{
    auto found = value(key);
    if (!found) return def;
    if (found->is_boolean()) return found->get<bool>();
    refuse(key, "is not true or false", def ? "true" : "false");
    return def;
}

void Settings::setOverride(const std::string& key, Json value)
{
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
}

}  // namespace platform

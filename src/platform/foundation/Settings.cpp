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
    for (auto& [key, value] : user.items())
        merged[key] = value;
    std::lock_guard lock(mutex_);
    values_ = std::move(merged);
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
    return found && found->is_string() ? found->get<std::string>() : def;
}

int64_t Settings::integer(const std::string& key, int64_t def) const
{
    auto found = value(key);
    return found && found->is_number_integer() ? found->get<int64_t>() : def;
}

double Settings::number(const std::string& key, double def) const
{
    auto found = value(key);
    return found && found->is_number() ? found->get<double>() : def;
}

bool Settings::boolean(const std::string& key, bool def) const
{
    auto found = value(key);
    return found && found->is_boolean() ? found->get<bool>() : def;
}

void Settings::setOverride(const std::string& key, Json value)
{
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
}

}  // namespace platform

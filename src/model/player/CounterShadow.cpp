#include "model/player/CounterShadow.h"

#include "BaseFunction/AppDataHelper.h"

namespace {
void makeDictionary(Json& crsValue)
{
    if (!crsValue.is_object())
        crsValue = Json::object();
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

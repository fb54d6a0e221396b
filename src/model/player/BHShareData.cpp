/*
 * Stores named values in the platform key/value store under keys prefixed "SD_", and announces
 * changes through the notification center. setData is the single writer, and setIntData and
 * increaseInteger both go through it, so storing an unchanged value is skipped. getIntData reads
 * an entry as a 32-bit integer, and a missing entry reads 0. write and read copy every prefixed
 * entry to and from a cloud payload. didCreate clears prefixed entries for a new player before
 * registering with CloudData.
 */
#include "model/player/BHShareData.h"

#include "model/cloud/CloudData.h"
#include "model/player/GameData.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <climits>

namespace {
// Besides building keys, the prefix limits removeWithPrefix and picks out the entries that write
// and read carry.
const std::string prefix = "SD_";

std::string storeKey(const std::string& name) { return prefix + name; }

int32_t integerReading(const Json& value)
{
    // Booleans read as 0 or 1 and integers are narrowed to 32 bits. Other numbers truncate toward
    // zero, so 2.7 reads 2, and strings, arrays, objects and null read 0.
    if (value.is_number_integer() || value.is_boolean())
        return value.is_boolean() ? int32_t(value.get<bool>()) : int32_t(value.get<int64_t>());
    if (value.is_number())
        return int32_t(value.get<double>());
    return 0;
}
}  // namespace

std::shared_ptr<BHShareData> BHShareData::shareInstance() { return platform::SharedInstance<BHShareData>::get(); }

void BHShareData::didCreate()
{
    // A new player starts with fresh counters. Only this store's own entries go: the save, its
    // key, the settings and the countdowns live in the same store and must stay.
    if (GameData::shareInstance()->isNewer != 0)
        platform::KeyValueStore::standard().removeWithPrefix(prefix);
    CloudData::shareInstance()->registerCloudDataItem(shared_from_this());
}

void BHShareData::setData(const std::string& name, const Json& value, bool postNotify)
{
    // Null is never stored, so it cannot clear an entry; removeData does that.
    if (value.is_null())
        return;
    // An absent entry compares unequal to any value, so the first write always goes through. An
    // equal value writes and posts nothing.
    if (getData(name) == value)
        return;
    platform::KeyValueStore::standard().setJson(storeKey(name), value);
    if (postNotify)
        platform::NotificationCenter::defaultCenter().post("NotifyShareDataChanged", shared_from_this(),
                                                           Json{{"property", name}});
}

void BHShareData::setIntData(const std::string& name, int32_t intValue) { setData(name, Json(intValue), true); }

std::optional<Json> BHShareData::getData(const std::string& name) const
{
    return platform::KeyValueStore::standard().jsonForKey(storeKey(name));
}

int32_t BHShareData::getIntData(const std::string& name) const
{
    auto value = getData(name);
    return value ? integerReading(*value) : 0;
}

void BHShareData::increaseInteger(const std::string& name) { increaseInteger(name, 1); }

void BHShareData::increaseInteger(const std::string& name, int32_t count)
{
    // Wider sum, clamped: a counter never wraps into the negative.
    int64_t sum = int64_t(getIntData(name)) + count;
    setIntData(name, int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    platform::NotificationCenter::defaultCenter().post("NotifyShareDataIncreased", shared_from_this(),
                                                       Json{{"property", name}, {"count", count}});
}

void BHShareData::removeData(const std::string& name) { platform::KeyValueStore::standard().remove(storeKey(name)); }

void BHShareData::clearTest() { platform::KeyValueStore::standard().removeWithPrefix(prefix); }

bool BHShareData::write(Json& dictionary) const
{
    auto& store = platform::KeyValueStore::standard();
    // Keys keep their prefix in the payload, so a value named "wins" goes in as "SD_wins". Stored
    // text that does not read as JSON is left out.
    for (const auto& key : store.allKeys())
        if (key.starts_with(prefix))
            if (auto value = store.jsonForKey(key))
                dictionary[key] = *value;
    return true;
}

bool BHShareData::read(const Json& dictionary, const std::function<void(bool)>& handler)
{
    auto& store = platform::KeyValueStore::standard();
    // Payload entries overwrite stored ones with the same key, and stored entries absent from the
    // payload stay. A payload that is not an object writes nothing, but the reload notice is still
    // posted.
    if (dictionary.is_object())
        for (const auto& [key, value] : dictionary.items())
            if (key.starts_with(prefix))
                store.setJson(key, value);
    platform::NotificationCenter::defaultCenter().post("NotifyShareDataReloaded");
    return true;
}

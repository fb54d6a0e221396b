/*
 * Carries the player record through the cloud backup: the accumulation counter, the recipe and
 * purchase flags, and the StoreData snapshot text. canRead checks every field's type and range and
 * parses the snapshot before anything changes. read first fetches any downloadable monsters the
 * snapshot names, and only then applies and saves the record.
 */
#include "model/cloud/GameDataCloudItem.h"

#include <climits>

#include "model/cloud/StoreData.h"
#include "model/player/GameData.h"

bool GameDataCloudItem::write(Json& dictionary) const
{
    auto data = GameData::shareInstance();
    dictionary["accumulation2"] = data->getAccumulation2();
    if (!data->recipeStates.is_null())
        dictionary["recipeStates"] = data->recipeStates;
    if (!data->purchaseProgress.is_null())
        dictionary["purchaseProgress"] = data->purchaseProgress;
    dictionary["gameData"] = StoreData::getStoreDataString();
    return true;
}

bool GameDataCloudItem::canRead(const Json& dictionary) const
{
    if (!dictionary.is_object())
        return false;
    if (auto found = dictionary.find("accumulation2"); found != dictionary.end() && !found->is_null())
        if (!found->is_number_integer() || found->get<int64_t>() < 0 || found->get<int64_t>() > INT32_MAX)
            return false;
    for (const char* flags : {"recipeStates", "purchaseProgress"})
        if (auto found = dictionary.find(flags); found != dictionary.end() && !found->is_null() && !found->is_object())
            return false;
    if (auto found = dictionary.find("gameData"); found != dictionary.end() && !found->is_null())
        return found->is_string() && StoreData::snapshotFromText(found->get<std::string>()) != nullptr;
    return true;
}

bool GameDataCloudItem::read(const Json& dictionary, const std::function<void(bool)>& handler)
{
    std::vector<std::shared_ptr<StoreItem>> pending;
    if (auto text = dictionary.find("gameData"); text != dictionary.end() && text->is_string())
        if (auto snapshot = StoreData::snapshotFromText(text->get<std::string>()))
            pending = StoreData::dungeonItems(*snapshot);
    // Without dungeon monsters the record is applied synchronously. A failed save goes through the
    // handler, and NO tells the caller the handler was used.
    if (pending.empty()) {
        if (apply(dictionary))
            return true;
        handler(false);
        return false;
    }
    // The dictionary is copied because the load may finish later; apply runs only when every
    // requested monster has arrived.
    StoreData::loadDungeonItems(pending, [dictionary, handler](bool loaded) { handler(loaded && apply(dictionary)); });
    return false;
}

bool GameDataCloudItem::apply(const Json& dictionary)
{
    auto data = GameData::shareInstance();
    if (auto found = dictionary.find("accumulation2"); found != dictionary.end() && found->is_number_integer())
        data->setAccumulation2(found->get<int32_t>());
    if (auto found = dictionary.find("recipeStates"); found != dictionary.end() && found->is_object())
        data->recipeStates = *found;
    if (auto found = dictionary.find("purchaseProgress"); found != dictionary.end() && found->is_object())
        data->purchaseProgress = *found;
    if (auto text = dictionary.find("gameData"); text != dictionary.end() && text->is_string())
        StoreData::restoreData(text->get<std::string>());
    // Whether the record was saved decides the item's success.
    return data->saveObject(false);
}

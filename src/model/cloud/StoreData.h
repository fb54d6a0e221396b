#pragma once

#include "model/GameBase.h"
#include "model/cloud/StoreItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The player's progress as a compact JSON text (the "gameData" of a cloud backup): the resource
// counters and short records of rune stacks, team slots and collected cards; and that text
// applied back to the player.
class StoreData : public GameBase {
    VORLITH_CLASS(StoreData, GameBase)

    int32_t token = 0;
    int32_t endlessKey = 0;  // part of the format, never filled nor applied
    int32_t chip = 0;
    int32_t potion = 0;
    int32_t potion1 = 0;
    int32_t potion2 = 0;
    int32_t potion3 = 0;
    int32_t soul = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t energyCount = 0;
    int32_t energyMax = 0;
    int32_t towerId = 0;
    int32_t floorId = 0;
    int32_t energy1 = 0;
    int32_t energy2 = 0;
    int32_t energy3 = 0;
    int32_t energy4 = 0;
    int32_t energy5 = 0;
    int32_t dust = 0;
    std::vector<std::shared_ptr<StoreItem>> items;

    // Fetches the data of downloadable monsters: called with their ids, answers the ids that are
    // on the device afterwards. The start-up plugs in the dungeon loader's.
    using MonsterListLoader =
        std::function<void(const std::vector<int32_t>& monsterIds, std::function<void(std::vector<int32_t>)> done)>;
    static void setMonsterListLoader(MonsterListLoader loader);
    // Gives the endless box a card of a monster it does not have yet. The start-up plugs in the
    // endless tower's.
    using EndlessBoxAdder = std::function<void(int32_t monsterId)>;
    static void setEndlessBoxAdder(EndlessBoxAdder adder);

    static std::string getStoreDataString();
    // The snapshot of a text when it is one this game can apply in full (counters in range, at
    // least level 1); nothing otherwise.
    static std::shared_ptr<StoreData> snapshotFromText(const std::string& text);
    // Applies the text to the player and answers the records whose monsters still need their
    // download (they are left out). A text that is no acceptable snapshot changes nothing.
    static std::vector<std::shared_ptr<StoreItem>> restoreData(const std::string& text);
    // The records of a snapshot whose monsters are not on the device yet.
    static std::vector<std::shared_ptr<StoreItem>> dungeonItems(const StoreData& snapshot);
    // Downloads the monsters of the records; answers YES once every one of them is on the device.
    static void loadDungeonItems(const std::vector<std::shared_ptr<StoreItem>>& items,
                                 const std::function<void(bool)>& hander);
    // Applies one record; a record whose monster needs download goes to the list instead.
    static void resetStoreItem(const std::shared_ptr<StoreItem>& item,
                               std::vector<std::shared_ptr<StoreItem>>& dungeonArray);

private:
    bool countersInRange() const;
};

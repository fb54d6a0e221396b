#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameBase.h"

class DungeonItem;
class GameMonster;

// The game's exchanges with the server about dungeons and the downloads of dungeon and monster
// files into the data folder. Class operations only; every completion arrives on the main thread.
class DungeonLoader : public GameBase {
    VORLITH_CLASS(DungeonLoader, GameBase)

    using ListBlock = std::function<void(const std::vector<std::shared_ptr<DungeonItem>>& list, bool ok)>;
    using ValueBlock = std::function<void(const Json& value, bool ok)>;
    using TimeBlock = std::function<void(std::optional<int64_t> time, bool ok)>;
    using ItemBlock = std::function<void(const std::shared_ptr<DungeonItem>& item, bool ok)>;
    // (item, ok, still in progress, progress 0 to 1)
    using ProcessBlock =
        std::function<void(const std::shared_ptr<DungeonItem>& item, bool ok, bool inProgress, float progress)>;
    using MonsterIdsBlock = std::function<void(const std::vector<int32_t>& monsterIds, bool ok)>;
    using MonsterBlock = std::function<void(const std::shared_ptr<GameMonster>& monster, bool ok)>;

    // Shares of the whole download progress of a dungeon's two files.
    static constexpr float configWeight = 0.1f;
    static constexpr float dataWeight = 0.9f;

    static void getDungeonList(ListBlock block);
    static void checkDungeonNetCD(ValueBlock block);
    static void updateDungeonDate(int32_t dungeonId, TimeBlock block);
    static void getDungeonDate(int32_t dungeonId, ValueBlock block);
    static void getNetDungeon(ItemBlock block);

    static void loadDungeonItemFile(const std::shared_ptr<DungeonItem>& item, bool isFouce, ProcessBlock block);
    static bool checkDungeonLocalData(const std::shared_ptr<DungeonItem>& item);
    static int64_t getFileSize(const std::string& path);
    static void checkDungeonFile(const std::shared_ptr<DungeonItem>& item, const ProcessBlock& block);
    // The older loader: the same downloads, told only at their end (item, both files present).
    static void loadNetDungeonData(const std::shared_ptr<DungeonItem>& item, bool isFouce, ItemBlock block);
    static void checkDungeonData(const std::shared_ptr<DungeonItem>& item, const ItemBlock& block);

    // `monsterIds`: a JSON array of ids as numbers or numeric texts.
    static void loadMonsterList(const Json& monsterIds, bool isAddCard, MonsterIdsBlock block);
    static void loadMonsterListFile(const Json& monsterIds, MonsterIdsBlock block);
    static void doMonsterCallBack(const std::vector<int32_t>& monsterIds, bool isAddCard, const MonsterIdsBlock& block);
    static void loadMonsterFile(const std::shared_ptr<GameMonster>& monster, MonsterBlock block);

    static void loadAddMonsterData();
    static bool combinNetMonster(const std::string& url);
    static void checkAndDownMonster(const std::string& url);

    // A server value as a 32-bit integer: numbers truncated and held in range, numeric text read,
    // YES as 1, anything else 0.
    static int32_t integerValue(const Json& value);

    // The endless mode's card box takes the monsters 2000 to 4999 handed out as cards; the start-up
    // plugs the endless mode's operation in here.
    static void setEndlessBoxAdder(std::function<void(int32_t monsterId)> adder);

private:
    static void loadItemFile(const std::shared_ptr<DungeonItem>& item, bool isData, const ProcessBlock& block);
    static bool hasFullImage(int32_t monsterId);
    static void addMonsterCards(const std::vector<int32_t>& monsterIds);
    static bool combineMonsterFile(const std::string& path);
};

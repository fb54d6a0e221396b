#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "model/static/GameMonster.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/DungeonLoadDelegate.h"
#include "model/world/dungeon/DungeonTower.h"
#include "model/world/dungeon/VsItem.h"

class BHMonster;
class GameTower;
class SlotInfo;

// The dungeon mode: the dungeons the server offers with the local state of their files, the
// current dungeon and the run in it, the monsters chosen for the run, the monsters dungeons add to
// the game and the server's two addresses for extra monster data. Saved as the entry "GameDungeon"
// together with the player's state.
class GameDungeon : public GameBase {
    VORLITH_CLASS(GameDungeon, GameBase)

    // States of the current dungeon.
    static constexpr int32_t stateNone = 0;
    static constexpr int32_t stateSelected = 1;
    static constexpr int32_t stateEntered = 2;
    static constexpr int32_t stateFinished = 3;
    static constexpr int32_t stateLeft = 4;

    // How an entry ends: the server refused it (or was not reached), the crystals no longer covered the
    // entry fee and the borrowing prices when it answered, or the run has started.
    enum class EnterResult { refused, shortOfCrystals, entered };
    using EnterBlock = std::function<void(const std::shared_ptr<DungeonItem>& item, EnterResult result)>;
    using VsMonstersBlock = std::function<void(const std::vector<std::shared_ptr<VsItem>>& items, bool ok)>;

    std::vector<std::shared_ptr<DungeonItem>> dungeonList;
    int32_t dungeonState = 0;
    int32_t floorId = 0;
    int64_t enterTime = 0;
    int32_t battleCount = 0;
    int32_t failCount = 0;
    std::vector<std::shared_ptr<VsItem>> vsMonster;
    std::vector<std::shared_ptr<GameMonster>> addMonsters;
    std::string monsterUrl;
    std::string imageUrl;
    std::shared_ptr<DungeonTower> dungeonTower;  // the current dungeon's configuration; not saved

    // The saved entry when there is one and it loads, else a new dungeon mode.
    static std::shared_ptr<GameDungeon> shareInstance();
    void didCreate();
    void initWithFirst();
    void initWithDictionary(const Json& dic) override;

    void registerDelegate(const std::shared_ptr<DungeonLoadDelegate>& delegate);
    void removeDelegate(const std::shared_ptr<DungeonLoadDelegate>& delegate);

    // The list.
    void loadDungeonList();
    void resetDungeonList(const std::vector<std::shared_ptr<DungeonItem>>& list);
    // Merges one listed dungeon into the list: a saved one of that id takes its fields, else it is added.
    void combineItem(const std::shared_ptr<DungeonItem>& item);
    std::vector<std::shared_ptr<DungeonItem>> getOpenDungeonList() const;
    std::shared_ptr<DungeonItem> getCurrentDungeon() const;
    int32_t getCurrentDungeonId() const;
    void setCurrentDungeon(int32_t dungeonId);
    std::shared_ptr<DungeonItem> getDungeonById(int32_t dungeonId) const;

    // Files and play checks.
    int32_t checkDungeonCD();
    bool checkLoadDungeonData();
    bool checkLoadDungeonItemData(const std::shared_ptr<DungeonItem>& item);
    bool loadDungeonItemData(const std::shared_ptr<DungeonItem>& item, bool isFouce);
    void callDataBlock(const std::shared_ptr<DungeonItem>& item);
    void checkDungeonNetCD();
    // Whether the current dungeon's entry lies on an earlier day than the server's time of it:
    // told to the delegate as 1 or 0, 1 when the server gave no time, -1 when the query failed.
    void checkDungeonDate();
    // After a restore: the list is fetched and merged, then the files of the dungeons that bring
    // the restored monsters are fetched again (one dungeon per monster). The completion gets YES
    // once all of those downloads have ended, NO when the list could not be fetched.
    void loadDungeonListData(const std::vector<int32_t>& monsterIds, std::function<void(bool ok)> block);
    void loadDungeonListFile(const std::vector<int32_t>& monsterIds, std::function<void(bool ok)> block);
    // Posts the name on success and "NotifyDungeonNetFail" on failure.
    static void doLoadedNotify(const std::string& name, bool success);
    int32_t loadingDungeonId() const { return loadingId_; }

    // Selection, entry and the dungeon's content.
    void resetCurrentDungeon(const std::shared_ptr<DungeonItem>& item);
    // Tells the server that the current dungeon is entered. Its answer may come after the crystals were
    // spent elsewhere, so they are checked again then: the fee and the borrowing prices are paid, the
    // dungeon marked entered and the chosen offers recorded together, or none of that happens.
    void enterCurrentDungeon(int32_t fee, const std::vector<std::shared_ptr<VsItem>>& items, int32_t borrow,
                             EnterBlock block);
    void enterDungeon(const std::shared_ptr<DungeonItem>& item, int64_t time);
    void resetDungeonFloor();
    void LoadVsDungeonData(const std::shared_ptr<DungeonItem>& item);
    void loadDungeonTowerData(const std::shared_ptr<DungeonItem>& item);
    void clearVsDungeonData();
    std::shared_ptr<GameTower> getGameTower() const;
    void combineMonster(const std::shared_ptr<DungeonTower>& tower, bool isAddBox);
    void addMonsterToBox(const std::shared_ptr<GameMonster>& monster);
    void loadAddMonsterData();

    // The monsters of the player's side.
    void queryVsMonsters(VsMonstersBlock block);
    std::vector<std::shared_ptr<VsItem>> combineVsMonster(const std::vector<std::shared_ptr<BHMonster>>& monsters) const;
    // Each payment below answers NO and changes nothing when the crystals do not cover the price.
    bool payEnterDungeon(int32_t token);
    bool isSelBattleMonster() const;
    bool enterBattle(const std::vector<std::shared_ptr<VsItem>>& items, int32_t reqToken);
    std::vector<std::shared_ptr<SlotInfo>> getSelectSlot();

    // The run.
    bool doBattleWin(int32_t playedFloorId);
    bool battleEndFloor(bool isWin, int32_t playedFloorId);
    void battleNextFloor(int32_t playedFloorId);
    bool doRebootBattle(int32_t cost);
    void resetAllSelSlots();
    int32_t getRebootToken() const;
    void exitDungeon();
    void finishDungeon();
    void postDungeonUseFriend(const std::vector<std::shared_ptr<VsItem>>& items);
    void postEndDungeonFriend(const std::vector<std::shared_ptr<VsItem>>& items);

private:
    EnterResult startRun(const std::shared_ptr<DungeonItem>& item, int64_t time, int32_t fee,
                         const std::vector<std::shared_ptr<VsItem>>& items, int32_t borrow);
    bool holdsTowerOf(const DungeonItem& item) const { return dungeonTower && towerDungeonId_ == item.dungeonId; }
    std::shared_ptr<DungeonLoadDelegate> delegate() const { return delegate_.lock(); }
    // The first three lenders among the chosen items, 0 for missing places; empty when none.
    static std::vector<int32_t> lenderIds(const std::vector<std::shared_ptr<VsItem>>& items);

    std::weak_ptr<DungeonLoadDelegate> delegate_;
    int32_t loadingId_ = 0;
    int32_t towerDungeonId_ = 0;  // the dungeon whose configuration `dungeonTower` holds
    int32_t loadCount_ = 0;       // restore downloads still on their way
};

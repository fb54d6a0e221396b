/*
 * Holds the dungeon mode's state: the list of dungeons merged from the server's answers, the
 * selected dungeon with its run state and counters, and the loaded configuration `dungeonTower`
 * with the id of the dungeon it came from. Server calls go through DungeonLoader with callbacks
 * that capture a strong pointer to this object and report to a delegate that is held only weakly.
 * `loadingId_` marks the one dungeon whose files are downloading, so repeated requests are folded
 * together and answers for a replaced download are dropped. Monsters of a configuration are merged
 * into `addMonsters`, and on entry they are also added to the player's dungeon monster box.
 */
#include "model/world/dungeon/GameDungeon.h"

#include "Utitily/VorlithPropertyTable.h"

#include <algorithm>
#include <cstdint>

#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/world/dungeon/DungeonFolder.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

// Only these fields are written and read back. The configuration, the delegate and the private
// loading ids are not listed, so they start empty after a restore.
VORLITH_PROPERTIES(GameDungeon)
{
    table.add("dungeonList", &GameDungeon::dungeonList);
    table.add("dungeonState", &GameDungeon::dungeonState);
    table.add("floorId", &GameDungeon::floorId);
    table.add("enterTime", &GameDungeon::enterTime);
    table.add("battleCount", &GameDungeon::battleCount);
    table.add("failCount", &GameDungeon::failCount);
    table.add("vsMonster", &GameDungeon::vsMonster);
    table.add("addMonsters", &GameDungeon::addMonsters);
    table.add("monsterUrl", &GameDungeon::monsterUrl);
    table.add("imageUrl", &GameDungeon::imageUrl);
}

namespace {
const std::string kDungeonSaveKey = "GameDungeon";
}  // namespace

std::shared_ptr<GameDungeon> GameDungeon::shareInstance() { return platform::SharedInstance<GameDungeon>::get(); }

// A saved entry that loads replaces this object's fields; otherwise the state is set up fresh.
// Either way the list's files are then passed to DungeonFolder::moveFlatFiles.
void GameDungeon::didCreate()
{
    std::shared_ptr<GameDungeon> saved;
    if (checkLocalObject(kDungeonSaveKey))
        saved = genLocalObject<GameDungeon>();
    if (saved)
        *this = std::move(*saved);
    else
        initWithFirst();
    DungeonFolder::moveFlatFiles(dungeonList);
}

void GameDungeon::initWithFirst()
{
    GameBase::init();
    dungeonState = stateNone;
    battleCount = 0;
    enterTime = 0;
}

void GameDungeon::initWithDictionary(const Json& dic)
{
    GameBase::initWithDictionary(dic);
    // Set after the base class has read the dictionary, so the key is the class name whatever the
    // dictionary carried.
    objectKey = className();
}

// Only one delegate is held, and only weakly; registering a new one replaces the old one.
void GameDungeon::registerDelegate(const std::shared_ptr<DungeonLoadDelegate>& delegate) { delegate_ = delegate; }

void GameDungeon::removeDelegate(const std::shared_ptr<DungeonLoadDelegate>& delegate)
{
    // The delegate is cleared only when the caller is the one held, so a stale delegate that
    // removes itself cannot drop a newer one.
    if (delegate && delegate_.lock() == delegate)
        delegate_.reset();
    else
        platform::Log::info("remove empty");
}

void GameDungeon::loadDungeonList()
{
    const auto self = std::static_pointer_cast<GameDungeon>(shared_from_this());
    DungeonLoader::getDungeonList([self](const std::vector<std::shared_ptr<DungeonItem>>& list, bool ok) {
        // On failure the saved list stays as it is, and the delegate still gets the open dungeons
        // from before, with ok set to false.
        if (ok)
            self->resetDungeonList(list);
        if (const auto delegate = self->delegate())
            delegate->onDungeonListLoaded(self->getOpenDungeonList(), ok);
    });
}

void GameDungeon::resetDungeonList(const std::vector<std::shared_ptr<DungeonItem>>& list)
{
    // Every saved dungeon is closed first, so one the server no longer lists stays in the list but
    // is closed. Listed ones get their isOpen value back in combineItem.
    for (const auto& saved : dungeonList)
        saved->isOpen = false;
    for (const auto& item : list)
        combineItem(item);
}

void GameDungeon::combineItem(const std::shared_ptr<DungeonItem>& item)
{
    if (!item)
        return;
    // A file whose address changed must be fetched again; an address the server left out keeps the old one.
    const auto takeUrl = [](std::string& savedUrl, const std::string& newUrl, int32_t& state) {
        // Example: saved "" and new "a" gives "a" and fileNone. Saved "a" and new "" keeps "a" and
        // its state. Saved "a" and new "b" gives "b" and fileNone. Saved "" and new "" also sets
        // fileNone.
        if (savedUrl.empty() || (!newUrl.empty() && newUrl != savedUrl)) {
            savedUrl = newUrl;
            state = DungeonItem::fileNone;
        }
    };
    bool matched = false;
    // There is no break, so every saved entry with this id is updated. isSelected is kept, and
    // each load state is kept unless its address changed.
    for (const auto& saved : dungeonList) {
        if (saved->dungeonId != item->dungeonId)
            continue;
        matched = true;
        saved->language = item->language;
        saved->reqLv = item->reqLv;
        saved->reqVersion = item->reqVersion;
        saved->monsterId = item->monsterId;
        saved->reqTowerId = item->reqTowerId;
        saved->isEncrypt = item->isEncrypt;
        saved->isOpen = item->isOpen;
        saved->isTimeLimit = item->isTimeLimit;
        takeUrl(saved->dungeonUrl, item->dungeonUrl, saved->isLoaded);
        takeUrl(saved->dataUrl, item->dataUrl, saved->isDataLoaded);
    }
    if (!matched)
        dungeonList.push_back(item);
}

std::vector<std::shared_ptr<DungeonItem>> GameDungeon::getOpenDungeonList() const
{
    std::vector<std::shared_ptr<DungeonItem>> open;
    // Null and closed entries are skipped. The stable sort orders by required level, and dungeons
    // of equal level keep their list order.
    std::copy_if(dungeonList.begin(), dungeonList.end(), std::back_inserter(open),
                 [](const auto& item) { return item && item->isOpen; });
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a->reqLv < b->reqLv; });
    return open;
}

std::shared_ptr<DungeonItem> GameDungeon::getCurrentDungeon() const
{
    // The first selected entry wins.
    const auto found =
        std::find_if(dungeonList.begin(), dungeonList.end(), [](const auto& item) { return item && item->isSelected; });
    return found == dungeonList.end() ? nullptr : *found;
}

int32_t GameDungeon::getCurrentDungeonId() const
{
    const auto current = getCurrentDungeon();
    // 0 means that no dungeon is selected.
    return current ? current->dungeonId : 0;
}

void GameDungeon::setCurrentDungeon(int32_t dungeonId)
{
    // Selects every entry with this id and deselects all others, so an id that is not in the list
    // leaves nothing selected.
    for (const auto& item : dungeonList)
        item->isSelected = item->dungeonId == dungeonId;
}

std::shared_ptr<DungeonItem> GameDungeon::getDungeonById(int32_t dungeonId) const
{
    const auto found = std::find_if(dungeonList.begin(), dungeonList.end(),
                                    [dungeonId](const auto& item) { return item && item->dungeonId == dungeonId; });
    return found == dungeonList.end() ? nullptr : *found;
}

int32_t GameDungeon::checkDungeonCD()
{
    platform::Log::info("checkDungeonCD");
    // checkLoadDungeonData can load the current dungeon's configuration as a side effect. The
    // state is reported only while the dungeon is selected or entered; finished, left and none all
    // give 0.
    if (dungeonList.empty() || !checkLoadDungeonData() || !getCurrentDungeon())
        return 0;
    return dungeonState == stateSelected || dungeonState == stateEntered ? dungeonState : 0;
}

bool GameDungeon::checkLoadDungeonData() { return checkLoadDungeonItemData(getCurrentDungeon()); }

bool GameDungeon::checkLoadDungeonItemData(const std::shared_ptr<DungeonItem>& item)
{
    // Refused while this very dungeon is downloading.
    if (!item || (loadingId_ != 0 && item->dungeonId == loadingId_))
        return false;
    if (!DungeonLoader::checkDungeonLocalData(item))
        return false;
    // The configuration in memory must be this dungeon's, not the one looked at before.
    if (!holdsTowerOf(*item))
        loadDungeonTowerData(item);
    // The files count as usable only when the configuration offers monsters for battle. Otherwise
    // isLoaded is reset to fileNone so that the next load fetches the file again.
    if (dungeonTower && !dungeonTower->vsmonsters.empty())
        return true;
    item->isLoaded = DungeonItem::fileNone;
    return false;
}

bool GameDungeon::loadDungeonItemData(const std::shared_ptr<DungeonItem>& item, bool isFouce)
{
    if (!item)
        return false;
    // A request for the dungeon that is already downloading answers true and starts nothing. A
    // request for another dungeon takes over `loadingId_`, and the earlier download's callbacks
    // are then ignored below.
    if (item->dungeonId == loadingId_)
        return true;
    loadingId_ = item->dungeonId;
    const auto self = std::static_pointer_cast<GameDungeon>(shared_from_this());
    DungeonLoader::loadDungeonItemFile(
        item, isFouce, [self](const std::shared_ptr<DungeonItem>& loaded, bool, bool inProgress, float) {
            // Drops answers for a download that has been replaced.
            if (!loaded || loaded->dungeonId != self->loadingId_)
                return;
            // The final callback closes the download; progress callbacks only go to the delegate.
            if (!inProgress)
                self->callDataBlock(loaded);
            else if (const auto delegate = self->delegate())
                delegate->onDungeonProcess(loaded);
        });
    return true;
}

void GameDungeon::callDataBlock(const std::shared_ptr<DungeonItem>& item)
{
    platform::Log::info("loadNetDungeonData end:" + std::to_string(item->dungeonId));
    // Clearing `loadingId_` lets this dungeon be loaded again. The result travels in the
    // notification as a shared bool.
    const bool ok = item->checkDungeonLoaded();
    loadingId_ = 0;
    platform::NotificationCenter::defaultCenter().post("NotifyDungeonDataLoaded", std::make_shared<bool>(ok));
}

void GameDungeon::checkDungeonNetCD()
{
    const auto self = std::static_pointer_cast<GameDungeon>(shared_from_this());
    DungeonLoader::checkDungeonNetCD([self](const Json& value, bool ok) {
        if (const auto delegate = self->delegate())
            delegate->onCheckDungeonDate(ok ? DungeonLoader::integerValue(value) : -1);
    });
}

void GameDungeon::resetCurrentDungeon(const std::shared_ptr<DungeonItem>& item)
{
    if (!item)
        return;
    // Selects the dungeon and loads its configuration. The state becomes selected, and the run
    // count is reset, only when its files are loaded; otherwise the state stays as it was.
    setCurrentDungeon(item->dungeonId);
    LoadVsDungeonData(item);
    if (item->checkDungeonLoaded()) {
        battleCount = 0;
        dungeonState = stateSelected;
    }
}

void GameDungeon::enterCurrentDungeon(int32_t fee, const std::vector<std::shared_ptr<VsItem>>& items, int32_t borrow,
                                      EnterBlock block)
{
    const auto current = getCurrentDungeon();
    // With no dungeon selected the block is refused at once and the server is not asked.
    if (!current) {
        if (block)
            block(nullptr, EnterResult::refused);
        return;
    }
    const auto self = std::static_pointer_cast<GameDungeon>(shared_from_this());
    DungeonLoader::updateDungeonDate(
        current->dungeonId, [self, current, fee, items, borrow, block](std::optional<int64_t> time, bool ok) {
            // The run starts only when the server answered ok and gave a time. It uses the dungeon
            // that was current when the entry was asked for, even if the selection has changed
            // since.
            const auto result = ok && time ? self->startRun(current, *time, fee, items, borrow) : EnterResult::refused;
            if (block)
                block(current, result);
        });
}

void GameDungeon::enterDungeon(const std::shared_ptr<DungeonItem>& item, int64_t time)
{
    // The configuration is reloaded when it belongs to another dungeon. The counters are then
    // reset, the chosen monsters cleared, the dungeon's monsters added to the box, and the first
    // floor set.
    if (item && !holdsTowerOf(*item))
        loadDungeonTowerData(item);
    battleCount = 0;
    enterTime = time;
    failCount = 0;
    dungeonState = stateEntered;
    vsMonster.clear();
    if (dungeonTower)
        combineMonster(dungeonTower, true);
    resetDungeonFloor();
}

void GameDungeon::resetDungeonFloor()
{
    const auto tower = getGameTower();
    // floorId is left unchanged when the tower is missing or has no floors.
    if (tower && !tower->floors.empty() && tower->floors.front())
        floorId = tower->floors.front()->floorId;
}

void GameDungeon::LoadVsDungeonData(const std::shared_ptr<DungeonItem>& item)
{
    // A null item falls back to the current dungeon; with neither, nothing is loaded.
    if (const auto target = item ? item : getCurrentDungeon())
        loadDungeonTowerData(target);
}

void GameDungeon::loadDungeonTowerData(const std::shared_ptr<DungeonItem>& item)
{
    // The configuration is replaced even by null. holdsTowerOf still fails then, because it also
    // needs a non-null tower.
    dungeonTower = item->getDungeonTower();
    towerDungeonId_ = item->dungeonId;
    if (!dungeonTower)
        return;
    // The file is marked present only when the configuration offers battle monsters. Its monsters
    // are merged without being added to the box.
    if (!dungeonTower->vsmonsters.empty())
        item->isLoaded = DungeonItem::filePresent;
    combineMonster(dungeonTower, false);
}

void GameDungeon::clearVsDungeonData()
{
    vsMonster.clear();
    dungeonTower.reset();
    towerDungeonId_ = 0;
}

std::shared_ptr<GameTower> GameDungeon::getGameTower() const
{
    return dungeonTower ? dungeonTower->getGameTower() : nullptr;
}

void GameDungeon::combineMonster(const std::shared_ptr<DungeonTower>& tower, bool isAddBox)
{
    if (!tower)
        return;
    for (const auto& monster : tower->monsters) {
        if (!monster)
            continue;
        // Matched by monsterId: the first known entry is replaced by the new monster, otherwise
        // the monster is appended.
        const auto known = std::find_if(addMonsters.begin(), addMonsters.end(), [&](const auto& added) {
            return added && added->monsterId == monster->monsterId;
        });
        if (known != addMonsters.end())
            *known = monster;
        else
            addMonsters.push_back(monster);
        if (isAddBox)
            addMonsterToBox(monster);
    }
}

void GameDungeon::addMonsterToBox(const std::shared_ptr<GameMonster>& monster)
{
    if (!monster)
        return;
    const auto data = GameData::shareInstance();
    // The dungeon box is created once with the id dungeonBoxId and appended to the player's boxes.
    auto box = data->getMonsterBox(MonsterBox::dungeonBoxId);
    if (!box) {
        box = MonsterBox::create();
        box->towerId = MonsterBox::dungeonBoxId;
        data->boxs.push_back(box);
    }
    // A monster that is already in the box gets no second card.
    if (box->getMonsterCard(monster->monsterId))
        return;
    auto card = MonsterCard::create();
    card->monsterId = monster->monsterId;
    card->MonsterCardState = MonsterCard::stateListed;
    card->isMix = false;
    box->monsters.push_back(card);
}

void GameDungeon::loadAddMonsterData() { DungeonLoader::loadAddMonsterData(); }

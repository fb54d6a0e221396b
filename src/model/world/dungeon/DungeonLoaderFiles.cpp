/*
 * Carries out the dungeon and monster file downloads for DungeonLoader. A dungeon's two files are
 * fetched separately through DungeonDownloads; each keeps its state in isLoaded or isDataLoaded
 * and its progress share in configProcess or dataProcess. checkDungeonFile reports the end once
 * both files are present or either has failed. The monster archives for a list of ids are counted
 * down in a shared MonsterListLoad; when the last one returns, the ready ids are reported and, if
 * asked, added as cards.
 */
#include "model/world/dungeon/DungeonLoader.h"

#include <filesystem>
#include <system_error>

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/world/dungeon/DungeonDownloads.h"
#include "model/world/dungeon/DungeonItem.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Hook.h"
#include "platform/foundation/Log.h"

namespace fs = std::filesystem;

namespace {

platform::Hook<void(int32_t)>& endlessBoxAdder()
{
    // A function-local static is built on first use, whatever the order of static initialization.
    static platform::Hook<void(int32_t)> adder{"DungeonLoader.endlessBoxAdder"};
    return adder;
}

float progressOf(const DungeonItem& item)
{
    // Example: a finished configuration (0.1) plus a half-loaded data archive (0.45) reports 0.55.
    return static_cast<float>(item.configProcess) + static_cast<float>(item.dataProcess);
}

// The pending monster archives of one list request and what has arrived so far.
struct MonsterListLoad {
    std::vector<int32_t> readyIds;
    // The number of archives not yet returned; the callback that brings it to zero reports the
    // list.
    size_t pending = 0;
    bool failed = false;
};

}  // namespace

void DungeonLoader::setEndlessBoxAdder(std::function<void(int32_t)> adder) { endlessBoxAdder() = std::move(adder); }

int64_t DungeonLoader::getFileSize(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing or unreadable file reads as size 0, which every caller here treats as absent.
    return error ? 0 : static_cast<int64_t>(size);
}

bool DungeonLoader::checkDungeonLocalData(const std::shared_ptr<DungeonItem>& item)
{
    if (!item || item->isLoaded != DungeonItem::filePresent || item->isDataLoaded != DungeonItem::filePresent)
        return false;
    const auto config = item->getConfigFileName();
    const auto data = item->getDataFileName();
    const bool configGood = config && getFileSize(*config) > 0;
    const bool dataGood = data && getFileSize(*data) > 0;
    // A present flag whose file is now gone or empty is reset to fileNone, so the next load
    // fetches that file again.
    if (!configGood)
        item->isLoaded = DungeonItem::fileNone;
    if (!dataGood)
        item->isDataLoaded = DungeonItem::fileNone;
    return configGood && dataGood;
}

void DungeonLoader::checkDungeonFile(const std::shared_ptr<DungeonItem>& item, const ProcessBlock& block)
{
    if (!block)
        return;
    // Nothing is reported while a file is still loading; only a complete pair or a failed file
    // ends the load.
    if (item->isLoaded == DungeonItem::filePresent && item->isDataLoaded == DungeonItem::filePresent)
        block(item, true, false, 1.0f);
    else if (item->isLoaded == DungeonItem::fileFailed || item->isDataLoaded == DungeonItem::fileFailed)
        block(item, false, false, 0.0f);
}

void DungeonLoader::loadDungeonItemFile(const std::shared_ptr<DungeonItem>& item, bool isFouce, ProcessBlock block)
{
    if (!item) {
        if (block)
            block(nullptr, false, false, 0.0f);
        return;
    }
    // Without force, two present files are answered at once with full progress.
    if (!isFouce && item->checkDungeonLoaded()) {
        if (block)
            block(item, true, false, 1.0f);
        return;
    }
    // A file kept from before already counts its full share, so a present configuration starts
    // progress at 0.1.
    item->configProcess = item->isLoaded == DungeonItem::filePresent ? configWeight : 0.0f;
    item->dataProcess = item->isDataLoaded == DungeonItem::filePresent ? dataWeight : 0.0f;
    const bool needConfig = isFouce || item->isLoaded != DungeonItem::filePresent;
    const bool needData = isFouce || item->isDataLoaded != DungeonItem::filePresent;
    // Both transfers may run at the same time, and both report through the same block.
    if (needConfig)
        loadItemFile(item, false, block);
    if (needData)
        loadItemFile(item, true, block);
    // A needed file without a usable address can never arrive: say so now instead of never.
    if (item->isLoaded == DungeonItem::fileFailed || item->isDataLoaded == DungeonItem::fileFailed)
        checkDungeonFile(item, block);
}

void DungeonLoader::loadNetDungeonData(const std::shared_ptr<DungeonItem>& item, bool isFouce, ItemBlock block)
{
    // Progress calls are dropped; only the final outcome goes on to checkDungeonData.
    loadDungeonItemFile(item, isFouce, [block](const std::shared_ptr<DungeonItem>& loaded, bool ok, bool inProgress, float) {
        if (inProgress)
            return;
        if (loaded)
            checkDungeonData(loaded, block);
        else if (block)
            block(nullptr, false);
    });
}

void DungeonLoader::checkDungeonData(const std::shared_ptr<DungeonItem>& item, const ItemBlock& block)
{
    if (!block)
        return;
    if (item->isLoaded == DungeonItem::filePresent && item->isDataLoaded == DungeonItem::filePresent)
        block(item, true);
    else if (item->isLoaded == DungeonItem::fileFailed || item->isDataLoaded == DungeonItem::fileFailed)
        block(item, false);
}

void DungeonLoader::loadItemFile(const std::shared_ptr<DungeonItem>& item, bool isData, const ProcessBlock& block)
{
    // Member pointers let one body serve both files; isData picks the state, the progress share
    // and the weight.
    int32_t DungeonItem::*state = isData ? &DungeonItem::isDataLoaded : &DungeonItem::isLoaded;
    double DungeonItem::*share = isData ? &DungeonItem::dataProcess : &DungeonItem::configProcess;
    const float weight = isData ? dataWeight : configWeight;
    const auto path = isData ? item->getDataFileName() : item->getConfigFileName();
    // Without a usable file name the file is marked failed and no download starts;
    // loadDungeonItemFile reports this after both calls.
    if (!path) {
        (*item).*state = DungeonItem::fileFailed;
        return;
    }
    (*item).*state = DungeonItem::fileNone;
    auto progress = [item, share, weight, block](double fraction) {
        (*item).*share = weight * static_cast<float>(fraction);
        if (block)
            block(item, true, true, progressOf(*item));
    };
    DungeonDownloads::Accept accept;
    // Only the data archive must unpack to be accepted; the configuration file is kept as it
    // arrives, provided it is not empty.
    if (isData)
        accept = [](const fs::path& received) { return DungeonDownloads::unpackArchive(received); };
    const std::string url = DungeonDownloads::fileUrl(isData ? item->dataUrl : item->dungeonUrl);
    DungeonDownloads::shareInstance()->fetch(
        url, *path, std::move(accept), progress, [item, state, isData, progress, block](bool ok) {
            platform::Log::info(std::string(isData ? "download dungeon data:" : "download dungeon config:")
                                + std::to_string(item->dungeonId));
            (*item).*state = ok ? DungeonItem::filePresent : DungeonItem::fileFailed;
            // The full share is set before checkDungeonFile, so a complete pair reports with both
            // shares counted; after a failure the share stays where it stopped.
            if (ok)
                progress(1.0);
            checkDungeonFile(item, block);
        });
}

bool DungeonLoader::hasFullImage(int32_t monsterId)
{
    // A monster without an image index text has no full image.
    const auto index = GameMonster::imageIndexText(monsterId, 0);
    if (!index)
        return false;
    const std::string name = "mo" + *index;
    // Either a bundled @2x image or a non-empty PNG in the data folder counts as present.
    if (platform::Bundle::main().pathForResource("images/" + name + "@2x.png"))
        return true;
    const auto documents = ServiceManager::getDocumentService();
    return documents && !documents->getDbPath().empty() && getFileSize(documents->getDbPath() + "/" + name + ".png") > 0;
}

void DungeonLoader::loadMonsterList(const Json& monsterIds, bool isAddCard, MonsterIdsBlock block)
{
    auto load = std::make_shared<MonsterListLoad>();
    std::vector<std::shared_ptr<GameMonster>> toLoad;
    const auto info = GameInfo::shareInstance();
    // A non-array argument is treated as an empty list; ids without a game monster are dropped,
    // and so are monsters with neither an image nor an archive URL.
    for (const auto& value : monsterIds.is_array() ? monsterIds : Json::array()) {
        const int32_t id = integerValue(value);
        const auto monster = info->getGameMonster(id);
        if (!monster)
            continue;
        if (hasFullImage(id))
            load->readyIds.push_back(id);
        else if (!monster->monsterUrl.empty())
            toLoad.push_back(monster);
    }
    // With nothing to download, the ready ids are reported at once with ok true.
    if (toLoad.empty())
        return doMonsterCallBack(load->readyIds, isAddCard, block);
    // pending is set before any download starts, because loadMonsterFile can call back at once,
    // for example when a monster has no file path.
    load->pending = toLoad.size();
    for (const auto& monster : toLoad) {
        loadMonsterFile(monster, [load, isAddCard, block](const std::shared_ptr<GameMonster>& loaded, bool ok) {
            if (ok)
                load->readyIds.push_back(loaded->monsterId);
            // Once any archive fails, failed stays true for the rest of the list.
            load->failed = load->failed || !ok;
            if (--load->pending > 0)
                return;
            if (!load->failed)
                return doMonsterCallBack(load->readyIds, isAddCard, block);
            // Some archive did not arrive: the monsters that are ready still count, and the caller
            // learns that not all did.
            if (isAddCard)
                addMonsterCards(load->readyIds);
            if (block)
                block(load->readyIds, false);
        });
    }
}

void DungeonLoader::loadMonsterListFile(const Json& monsterIds, MonsterIdsBlock block)
{
    loadMonsterList(monsterIds, true, std::move(block));
}

void DungeonLoader::addMonsterCards(const std::vector<int32_t>& monsterIds)
{
    for (const int32_t id : monsterIds) {
        // Ids 2000 to 4999 also go to the endless box through the hook; every id is then added to
        // the player's cards.
        if (id >= 2000 && id <= 4999)
            endlessBoxAdder()(id);
        GameData::shareInstance()->addMonsterCard(id);
    }
}

void DungeonLoader::doMonsterCallBack(const std::vector<int32_t>& monsterIds, bool isAddCard,
                                      const MonsterIdsBlock& block)
{
    if (isAddCard)
        addMonsterCards(monsterIds);
    if (block)
        block(monsterIds, true);
}

void DungeonLoader::loadMonsterFile(const std::shared_ptr<GameMonster>& monster, MonsterBlock block)
{
    if (!monster) {
        if (block)
            block(nullptr, false);
        return;
    }
    // The monster's own file name decides where the archive is received.
    const auto path = monster->getMonsterFileName();
    if (!path) {
        // Without a file to fetch the monster cannot arrive; a waiting list must still end.
        if (block)
            block(monster, false);
        return;
    }
    DungeonDownloads::shareInstance()->fetch(
        DungeonDownloads::fileUrl(monster->monsterUrl), *path,
        [](const fs::path& received) { return DungeonDownloads::unpackArchive(received); }, {},
        [monster, block](bool ok) {
            if (block)
                block(monster, ok);
        });
}

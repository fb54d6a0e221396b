/*
 * Wraps the dungeon requests to the server. Each call sends one request through NetService and
 * turns the reply into plain values or DungeonItem objects before calling the block; ok is false
 * when the request failed or the expected member is missing or null. Small helpers read the reply
 * and tolerate missing keys and mixed types. The monster-file part compares the server's monster
 * archive address with the one GameDungeon stores, merges a local copy when it can and downloads
 * otherwise, and stores the address only after a merge succeeds.
 */
#include "model/world/dungeon/DungeonLoader.h"

#include "Utitily/VorlithPropertyTable.h"

#include <algorithm>
#include <cstdint>

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/Extends.h"
#include "model/world/dungeon/DungeonDownloads.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/DungeonTower.h"
#include "model/world/dungeon/GameDungeon.h"
#include "net/NetService.h"
#include "platform/foundation/Log.h"

VORLITH_PROPERTIES(DungeonLoader) {}

namespace {

// The dungeon that the cool-down and entry-time requests always name.
constexpr int32_t cooldownDungeonId = 10000;

int32_t integerOf(const Json& dic, const char* key)
{
    const auto found = dic.find(key);
    // A missing key reads as 0.
    return found == dic.end() ? 0 : DungeonLoader::integerValue(*found);
}

std::string textOf(const Json& dic, const char* key)
{
    const auto found = dic.find(key);
    if (found == dic.end() || found->is_null())
        return {};
    // A value that is not a string keeps its JSON text, so a numeric name or URL still arrives as
    // text.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

const Json* member(const Json& result, const char* key)
{
    if (!result.is_object())
        return nullptr;
    const auto found = result.find(key);
    // A non-object reply, a missing key and an explicit null all give nullptr, so callers check a
    // single pointer.
    return found == result.end() || found->is_null() ? nullptr : &*found;
}

// The fields that both the list and the single query carry.
std::shared_ptr<DungeonItem> itemFromServer(const Json& dic)
{
    auto item = DungeonItem::create();
    item->dungeonId = integerOf(dic, "dungeon_id");
    item->dungeontName = textOf(dic, "dungeon_name");
    item->dungeonUrl = textOf(dic, "dungeon_url");
    item->dataUrl = textOf(dic, "data_url");
    item->reqTowerId = integerOf(dic, "req_tower");
    item->isEncrypt = integerOf(dic, "is_encrypt");
    return item;
}

Json deviceArguments(int32_t dungeonId)
{
    return Json{{"dungeon_id", dungeonId}, {"device_id", AppDataHelper::getAppDeviceId()}};
}

}  // namespace

int32_t DungeonLoader::integerValue(const Json& value)
{
    // Clamping before the cast keeps out-of-range values at the limits: 5000000000 becomes
    // 2147483647 instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(Extends::longLongValue(value), INT32_MIN, INT32_MAX));
}

void DungeonLoader::getDungeonList(ListBlock block)
{
    NetService::shareInstance()->loadRequestOfType("LISTDUNGEONS", Json::object(), [block](const Json& result, bool ok) {
        std::vector<std::shared_ptr<DungeonItem>> list;
        const Json* dungeons = ok ? member(result, "dungeons") : nullptr;
        if (dungeons && dungeons->is_array()) {
            for (const auto& dic : *dungeons) {
                // Entries that are not objects, or are empty, are skipped instead of producing an
                // item with id 0.
                if (!dic.is_object() || dic.empty())
                    continue;
                auto item = itemFromServer(dic);
                item->isTimeLimit = integerOf(dic, "is_time_limit");
                item->reqVersion = textOf(dic, "req_version");
                item->reqLv = integerOf(dic, "req_lv");
                item->language = textOf(dic, "dungeon_lan");
                item->isOpen = integerOf(dic, "is_open") != 0;
                item->monsterId = integerOf(dic, "monster_id");
                // Closed dungeons are dropped, so a reply that lists only closed dungeons reports
                // failure.
                if (item->isOpen)
                    list.push_back(item);
            }
        }
        // ok comes from the filtered list, so a failed request and an empty list both give false.
        if (block)
            block(list, !list.empty());
    });
}

void DungeonLoader::checkDungeonNetCD(ValueBlock block)
{
    NetService::shareInstance()->loadRequestOfType(
        "QUERYDUNGEONCD", deviceArguments(cooldownDungeonId), [block](const Json& result, bool ok) {
            const Json* value = ok ? member(result, "is_cd") : nullptr;
            if (block)
                block(value ? *value : Json(), value != nullptr);
        });
}

void DungeonLoader::updateDungeonDate(int32_t /*dungeonId*/, TimeBlock block)
{
    NetService::shareInstance()->loadRequestOfType(
        "UPDATEDUNGEONTIME", deviceArguments(cooldownDungeonId), [block](const Json& result, bool ok) {
            const Json* time = ok ? member(result, "time") : nullptr;
            // A time that is not a number, or is below 1, is treated as invalid and reported as
            // nothing with ok false.
            const bool valid = time && time->is_number() && time->get<double>() >= 1;
            if (block)
                block(valid ? std::optional<int64_t>(time->get<int64_t>()) : std::nullopt, valid);
        });
}

void DungeonLoader::getDungeonDate(int32_t dungeonId, ValueBlock block)
{
    NetService::shareInstance()->loadRequestOfType(
        "QUERYDUNGEONTIME", deviceArguments(dungeonId), [block](const Json& result, bool ok) {
            const Json* time = ok ? member(result, "time") : nullptr;
            if (block)
                block(time ? *time : Json(), time != nullptr);
        });
}

void DungeonLoader::getNetDungeon(ItemBlock block)
{
    NetService::shareInstance()->loadRequestOfType("QUERYDUNGEON", Json::object(), [block](const Json& result, bool ok) {
        const Json* dic = ok ? member(result, "dungeon") : nullptr;
        const bool valid = dic && dic->is_object() && !dic->empty();
        if (block)
            block(valid ? itemFromServer(*dic) : nullptr, valid);
    });
}

void DungeonLoader::loadAddMonsterData()
{
    const auto dungeon = GameDungeon::shareInstance();
    // A stored address is merged from its local file before the request goes out, so the known
    // monsters are there before the server answers.
    if (!dungeon->monsterUrl.empty())
        combinNetMonster(dungeon->monsterUrl);
    NetService::shareInstance()->loadRequestOfType("GETCARDURL", Json::object(), [](const Json& result, bool ok) {
        if (!ok || !result.is_object())
            return;
        const auto dungeon = GameDungeon::shareInstance();
        if (result.contains("imgUrl"))
            dungeon->imageUrl = textOf(result, "imgUrl");
        if (!result.contains("monsterUrl"))
            return;
        const std::string url = textOf(result, "monsterUrl");
        // The same non-empty address means its file was merged already.
        if (!url.empty() && url == dungeon->monsterUrl) {
            platform::Log::info("no load");
            return;
        }
        // A new address is kept only once its file has arrived and merged (checkAndDownMonster).
        if (url.empty())
            dungeon->monsterUrl.clear();
        else
            checkAndDownMonster(url);
    });
}

bool DungeonLoader::combinNetMonster(const std::string& url)
{
    const auto path = DungeonItem::getLocalFileName(url);
    // The file must exist with at least one byte before it is parsed.
    return path && getFileSize(*path) >= 1 && combineMonsterFile(*path);
}

bool DungeonLoader::combineMonsterFile(const std::string& path)
{
    // Monster files are always read as encrypted; a file with no monsters is refused, which also
    // makes a download of it count as failed.
    const auto tower = DungeonTower::readFile(path, true);
    if (!tower || tower->monsters.empty())
        return false;
    GameDungeon::shareInstance()->combineMonster(tower, false);
    return true;
}

void DungeonLoader::checkAndDownMonster(const std::string& url)
{
    // If a local file already merges, no download is needed.
    if (combinNetMonster(url)) {
        GameDungeon::shareInstance()->monsterUrl = url;
        return;
    }
    const auto path = DungeonItem::getLocalFileName(url);
    if (!path)
        return;
    DungeonDownloads::shareInstance()->fetch(
        url, *path, [](const std::filesystem::path& received) { return combineMonsterFile(received.string()); }, {},
        [url](bool ok) {
            if (ok)
                GameDungeon::shareInstance()->monsterUrl = url;
        });
}

/*
 * Backs up and restores the player's progress through the game server's backup requests, keyed by
 * the logged-in user. Each request builds its arguments with userArgument and unpacks the answer
 * with answerResult, and without a login every operation finishes at once with NO. A backup writes
 * each registered item's dictionary into one JSON text. A restore downloads that text, asks every
 * item whether it can read its part before any item reads, and deletes the server copy only when
 * all items report success.
 */
#include "model/cloud/CloudData.h"

#include <algorithm>

#include "BaseFunction/Extends.h"
#include "model/GameSaveWriter.h"
#include "model/player/GameData.h"
#include "net/BHAccountClient.h"
#include "net/NetService.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"

namespace {

// The gap between the server's current date and the backup date must exceed this, 3600 × 1000 =
// 3,600,000, before a restore is proposed.
constexpr int64_t proposeAfterMs = 3600 * 1000;

// {"user_id"} of the logged-in account; nothing while logged out.
std::optional<Json> userArgument()
{
    auto me = BHAccountClient::shareInstance()->me();
    if (!me)
        return std::nullopt;
    return Json{{"user_id", me->userId}};
}

// The answer's "result"; null when the exchange failed or the answer carries none.
Json answerResult(const Json& answer, bool ok)
{
    // A failed exchange and an answer that is not a JSON object both give null, so callers only
    // test the result's type.
    if (!ok || !answer.is_object())
        return Json();
    auto found = answer.find("result");
    return found == answer.end() ? Json() : *found;
}

}  // namespace

std::shared_ptr<CloudData> CloudData::shareInstance() { return platform::SharedInstance<CloudData>::get(); }

std::string CloudData::keyForCloudDataItem(const CloudDataItem& item)
{
    return item.getKey().value_or(item.cloudClassName());
}

// One item per key: the payload holds one dictionary under each key.
void CloudData::registerCloudDataItem(const std::shared_ptr<CloudDataItem>& item)
{
    if (!item)
        return;
    std::string key = keyForCloudDataItem(*item);
    // Neither the same item nor another item with the same key is added twice: the first
    // registration of a key wins, because a second would overwrite its dictionary in the payload.
    bool known = std::any_of(dataItems_.begin(), dataItems_.end(), [&](const auto& registered) {
        return registered == item || keyForCloudDataItem(*registered) == key;
    });
    if (!known)
        dataItems_.push_back(item);
}

void CloudData::queryBackupInfo(std::function<void(bool, const BackupInfo&)> completion)
{
    auto argument = userArgument();
    if (!argument)
        return completion(false, BackupInfo());
    // The completion gets the exchange's success even when the answer carries no result object;
    // the info then keeps its defaults, including level -1.
    NetService::shareInstance()->loadRequestOfType("QUERYBACKUPINFO", *argument, [completion](const Json& answer, bool ok) {
        BackupInfo backup;
        Json info = answerResult(answer, ok);
        if (info.is_object()) {
            backup.level = Extends::getIntValueForKey(info, "level");
            backup.backupDate = Extends::getDateValueForKey(info, "backup_date");
            backup.currentDate = Extends::getDateValueForKey(info, "cur_date");
        }
        completion(ok, backup);
    });
}

void CloudData::checkCanRestore(std::function<void(bool, int32_t)> completion)
{
    // A player who refused a restore is never proposed one, and the server is not asked.
    if (GameData::shareInstance()->isRefuseRestore)
        return completion(false, -1);
    queryBackupInfo([completion](bool answered, const BackupInfo& info) {
        // Example: backup level 12, local level 9 and dates 3,600,001 apart give YES with 12.
        // Without a backup the level stays -1, so no local level of -1 or more is exceeded.
        bool propose = answered && info.level > GameData::shareInstance()->getLevel() &&
                       info.currentDate - info.backupDate > proposeAfterMs;
        completion(propose, info.level);
    });
}

std::optional<std::string> CloudData::payloadText() const
{
    Json payload = Json::object();
    for (const auto& item : dataItems_) {
        Json dictionary = Json::object();
        item->write(dictionary);
        payload[keyForCloudDataItem(*item)] = std::move(dictionary);
    }
    return GameSaveWriter::jsonText(payload);
}

void CloudData::backup(std::function<void(bool)> completion)
{
    auto argument = userArgument();
    if (!argument)
        return completion(false);
    auto text = payloadText();
    if (!text) {
        platform::Log::warn("CloudData: the backup payload cannot be written as JSON");
        return completion(false);
    }
    Json arg = *argument;
    arg["level"] = GameData::shareInstance()->getLevel();
    arg["data"] = *text;
    NetService::shareInstance()->loadRequestOfType("UPLOADBACKUPDATA", arg, [completion](const Json& answer, bool ok) {
        // Success needs both the exchange and a true "result" in the answer.
        completion(ok && Extends::getBoolValueForKey(answer, "result"));
    });
}

// A restore that cannot be applied in full changes nothing and keeps the server copy, so the
// player can try again. The copy is deleted only once the items have saved what they restored.
void CloudData::restore(std::function<void(bool)> completion)
{
    auto argument = userArgument();
    if (!argument)
        return completion(false);
    // The callback holds the instance weakly; if it is gone when the answer arrives, the restore
    // reports NO.
    std::weak_ptr<CloudData> weak = platform::SharedInstance<CloudData>::get();
    NetService::shareInstance()->loadRequestOfType(
        "QUERYBACKUPDATA", *argument, [weak, argument = *argument, completion](const Json& answer, bool ok) {
            auto self = weak.lock();
            Json backup = answerResult(answer, ok);
            // The backup must be an object whose "data" is a string that parses to a JSON object.
            // Parsing without exceptions turns unreadable text into a value that fails the object
            // test.
            const Json* text = backup.is_object() && backup.contains("data") ? &backup["data"] : nullptr;
            Json payload;
            if (text && text->is_string())
                payload = Json::parse(text->get<std::string>(), nullptr, false);
            if (!self || !payload.is_object()) {
                platform::Log::warn("CloudData: no readable backup on the server; nothing restored");
                return completion(false);
            }
            // The user argument is copied into this callback because the delete request is sent
            // only after the last item finishes, which may be later.
            self->restorePayload(payload, [argument, completion](bool restored) {
                if (restored)
                    NetService::shareInstance()->loadRequestOfType("DELETEBACKUPDATA", argument);
                completion(restored);
            });
        });
}

void CloudData::restorePayload(const Json& payload, std::function<void(bool)> completion)
{
    // This first pass only collects the parts, so a refusal by any item leaves all state as it
    // was.
    std::vector<std::pair<std::shared_ptr<CloudDataItem>, Json>> parts;
    for (const auto& item : dataItems_) {
        auto found = payload.find(keyForCloudDataItem(*item));
        if (found == payload.end() || found->is_null())
            continue;
        if (!item->canRead(*found)) {
            platform::Log::warn("CloudData: the backup part \"" + keyForCloudDataItem(*item) +
                                "\" cannot be restored; nothing restored");
            return completion(false);
        }
        parts.emplace_back(item, *found);
    }
    // A payload that holds no part of ours is no backup of this game: restoring nothing is no success.
    if (parts.empty()) {
        platform::Log::warn("CloudData: the backup holds nothing to restore");
        return completion(false);
    }
    // Items that take over the completion finish later; the restore ends when the last one does.
    struct Progress {
        // pending starts at 1 as a guard that this function holds, so items finishing
        // synchronously cannot reach zero before every part has started. Example: the first of two
        // items reads synchronously (1→2→1) and the second takes over (1→2). The closing finish
        // leaves 1, and the second item's own call reaches 0 and calls the completion once.
        size_t pending = 1;
        bool allRestored = true;
        std::function<void(bool)> completion;
        void finish(bool restored)
        {
            allRestored = allRestored && restored;
            if (--pending == 0)
                completion(allRestored);
        }
    };
    auto progress = std::make_shared<Progress>();
    progress->completion = std::move(completion);
    for (auto& [item, part] : parts) {
        ++progress->pending;
        // YES means the item finished and will not call the handler, so its part is finished here.
        // NO means it calls the handler itself, possibly before returning.
        if (item->read(part, [progress](bool restored) { progress->finish(restored); }))
            progress->finish(true);
    }
    // Releases the guard.
    progress->finish(true);
}

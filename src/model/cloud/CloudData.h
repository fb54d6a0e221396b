#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/cloud/CloudDataItem.h"

// Backs the player's progress up to the game server and restores it. Registered items each write
// their dictionary into one JSON payload under their key, and read it back on a restore. A restore
// changes nothing unless every item accepts its part, and the server copy is deleted only after
// every item has restored its part.
class CloudData {
public:
    static std::shared_ptr<CloudData> shareInstance();

    void registerCloudDataItem(const std::shared_ptr<CloudDataItem>& item);
    static std::string keyForCloudDataItem(const CloudDataItem& item);
    const std::vector<std::shared_ptr<CloudDataItem>>& dataItems() const { return dataItems_; }

    // The server's backup of the logged-in player, as "QUERYBACKUPINFO" describes it.
    struct BackupInfo {
        int32_t level = -1;  // -1: the server keeps no backup
        int64_t backupDate = 0;
        int64_t currentDate = 0;
    };
    // Asks the server about its backup; the completion gets NO when nobody is logged in or the
    // exchange failed.
    void queryBackupInfo(std::function<void(bool answered, const BackupInfo& info)> completion);
    // Whether a restore can be proposed, with the backup's level.
    void checkCanRestore(std::function<void(bool canRestore, int32_t level)> completion);
    void backup(std::function<void(bool)> completion);
    void restore(std::function<void(bool)> completion);

    // The payload text of every registered item; nothing when it cannot be written as JSON.
    std::optional<std::string> payloadText() const;

private:
    // Restores the payload; the completion gets whether every item restored its part.
    void restorePayload(const Json& payload, std::function<void(bool)> completion);

    std::vector<std::shared_ptr<CloudDataItem>> dataItems_;
};

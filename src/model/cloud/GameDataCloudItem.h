#pragma once

#include "model/cloud/CloudDataItem.h"

// The player's record in the cloud backup: crystals bought so far, the alchemy recipe flags, the
// purchase-ladder flags and the state snapshot.
class GameDataCloudItem : public CloudDataItem {
public:
    bool write(Json& dictionary) const override;
    // Downloadable monsters the snapshot names are fetched first; the record is changed only once
    // all of them are on the device, and it is saved at once: the restore succeeds only when the
    // restored record is kept on the device, so the server copy is never the only one lost.
    bool read(const Json& dictionary, const std::function<void(bool)>& handler) override;
    bool canRead(const Json& dictionary) const override;
    std::string cloudClassName() const override { return "GameDataCloudItem"; }

private:
    // Applies the dictionary and saves the record; answers whether the save succeeded.
    static bool apply(const Json& dictionary);
};

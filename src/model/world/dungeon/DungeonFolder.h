#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DungeonItem;

// Where a dungeon's configuration file and data archive live: a folder named by the dungeon id
// inside the data folder, so two dungeons whose files share a name never overwrite each other.
class DungeonFolder {
public:
    // The file named after the URL's last path component in that dungeon's folder; nothing when
    // the URL gives no plain file name (see DungeonItem::getLocalFileName).
    static std::optional<std::string> filePath(int32_t dungeonId, const std::string& url);
    // Moves the dungeons' files of the former flat layout into their folders. A name that several
    // of the dungeons use cannot be told apart: it stays where it is, and the dungeons fetch their own.
    static void moveFlatFiles(const std::vector<std::shared_ptr<DungeonItem>>& dungeons);
};

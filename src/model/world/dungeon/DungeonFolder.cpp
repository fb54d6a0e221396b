/*
 * Builds each dungeon's file paths by putting the dungeon id as a folder between the data folder
 * and the file name, and moves files from the older flat layout into those folders.
 */
#include "model/world/dungeon/DungeonFolder.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "BaseFunction/DocumentService.h"
#include "model/world/dungeon/DungeonItem.h"
#include "platform/foundation/Log.h"

namespace fs = std::filesystem;

std::optional<std::string> DungeonFolder::filePath(int32_t dungeonId, const std::string& url)
{
    const auto flat = DungeonItem::getLocalFileName(url);
    if (!flat)
        return std::nullopt;
    const fs::path file(*flat);
    // Example: "<data>/x.zip" for dungeon 7 becomes "<data>/7/x.zip".
    return (file.parent_path() / std::to_string(dungeonId) / file.filename()).string();
}

void DungeonFolder::moveFlatFiles(const std::vector<std::shared_ptr<DungeonItem>>& dungeons)
{
    // The first pass records which dungeons claim each flat file.
    std::map<std::string, std::set<int32_t>> owners;
    for (const auto& dungeon : dungeons)
        if (dungeon)
            for (const auto* url : {&dungeon->dungeonUrl, &dungeon->dataUrl})
                if (const auto flat = DungeonItem::getLocalFileName(*url))
                    owners[*flat].insert(dungeon->dungeonId);
    for (const auto& dungeon : dungeons) {
        if (!dungeon)
            continue;
        for (const auto* url : {&dungeon->dungeonUrl, &dungeon->dataUrl}) {
            const auto flat = DungeonItem::getLocalFileName(*url);
            const auto target = filePath(dungeon->dungeonId, *url);
            std::error_code error;
            // A file moves only when it is a regular file, exactly one dungeon claims it and
            // nothing is at the target yet, so an existing per-dungeon copy is never overwritten.
            if (!flat || !target || owners[*flat].size() != 1 || !fs::is_regular_file(*flat, error)
                || fs::exists(*target, error))
                continue;
            DocumentService::createDirectory(fs::path(*target).parent_path().string());
            fs::rename(*flat, *target, error);
            if (error)
                platform::Log::warn("dungeon file not moved: " + error.message());
        }
    }
}

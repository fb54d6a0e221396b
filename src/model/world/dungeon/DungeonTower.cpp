/*
 * Turns a dungeon configuration file into a DungeonTower. The file's text is read, decrypted first
 * when `encrypted` is set, and parsed through a property table that maps the keys "towers",
 * "monsters" and "vsmonsters" onto the three lists.
 */
#include "model/world/dungeon/DungeonTower.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "platform/foundation/Files.h"

VORLITH_PROPERTIES(DungeonTower)
{
    table.add("towers", &DungeonTower::towers);
    table.add("monsters", &DungeonTower::monsters);
    table.add("vsmonsters", &DungeonTower::vsmonsters);
}

// Only the first tower is used; an empty list gives null.
std::shared_ptr<GameTower> DungeonTower::getGameTower() const { return towers.empty() ? nullptr : towers.front(); }

std::shared_ptr<DungeonTower> DungeonTower::readFile(const std::string& path, bool encrypted)
{
    auto text = platform::Files::read(path);
    if (!text || text->empty())
        return nullptr;
    if (encrypted) {
        // Decryption can come back empty, so its result is checked before parsing.
        text = AppDataHelper::getDecryptString(*text);
        if (!text || text->empty())
            return nullptr;
    }
    return genLocalObjectFromString<DungeonTower>(*text);
}

/*
 * Registers a dungeon's properties and derives its local file paths, its parsed configuration and
 * its localized texts. getLocalFileName keeps only the last URL component and places it in the
 * data folder; the per-dungeon paths come from DungeonFolder. Texts are looked up in the language
 * JSON under the given prefix joined with the current language code.
 */
#include "model/world/dungeon/DungeonItem.h"

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/world/dungeon/DungeonFolder.h"
#include "model/world/dungeon/DungeonTower.h"
#include "platform/foundation/LocalizedStrings.h"

VORLITH_PROPERTIES(DungeonItem)
{
    table.add("dungeonId", &DungeonItem::dungeonId);
    table.add("isTimeLimit", &DungeonItem::isTimeLimit);
    table.add("dungeontName", &DungeonItem::dungeontName);
    table.add("dungeonUrl", &DungeonItem::dungeonUrl);
    table.add("dataUrl", &DungeonItem::dataUrl);
    table.add("reqVersion", &DungeonItem::reqVersion);
    table.add("reqLv", &DungeonItem::reqLv);
    table.add("language", &DungeonItem::language);
    table.add("isOpen", &DungeonItem::isOpen);
    table.add("monsterId", &DungeonItem::monsterId);
    table.add("reqTowerId", &DungeonItem::reqTowerId);
    table.add("isEncrypt", &DungeonItem::isEncrypt);
    table.add("isLoaded", &DungeonItem::isLoaded);
    table.add("isDataLoaded", &DungeonItem::isDataLoaded);
    table.add("configProcess", &DungeonItem::configProcess);
    table.add("dataProcess", &DungeonItem::dataProcess);
    table.add("cdState", &DungeonItem::cdState);
    table.add("isSelected", &DungeonItem::isSelected);
}

std::optional<std::string> DungeonItem::getLocalFileName(const std::string& url)
{
    const size_t slash = url.find_last_of('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // The URL comes from the server: its name may only ever point at a file inside the data folder.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos
        || name.find('\0') != std::string::npos)
        return std::nullopt;
    const auto documents = ServiceManager::getDocumentService();
    // With no data folder there is nowhere to place the file, so no name is returned.
    if (!documents || documents->getDbPath().empty())
        return std::nullopt;
    return documents->getDbPath() + "/" + name;
}

std::optional<std::string> DungeonItem::getConfigFileName() const { return DungeonFolder::filePath(dungeonId, dungeonUrl); }

std::optional<std::string> DungeonItem::getDataFileName() const { return DungeonFolder::filePath(dungeonId, dataUrl); }

std::shared_ptr<DungeonTower> DungeonItem::getDungeonTower() const
{
    const auto path = getConfigFileName();
    // Any nonzero isEncrypt means the file is read as encrypted.
    return path ? DungeonTower::readFile(*path, isEncrypt != 0) : nullptr;
}

std::optional<std::string> DungeonItem::languageText(const std::string& prefix) const
{
    if (language.empty())
        return std::nullopt;
    // The parse does not throw: malformed text yields a discarded value, which is not an object,
    // so bad JSON gives nothing.
    const Json texts = Json::parse(language, nullptr, false);
    if (!texts.is_object())
        return std::nullopt;
    // Example: the prefix "DungeonName_" with language "en" looks up the key "DungeonName_en".
    const auto found = texts.find(prefix + platform::LocalizedStrings::shared().language());
    if (found == texts.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::string> DungeonItem::getDungeonName() const { return languageText("DungeonName_"); }

std::optional<std::string> DungeonItem::getDungeonDesc() const { return languageText("DungeonDesc_"); }

// True only when both files are present; a missing or failed file makes it false.
bool DungeonItem::checkDungeonLoaded() const { return isLoaded == filePresent && isDataLoaded == filePresent; }

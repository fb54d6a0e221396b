#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/GameBase.h"

class DungeonTower;

// One dungeon as the game server lists it, with the local state of its two files (the
// configuration file and the data archive) and its download progress. Saved inside GameDungeon.
class DungeonItem : public GameBase {
    VORLITH_CLASS(DungeonItem, GameBase)

    // File states of `isLoaded` and `isDataLoaded`.
    static constexpr int32_t fileNone = 0;
    static constexpr int32_t filePresent = 1;
    static constexpr int32_t fileFailed = 2;

    int32_t dungeonId = 0;
    int32_t isTimeLimit = 0;
    std::string dungeontName;
    std::string dungeonUrl;
    std::string dataUrl;
    std::string reqVersion;
    int32_t reqLv = 0;
    std::string language;  // JSON object text: "DungeonName_<lan>" and "DungeonDesc_<lan>"
    bool isOpen = false;
    int32_t monsterId = 0;
    int32_t reqTowerId = 0;
    int32_t isEncrypt = 0;
    int32_t isLoaded = 0;
    int32_t isDataLoaded = 0;
    double configProcess = 0;  // 0 to 0.1
    double dataProcess = 0;    // 0 to 0.9
    int32_t cdState = 0;
    bool isSelected = false;

    // The file in the data folder named after the URL's last path component; nothing for an empty
    // URL or one whose last component is not a plain file name.
    static std::optional<std::string> getLocalFileName(const std::string& url);
    std::optional<std::string> getConfigFileName() const;
    std::optional<std::string> getDataFileName() const;

    // The configuration file's content; nothing when the file is missing, empty, does not decrypt
    // or is no JSON object.
    std::shared_ptr<DungeonTower> getDungeonTower() const;
    std::optional<std::string> getDungeonName() const;
    std::optional<std::string> getDungeonDesc() const;
    bool checkDungeonLoaded() const;

private:
    std::optional<std::string> languageText(const std::string& prefix) const;
};

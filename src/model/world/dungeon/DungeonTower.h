#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "model/world/dungeon/VsItem.h"

// The content of one dungeon configuration file: the dungeon's tower (the first of `towers`), the
// monsters it adds to the game and the monsters it offers for its battles. Never saved.
class DungeonTower : public GameBase {
    VORLITH_CLASS(DungeonTower, GameBase)

    std::vector<std::shared_ptr<GameTower>> towers;
    std::vector<std::shared_ptr<GameMonster>> monsters;
    std::vector<std::shared_ptr<VsItem>> vsmonsters;

    std::shared_ptr<GameTower> getGameTower() const;

    // Reads a configuration file: plain JSON text, or when `encrypted` the AES text of it under
    // the static-data password. Nothing when the file is missing or empty or its text is unusable.
    static std::shared_ptr<DungeonTower> readFile(const std::string& path, bool encrypted);
};

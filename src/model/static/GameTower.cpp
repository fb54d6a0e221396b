/*
 * Registers a tower's fields under their data names and answers questions about its floors.
 * checkOverFloor measures progress in the tower's own mode: saved normal or nightmare progress
 * from GameData, or the running dungeon or endless tower. For saving, an endless tower drops its
 * floor objects through checkKeyAddToDic. It keeps them only as the parallel fMonsters and
 * fMonsterLevels arrays, so saveEndlessFloor has to run before an endless tower is written out.
 */
#include "model/static/GameTower.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"

#include <algorithm>


VORLITH_PROPERTIES(GameTower)
{
    table.add("towerId", &GameTower::towerId);
    table.add("towerType", &GameTower::towerType);
    table.add("floorNum", &GameTower::floorNum);
    table.add("towerStr", &GameTower::towerStr);
    table.add("rewExp", &GameTower::rewExp);
    table.add("rewToken", &GameTower::rewToken);
    table.add("rewPotion", &GameTower::rewPotion);
    table.add("rewCoin", &GameTower::rewCoin);
    table.add("rewRecipe", &GameTower::rewRecipe);
    table.add("reqTower", &GameTower::reqTower);
    table.add("towerBottomOffset", &GameTower::towerBottomOffset);
    table.add("towerLeftOffset", &GameTower::towerLeftOffset);
    table.add("towerGotOffset", &GameTower::towerGotOffset);
    table.add("towerTopOffset", &GameTower::towerTopOffset);
    table.add("towerBossOffset", &GameTower::towerBossOffset);
    table.add("towerImageIndex", &GameTower::towerImageIndex);
    table.add("floors", &GameTower::floors);
    table.add("fMonsters", &GameTower::fMonsters);
    table.add("fMonsterLevels", &GameTower::fMonsterLevels);
}

std::string GameTower::getLocalNameKey() const
{
    return "GameTower" + std::to_string(towerId);
}

std::string GameTower::getTowerName() const
{
    return getLocalString(getLocalNameKey());
}

int32_t GameTower::getNewMonsterCount() const
{
    // Null floors are skipped, and only floors flagged isNew are counted.
    return static_cast<int32_t>(
        std::count_if(floors.begin(), floors.end(), [](const auto& floor) { return floor && floor->isNew; }));
}

bool GameTower::checkKeyAddToDic(const std::string& name) const
{
    // Every other tower type writes all of its keys.
    return !(isEndlessTower() && name == "floors");
}

void GameTower::saveEndlessFloor()
{
    std::vector<int32_t> monsters;
    std::vector<int32_t> levels;
    for (const auto& floor : floors) {
        // Null floors are left out of both arrays together, so the two stay the same length. They
        // can then be shorter than floors.
        if (!floor)
            continue;
        monsters.push_back(floor->monsterId);
        levels.push_back(floor->monsterLevel);
    }
    fMonsters = std::move(monsters);
    fMonsterLevels = std::move(levels);
}

namespace {
// The floor is reached when the progress stands on its tower at or above it, or on a later tower.
bool reached(int32_t progressTowerId, int32_t progressFloorId, const GameFloor& floor)
{
    // Example with progress at tower 3, floor 5: floor (3, 4) is reached, (3, 6) is not, and any
    // floor of tower 2 is reached.
    if (progressTowerId == floor.towerId) return progressFloorId >= floor.floorId;
    return progressTowerId > floor.towerId;
}
}  // namespace

bool GameTower::checkOverFloor(const GameFloor& floor) const
{
    switch (towerType) {
    case 0: {
        auto gameData = GameData::shareInstance();
        return reached(gameData->getTowerId(), gameData->getFloorId(), floor);
    }
    case 3: {
        auto gameData = GameData::shareInstance();
        return reached(gameData->getNightmareTowerId(), gameData->getNightmareFloorId(), floor);
    }
    case 1: {
        auto dungeon = GameDungeon::shareInstance();
        auto tower = dungeon->getGameTower();
        // With no dungeon tower loaded, no floor counts as reached.
        return tower && reached(tower->towerId, dungeon->floorId, floor);
    }
    case 2: {
        auto endless = GameEndless::shareInstance();
        // With no endless tower generated, no floor counts as reached.
        return endless->endlessTower && reached(endless->endlessTower->towerId, endless->floorId, floor);
    }
    default: return false;
    }
}

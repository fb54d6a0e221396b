// Floor and tower progress: the frontier of the normal and the nightmare climb, moved one floor on
// after a win, and the tests that lock and unlock floors, towers and the endless tower.
#include "model/player/GameDataExtend.h"

#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/static/GameFloor.h"
#include "model/player/GameData.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace {
// Matches towerType 3 (nightmare); that type reads and moves the nightmare frontier instead of the
// normal one.
constexpr int32_t nightmareType = 3;
// Used by checkPassNightmare as the last tower of the normal climb.
constexpr int32_t lastNormalTower = 7;

// The won-tower marker is kept in the player's existArray, so it is saved with the player and
// outlives the frontier.
std::string passMarker(int32_t towerId) { return "user_pass_tower_" + std::to_string(towerId); }

// 1-based position of the floor object among the tower's floors; 0 when it is not one of them.
size_t positionOf(const GameTower& tower, const std::shared_ptr<GameFloor>& floor)
{
    auto found = std::find(tower.floors.begin(), tower.floors.end(), floor);
    return found == tower.floors.end() ? 0 : size_t(found - tower.floors.begin()) + 1;
}
}  // namespace

// Moves the frontier of the current tower type one floor on. Inside a tower, the next floor is
// floors[position] because position is 1-based; for example at the 3rd of 10 floors it moves to
// the 4th. On the last floor, or on a floor not in the tower, the tower is marked won, the tower
// notification is posted, and the frontier moves to the first floor of towerId + 1. If no such
// tower exists, the frontier stays put.
void GameDataExtend::passFloor()
{
    auto gameData = GameData::shareInstance();
    auto info = GameInfo::shareInstance();
    int32_t type = gameData->towerType;
    bool nightmare = type == nightmareType;
    int32_t towerId = nightmare ? gameData->getNightmareTowerId() : gameData->getTowerId();
    int32_t floorId = nightmare ? gameData->getNightmareFloorId() : gameData->getFloorId();
    auto tower = info->getGameTower(towerId, type);
    auto floor = info->getGameFloor(floorId, type);
    std::shared_ptr<GameFloor> next;
    size_t position = tower && floor ? positionOf(*tower, floor) : 0;
    if (position >= 1 && position < tower->floors.size()) {
        next = tower->floors[position];
    } else {
        gameData->addExistString(passMarker(tower ? tower->towerId : towerId));
        auto& center = platform::NotificationCenter::defaultCenter();
        center.post("NotifyPassTowerChanaged", gameData,
                    Json{{"propertyName", "tower"}, {"propertyValue", gameData->getTowerId()}});
        auto nextTower = info->getGameTower(towerId + 1, type);
        if (nextTower && !nextTower->floors.empty())
            next = nextTower->floors.front();
    }
    // The frontier only moves when a next floor was found; the floor notification is posted either
    // way.
    if (next && nightmare) {
        gameData->setNightmareTowerId(next->towerId);
        gameData->setNightmareFloorId(next->floorId);
    } else if (next) {
        gameData->setTowerId(next->towerId);
        gameData->setFloorId(next->floorId);
    }
    platform::NotificationCenter::defaultCenter().post(
        "NotifyPassFloorChanaged", gameData, Json{{"propertyName", "floorId"}, {"propertyValue", gameData->getFloorId()}});
}

// Numbers are 1-based within the tower, and an out-of-range number or unknown tower answers false.
// A floor counts as passed when the normal frontier's floor id is above its id.
bool GameDataExtend::checkPassFloor(int32_t towerId, int32_t floorNumber) const
{
    auto tower = GameInfo::shareInstance()->getGameTower(towerId);
    if (!tower || floorNumber < 1 || floorNumber > int32_t(tower->floors.size()))
        return false;
    const auto& floor = tower->floors[size_t(floorNumber - 1)];
    if (GameData::shareInstance()->getFloorId() > floor->floorId)
        return true;
    // The frontier stays on the last floor of the last tower once it is won: the marker tells.
    return floorNumber == int32_t(tower->floors.size()) && checkPassTower(floor->towerId);
}

// Finds the floor's tower and position; a floor that is unknown or not listed in its tower answers
// false.
bool GameDataExtend::checkPassFloor(int32_t floorId) const
{
    auto info = GameInfo::shareInstance();
    auto floor = info->getGameFloor(floorId);
    auto tower = floor ? info->getGameTower(floor->towerId) : nullptr;
    size_t position = tower ? positionOf(*tower, floor) : 0;
    return position >= 1 && checkPassFloor(tower->towerId, int32_t(position));
}

bool GameDataExtend::checkPassTower(int32_t towerId) const
{
    return GameData::shareInstance()->checkExistString(passMarker(towerId));
}

// True only for the final floor of a tower that has no tower after it.
bool GameDataExtend::checkLastFloor(int32_t floorId) const
{
    auto info = GameInfo::shareInstance();
    auto floor = info->getGameFloor(floorId);
    if (!floor || info->getGameTower(floor->towerId + 1))
        return false;
    auto tower = info->getGameTower(floor->towerId);
    return tower && !tower->floors.empty() && tower->floors.back()->floorId == floorId;
}

// Opens when the normal frontier has gone past the tower, or when the asked tower is the last
// normal tower and it has been won. The nightmare frontier beyond 237 in that tower or later also
// opens it. Even when open, the nightmare frontier must have reached the tower; for example normal
// tower 5, asked tower 3, nightmare tower 3 gives true.
bool GameDataExtend::checkPassNightmare(int32_t towerId) const
{
    auto gameData = GameData::shareInstance();
    int32_t normalTower = gameData->getTowerId();
    bool open = normalTower > towerId ||
                (towerId == lastNormalTower && normalTower == lastNormalTower && checkPassTower(lastNormalTower));
    if (gameData->getNightmareTowerId() >= lastNormalTower && gameData->getNightmareFloorId() > 237)
        open = true;
    return open && gameData->getNightmareTowerId() >= towerId;
}

bool GameDataExtend::checkEndless() const
{
    // The analytics wrapper's endless lock (isEndlessLock) is always off.
    return GameData::shareInstance()->getTowerId() >= 4;
}

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class GameFloor;
class GameMonster;
class GameTower;
class SlotInfo;

// The endless tower's generator: floors kept more than 30 ahead of the climb, in blocks of 10
// whose monsters are drawn by rarity from the player's tower boxes, with fixed monsters on the
// special floors, an occasional treasure monster and strength growing with the floor number.
class EndlessData {
public:
    static constexpr int32_t endlessTowerId = 100000;
    static constexpr int32_t endlessTowerType = 2;
    static constexpr int32_t firstFloorId = 100001;
    static constexpr int32_t treasureMonsterId = 5001;

    static std::shared_ptr<GameTower> createEndlessTower();
    static void genEndlessFloors(GameTower& tower, int32_t floorId);
    static void checkAndRegenEndlessFloors(GameTower& tower, int32_t floorId);
    static void initEndlessFloorsFromArray(GameTower& tower, int32_t floorId);
    // Appends one block; answers the number of floors appended.
    static int32_t genSubTower(int32_t subIndex, int32_t fromFloorId, GameTower& tower);
    static std::vector<std::shared_ptr<GameMonster>> genMonsters(int32_t rarity, int32_t count, int32_t offset);

    static int32_t getCountByRarity(int32_t rarity, int32_t subIndex);
    // The fixed monster of a special floor, nothing for other floors.
    static std::shared_ptr<GameMonster> checkSpecalFloor(int32_t floorId);
    static bool isMustGotCard(int32_t floorId);
    static bool checkBoss(int32_t monsterId);

    static std::shared_ptr<GameFloor> genFloorByMonster(int32_t floorId, const GameMonster& monster, bool isTM);
    static void genFloorAttack(GameFloor& floor, const GameMonster& monster);
    static void uploadRand(int32_t floorId, int32_t maxCombo, const std::vector<std::shared_ptr<SlotInfo>>& slots);
    // Treasure-monster floors are made by genFloorByMonster; this offered maker adds none of its own.
    static void createTMFloor() {}

private:
    static bool isTowerBoxMonster(int32_t monsterId, int32_t rarity, bool isMix);
    static std::vector<std::shared_ptr<GameMonster>> towerMonsters(int32_t rarity);
};

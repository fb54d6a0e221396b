#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"

class GameFloor;

// A tower: its floors in climbing order (the last is the boss), its rewards and drawing offsets.
class GameTower : public GameBase {
    VORLITH_CLASS(GameTower, GameBase)
    int32_t towerId = 0;
    int32_t towerType = 0;  // 0 normal, 1 dungeon, 2 endless, 3 nightmare
    int32_t floorNum = 0;
    std::string towerStr;
    int32_t rewExp = 0;
    int32_t rewToken = 0;
    int32_t rewPotion = 0;
    int32_t rewCoin = 0;
    int32_t rewRecipe = 0;
    int32_t reqTower = 0;
    int32_t towerBottomOffset = 0;
    int32_t towerLeftOffset = 0;
    int32_t towerGotOffset = 0;
    int32_t towerTopOffset = 0;
    int32_t towerBossOffset = 0;
    int32_t towerImageIndex = 0;  // 0: the tower id is the picture index
    std::vector<std::shared_ptr<GameFloor>> floors;
    std::vector<int32_t> fMonsters;       // the endless tower's floors in short form:
    std::vector<int32_t> fMonsterLevels;  // monster and level index of each floor

    std::string getLocalNameKey() const;
    std::string getTowerName() const;
    int32_t getNewMonsterCount() const;
    bool checkNormalTower() const { return towerType == 0; }
    bool isEndlessTower() const { return towerType == 2; }
    int32_t getImageIndex() const { return towerImageIndex != 0 ? towerImageIndex : towerId; }
    // Whether the player has reached the floor in this tower's mode: the normal or nightmare
    // progress, the dungeon run or the endless run (NO while that tower is not loaded).
    bool checkOverFloor(const GameFloor& floor) const;

    // An endless tower is saved without its floors, in the short form only.
    bool checkKeyAddToDic(const std::string& name) const override;
    void saveEndlessFloor();
};

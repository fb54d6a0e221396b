#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/GameBase.h"
#include "model/static/FloorReward.h"

// One floor of a tower: the enemy monster fought there, its strength and its drops.
// The enemy's own monster keys (`monsterId`, `monsterLevel`, ...) follow the floor keys; they are
// the keys of an owned monster, so a floor can serve as a battle unit.
class GameFloor : public GameBase {
    VORLITH_CLASS(GameFloor, GameBase)
    int32_t floorId = 0;
    int32_t towerId = 0;
    int32_t floorIndex = 0;
    bool isNew = false;  // the floor's monster counts as a new monster of its tower
    bool isTM = false;   // a treasure monster that may run away
    int32_t floorAttack = 0;
    int32_t floorHp = 0;
    int32_t floorExp = 0;
    std::vector<std::shared_ptr<FloorReward>> rewards;
    std::vector<std::shared_ptr<GameFloor>> subFloors;
    bool isSubFloor = false;
    float floorAppearRate = 0;
    float floorAppearIndex = 0;
    bool isAppear = false;
    int32_t scrollItem = 0;
    float scrollRate = 0;
    float keyRate = 0;
    int32_t minDust = 0;
    int32_t maxDust = 0;
    int32_t minSoul = 0;
    int32_t maxSoul = 0;

    int32_t monsterId = 0;
    int32_t monsterLevel = 0;
    int32_t monsterState = 0;
    int32_t vsIndex = 0;
    int32_t battleAttack = 0;
    int32_t battleHp = 0;
    int32_t currentHp = 0;
    int32_t grade = 0;
};

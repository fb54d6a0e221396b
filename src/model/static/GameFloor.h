#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <string>

#include "model/monster/MonsterItem.h"
#include "model/static/FloorReward.h"

// One floor of a tower: the enemy monster fought there, its strength and its drops.
// A floor is itself the enemy battle unit: the monster keys are those of an owned monster.
class GameFloor : public MonsterItem {
    VORLITH_CLASS(GameFloor, MonsterItem)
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


    // The battle unit of the floor.
    void addHp(int32_t amount) override;
    void initSkillArray(bool isFloor) override;
    using MonsterItem::initSkillArray;
    float getBaseMiss() const override;
    float getBaseCrtical() const override;
    float getBaseReturnRate() const override;
    void initBattle();
    void genHpAndAttack();
    bool isBoss(int32_t towerType) const;
    // Whether the next floor may be fought at once from the result of this one: never after a boss
    // floor, nor (outside nightmare towers) after floors 1 and 2.
    bool checkCanNext() const;
    std::shared_ptr<GameFloor> checkSwitchSubFloor();
    static float getEndRate(int32_t round);
    bool checkTMRound(int32_t roundCount) const;
    static std::string getTMTitle(int32_t round, bool isEnd);
};

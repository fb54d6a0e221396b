#include "model/static/GameFloor.h"

VORLITH_PROPERTIES(GameFloor)
{
    table.add("floorId", &GameFloor::floorId);
    table.add("towerId", &GameFloor::towerId);
    table.add("floorIndex", &GameFloor::floorIndex);
    table.add("isNew", &GameFloor::isNew);
    table.add("isTM", &GameFloor::isTM);
    table.add("floorAttack", &GameFloor::floorAttack);
    table.add("floorHp", &GameFloor::floorHp);
    table.add("floorExp", &GameFloor::floorExp);
    table.add("rewards", &GameFloor::rewards);
    table.add("subFloors", &GameFloor::subFloors);
    table.add("isSubFloor", &GameFloor::isSubFloor);
    table.add("floorAppearRate", &GameFloor::floorAppearRate);
    table.add("floorAppearIndex", &GameFloor::floorAppearIndex);
    table.add("isAppear", &GameFloor::isAppear);
    table.add("scrollItem", &GameFloor::scrollItem);
    table.add("scrollRate", &GameFloor::scrollRate);
    table.add("keyRate", &GameFloor::keyRate);
    table.add("minDust", &GameFloor::minDust);
    table.add("maxDust", &GameFloor::maxDust);
    table.add("minSoul", &GameFloor::minSoul);
    table.add("maxSoul", &GameFloor::maxSoul);
    table.add("monsterId", &GameFloor::monsterId);
    table.add("monsterLevel", &GameFloor::monsterLevel);
    table.add("monsterState", &GameFloor::monsterState);
    table.add("vsIndex", &GameFloor::vsIndex);
    table.add("battleAttack", &GameFloor::battleAttack);
    table.add("battleHp", &GameFloor::battleHp);
    table.add("currentHp", &GameFloor::currentHp);
    table.add("grade", &GameFloor::grade);
}

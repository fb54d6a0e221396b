/*
 * Defines standOn, which writes the tower and floor ids onto the shared player.
 */
#include "TowerScreenTest.h"

#include "model/player/GameData.h"

void TowerScreenTest::standOn(int towerId, int floorId)
{
    auto gameData = GameData::shareInstance();
    gameData->setTowerId(towerId);
    gameData->setFloorId(floorId);
}

#pragma once

#include "screens/tower/TowerController.h"

// Screen 14: the tower of a downloaded dungeon during a run. Only the run's current floor can be
// fought; the tower button becomes the exit that leaves the dungeon.
class DungeonTowerController : public TowerController {
public:
    void initTowerData() override;
    int getFloorId() override;
    void initUI() override;
    void buttonTowerClick(platform::View* sender) override;
    void viewDidAppear(bool animated) override;
    void viewWillAppear(bool animated) override;
    void onFloorSelected(FloorView* view, const std::shared_ptr<GameFloor>& floor, int floorType) override;
};

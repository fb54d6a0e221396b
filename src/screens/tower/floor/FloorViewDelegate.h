#pragma once

#include <memory>

class FloorView;
class GameFloor;

// Told when the player taps a reachable floor.
class FloorViewDelegate {
public:
    virtual ~FloorViewDelegate() = default;
    virtual void onFloorSelected(FloorView* view, const std::shared_ptr<GameFloor>& floor, int floorType) = 0;
};

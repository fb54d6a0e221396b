#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>

class CommonBaseController;
class GameFloor;
class PopViewBase;

// What the world screens open that other screens build: each owner registers its maker in its own
// source file (a static registration that outlives the tests' resets). An empty maker opens nothing.
class TowerSeams {
public:
    // The pre-battle versus popup of a floor (vsType 1 tower, 2 dungeon, 3 endless), not yet shown.
    using VsViewMaker = std::function<std::shared_ptr<PopViewBase>(platform::Rect frame, std::shared_ptr<GameFloor> floor,
                                                                   int floorType, std::shared_ptr<CommonBaseController> superView,
                                                                   int vsType)>;
    static VsViewMaker& vsView();
};

#pragma once

#include "platform/ui/ViewController.h"

#include <any>
#include <memory>
#include <vector>

class ControllerBase;

// Screen numbers: code asks ViewManager for a number, never for a class.
enum ViewType {
    ViewTypeLab = 2,
    ViewTypeCollect = 3,
    ViewTypeTower = 4,
    ViewTypeMall = 5,
    ViewTypeTask = 6,
    ViewTypeWeb = 7,
    ViewTypeCall = 8,
    ViewTypeBattle = 9,
    ViewTypeMix = 10,
    ViewTypeLabAfterCall = 11,
    ViewTypeMain = 12,
    ViewTypeDungeonList = 13,
    ViewTypeDungeonTower = 14,
    ViewTypeDungeonVs = 15,
    ViewTypeEndlessTower = 16,
};

// Creates screens by number and finds an existing one on a navigation stack.
class IViewFactory {
public:
    virtual ~IViewFactory() = default;
    // A new controller for the number (an empty object selects the plain initialiser), or nullptr.
    virtual std::shared_ptr<ControllerBase> CreateViewWithObject(int viewType, const std::any& object) = 0;
    // The lowest controller of the stack that is of the number's class, or nullptr.
    virtual std::shared_ptr<ControllerBase> GetExistController(
        const std::vector<std::shared_ptr<platform::ViewController>>& controllers, int viewType) = 0;
};

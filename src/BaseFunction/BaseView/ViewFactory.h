#pragma once

#include "BaseFunction/BaseView/ControllerClass.h"
#include "BaseFunction/BaseView/IViewFactory.h"

// The table of screen numbers. Screen classes register themselves under their numbers; a number
// whose screen is not registered shows a placeholder screen with its number and name.
class ViewFactory : public IViewFactory {
public:
    // Replaces the class of a number (the screens register theirs when the program starts).
    static void registerClass(int viewType, ControllerClass controllerClass);
    // Every screen number of the table, in ascending order.
    static std::vector<int> registeredTypes();

    std::shared_ptr<ControllerBase> CreateViewWithObject(int viewType, const std::any& object) override;
    // The class by which an existing screen of the number is recognised; nullptr for the recipe
    // list (always pushed anew) and for numbers outside the table.
    const ControllerClass* getClass(int viewType) const;
    std::shared_ptr<ControllerBase> GetExistController(const std::vector<std::shared_ptr<platform::ViewController>>& controllers,
                                                       int viewType) override;
};

// A screen registers its class under its number in its own source file:
//     SCREEN_CLASS_REGISTER(ViewTypeLab, LabController);
// Screens built from an object call ViewFactory::registerClass with their own ControllerClass.
#define SCREEN_CLASS_REGISTER(viewType, Class)                                                             \
    [[maybe_unused]] static const bool screenClassRegistered_##viewType##_##Class =                                     \
        (ViewFactory::registerClass(viewType, ControllerClass::of<Class>(#Class)), true)

/*
 * Builds screen controllers by number from a table that starts with a placeholder class for each
 * known screen, which registrations may replace. CreateViewWithObject uses the object-taking
 * builder when an object is given and the plain one otherwise, and stamps the number on the
 * result. GetExistController looks for a screen of the number's class on a given stack through
 * getClass, which leaves out ViewTypeMix so that screen is never reused.
 */
#include "BaseFunction/BaseView/ViewFactory.h"

#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/PlaceholderController.h"
#include "platform/foundation/Json.h"

#include <map>

namespace {

// The web screen takes [URL, title]; anything shorter creates nothing.
bool isWebPageObject(const std::any& object)
{
    // The pointer form of any_cast gives nullptr when the any holds something other than Json, so
    // a wrong type answers false instead of throwing.
    auto* page = std::any_cast<Json>(&object);
    return page && page->is_array() && page->size() >= 2 && (*page)[0].is_string() && (*page)[1].is_string();
}

ControllerClass placeholder(int viewType, std::vector<std::string> kinds)
{
    auto controllerClass = PlaceholderController::classFor(viewType, std::move(kinds));
    // The plain builder is copied out first, so the lambdas below can still call it after the web
    // class's own create is cleared.
    auto create = controllerClass.create;
    if (viewType == ViewTypeWeb) {
        // Clearing create means a web screen shown without an object builds nothing; only [string,
        // string] objects build one.
        controllerClass.create = {};
        controllerClass.createWithObject = [create](const std::any& object) {
            return isWebPageObject(object) ? create() : nullptr;
        };
    } else if (viewType == ViewTypeCall || viewType == ViewTypeBattle) {
        // Call and battle screens accept any object and ignore it, building the same screen as
        // without one.
        controllerClass.createWithObject = [create](const std::any&) { return create(); };
    }
    return controllerClass;
}

std::map<int, ControllerClass>& controllerClasses()
{
    // A function-local static is built on first use, so SCREEN_CLASS_REGISTER calls from other
    // files' static initialisers find the table whatever order the files initialise in.
    static std::map<int, ControllerClass> classes = [] {
        std::map<int, ControllerClass> table;
        const std::vector<std::pair<int, std::vector<std::string>>> screens = {
            {ViewTypeLab, {"LabController"}},
            {ViewTypeCollect, {"CollectController"}},
            {ViewTypeTower, {"TowerController"}},
            {ViewTypeMall, {"MallController"}},
            {ViewTypeTask, {"TaskController"}},
            {ViewTypeWeb, {"WebController"}},
            {ViewTypeCall, {"CallController"}},
            {ViewTypeBattle, {"BattleController"}},
            {ViewTypeMix, {"MixController"}},
            {ViewTypeLabAfterCall, {"LabController"}},
            {ViewTypeMain, {"MainController"}},
            {ViewTypeDungeonList, {"DungeonListController"}},
            {ViewTypeDungeonTower, {"DungeonTowerController", "TowerController"}},
            {ViewTypeDungeonVs, {"DungeonVsController"}},
            {ViewTypeEndlessTower, {"EndlessTowerController", "TowerController"}},
        };
        // The list has no repeated number, so each emplace inserts a new entry.
        for (auto& [viewType, kinds] : screens) table.emplace(viewType, placeholder(viewType, kinds));
        return table;
    }();
    return classes;
}

const ControllerClass* classOf(int viewType)
{
    auto it = controllerClasses().find(viewType);
    // The returned pointer stays valid after later registrations, since std::map insertion moves
    // no existing element.
    return it == controllerClasses().end() ? nullptr : &it->second;
}

}  // namespace

void ViewFactory::registerClass(int viewType, ControllerClass controllerClass)
{
    // operator[] adds a new number or overwrites the placeholder already stored under it.
    controllerClasses()[viewType] = std::move(controllerClass);
}

std::vector<int> ViewFactory::registeredTypes()
{
    std::vector<int> types;
    // std::map iterates its keys in ascending order, which gives the promised order.
    for (auto& [viewType, controllerClass] : controllerClasses()) types.push_back(viewType);
    return types;
}

std::shared_ptr<ControllerBase> ViewFactory::CreateViewWithObject(int viewType, const std::any& object)
{
    auto* controllerClass = classOf(viewType);
    if (!controllerClass) return nullptr;
    std::shared_ptr<ControllerBase> controller;
    // An object selects only createWithObject and no object selects only create, so a class
    // lacking the matching builder yields nullptr, e.g. ViewTypeWeb with no object.
    if (object.has_value()) {
        if (controllerClass->createWithObject) controller = controllerClass->createWithObject(object);
    } else if (controllerClass->create) {
        controller = controllerClass->create();
    }
    // getLastView reads this number back from the top screen.
    if (controller) controller->CurrentViewType = viewType;
    return controller;
}

const ControllerClass* ViewFactory::getClass(int viewType) const
{
    // With nullptr here GetExistController never finds a ViewTypeMix screen, so showViewInternal
    // always pushes a new one.
    return viewType == ViewTypeMix ? nullptr : classOf(viewType);
}

std::shared_ptr<ControllerBase> ViewFactory::GetExistController(
    const std::vector<std::shared_ptr<platform::ViewController>>& controllers, int viewType)
{
    auto* controllerClass = getClass(viewType);
    if (!controllerClass) return nullptr;
    // The first match in the stack's order wins; a match that is not a ControllerBase gives
    // nullptr from the cast.
    for (auto& controller : controllers)
        if (controller && controllerClass->isKindOf(*controller))
            return std::dynamic_pointer_cast<ControllerBase>(controller);
    return nullptr;
}

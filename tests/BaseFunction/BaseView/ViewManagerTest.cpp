/*
 * Checks how ViewManager keeps its stack of screens. Showing a screen type either pushes a new
 * controller or pops back to a matching one already on the stack: the mix type is always pushed
 * anew, tower types match only one way, and requests that build nothing leave the stack as it was.
 * Every test starts from UiFrameworkTest, so the factory is already set and the stack holds a
 * blank root that is not a ControllerBase. stackTypes turns the stack into a list of
 * CurrentViewType numbers, so each expectation reads as a plain sequence. Other tests cover
 * animated pops, the bars, reset with popups, modal presentation, showing by root and the
 * factory's placeholders.
 */
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/PlaceholderController.h"
#include "BaseFunction/BaseView/PopViewBase.h"
#include "UiFrameworkTest.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Screen.h"

#include <string>
#include <vector>

namespace {
// Collects the CurrentViewType of each ControllerBase on the stack, bottom first, and skips
// controllers of other classes such as the blank root; a stack of root, lab and call gives {2, 8}.
std::vector<int> stackTypes(const platform::NavigationController& navigation)
{
    std::vector<int> types;
    for (auto& controller : navigation.viewControllers())
        if (auto* screen = dynamic_cast<ControllerBase*>(controller.get())) types.push_back(screen->CurrentViewType);
    return types;
}
}  // namespace

// Adds nothing to UiFrameworkTest; it only gives these tests their own suite name.
class ViewManagerTest : public UiFrameworkTest {};

TEST_F(ViewManagerTest, ShowPushesANewScreenAboveTheBlankRoot)
{
    // While only the blank root is on the stack, the last view reads 0.
    EXPECT_EQ(manager->getLastView(), 0);
    manager->showView(ViewTypeLab, false);
    ASSERT_EQ(navigation().viewControllers().size(), 2u);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
    auto lab = manager->getLastController();
    EXPECT_TRUE(manager->checkControllerShowed(lab.get()));
    // The root is on the stack but does not count as a shown controller.
    EXPECT_FALSE(manager->checkControllerShowed(navigation().viewControllers().front().get()));
    // The pushed screen's view is a direct subview of the navigation controller's view.
    EXPECT_EQ(lab->view()->superview(), &host());
}

TEST_F(ViewManagerTest, ShowReturnsToTheLowestScreenOfTheSameClass)
{
    manager->showView(ViewTypeLab, false);
    auto lab = manager->getLastController();
    manager->showView(ViewTypeCall, false);
    manager->showView(ViewTypeCollect, false);
    // Lab, call and collect, pushed in that order, read 2, 8, 3 from bottom to top.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 8, 3}));

    // The lab after summoning is the same class: the lab created as 2 is returned to and keeps its number.
    manager->showView(ViewTypeLabAfterCall, false);
    // The lab-after-call request pops call (8) and collect (3) and lands on the existing lab
    // instead of pushing a new one.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2}));
    EXPECT_EQ(manager->getLastController(), lab);
    // Released once their save attempts have run.
    EXPECT_FALSE(loggedContains("type:8 view controller dealloc."));
    // Advancing 1000 ms lets the pending work finish, after which both popped controllers log
    // their dealloc.
    advance(1000);
    EXPECT_TRUE(loggedContains("type:8 view controller dealloc."));
    EXPECT_TRUE(loggedContains("type:3 view controller dealloc."));
}

TEST_F(ViewManagerTest, RecipeListIsAlwaysPushedAnew)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeMix, false);
    auto first = manager->getLastController();
    manager->showView(ViewTypeMix, false);
    // Each mix request adds another type-10 controller rather than returning to the one below it,
    // so the stack ends 2, 10, 10 and the top is a new object.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 10, 10}));
    EXPECT_NE(manager->getLastController(), first);
}

TEST_F(ViewManagerTest, TowerLookupFindsTheTowerKindsButNotTheOtherWayRound)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeEndlessTower, false);
    manager->showView(ViewTypeMall, false);
    manager->showView(ViewTypeTower, false);
    // The tower request finds the endless tower (16) below the mall, so it pops the mall and
    // pushes nothing.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 16}));

    manager->showView(ViewTypeDungeonTower, false);
    // A dungeon tower request does not match the endless tower, so 14 is pushed above it.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 16, 14}));
    manager->showView(ViewTypeEndlessTower, false);
    // An endless tower request matches the 16 itself, so the 14 above it is popped.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 16}));
}

TEST_F(ViewManagerTest, AnExistingBattleIsReturnedToAndTheNewSlotsIgnored)
{
    manager->showView(ViewTypeLab, false);
    manager->showViewWithObject(ViewTypeBattle, false, std::any(Json::array({1, 2})));
    auto battle = manager->getLastController();
    manager->showView(ViewTypeMall, false);
    manager->showViewWithObject(ViewTypeBattle, false, std::any(Json::array({3})));
    // The second battle request pops the mall and returns to the battle made first; its slot array
    // {3} does not replace that controller, because the same object is returned.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 9}));
    EXPECT_EQ(manager->getLastController(), battle);
}

TEST_F(ViewManagerTest, NumbersThatCreateNothingLeaveTheCurrentScreen)
{
    manager->showView(ViewTypeLab, false);
    struct Case { int viewType; std::any object; };
    // In every case nothing is built. Types 1 and 17 are numbers with no screen. The web type
    // gives nothing with no object, an empty array or a one-entry array, and the mall gives
    // nothing with an int object.
    const std::vector<Case> cases = {
        {1, {}}, {17, {}}, {ViewTypeWeb, {}}, {ViewTypeWeb, std::any(Json::array())},
        {ViewTypeWeb, std::any(Json::array({"http://example.org"}))}, {ViewTypeMall, std::any(5)},
    };
    for (auto& c : cases) {
        manager->showViewWithObject(c.viewType, false, c.object);
        // Streaming viewType names the failing case in the test output.
        EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2})) << c.viewType;
    }
    manager->showViewWithObject(ViewTypeWeb, false, std::any(Json::array({"http://example.org", "Help"})));
    EXPECT_EQ(manager->getLastView(), ViewTypeWeb);
    // Popping out to a type that is not on the stack leaves the web screen on top.
    manager->popOutToView(ViewTypeMall, false);
    EXPECT_EQ(manager->getLastView(), ViewTypeWeb);
}

TEST_F(ViewManagerTest, AnimatedPopKeepsTheTargetScreensViewAttached)
{
    manager->showView(ViewTypeLab, false);
    auto lab = manager->getLastController();
    manager->showView(ViewTypeMall, false);
    auto mall = manager->getLastController();
    // The pop is animated, so the app clock runs past the transition before the checks. Afterwards
    // the lab's view is back in the host and in a window, and the mall's view is detached.
    manager->popOutToView(ViewTypeLab, true);
    app->advance(1000);
    EXPECT_EQ(manager->getLastController(), lab);
    EXPECT_EQ(lab->view()->superview(), &host());
    EXPECT_EQ(mall->view()->superview(), nullptr);
    EXPECT_TRUE(lab->view()->window() != nullptr);
}

TEST_F(ViewManagerTest, BarsAreShownBySomeScreensAndHiddenAtOnce)
{
    manager->showView(ViewTypeLab, false);
    // Showing the lab shows both bars.
    EXPECT_FALSE(manager->gameTopView()->isHidden());
    EXPECT_FALSE(manager->bottomBarView()->isHidden());
    // This call hides both bars with no time advanced; the top bar stays a subview of the host and
    // is only hidden.
    manager->ShowTopAndBottom(false, false, true);
    EXPECT_TRUE(manager->gameTopView()->isHidden());
    EXPECT_TRUE(manager->bottomBarView()->isHidden());
    EXPECT_EQ(manager->gameTopView()->superview(), &host());
}

TEST_F(ViewManagerTest, ResetDropsScreensAndPopupsAndShowsTheLab)
{
    manager->showView(ViewTypeTower, false);
    manager->showView(ViewTypeMall, false);
    PopViewBase::create<PopViewBase>()->showViewAnimal(false);
    PopViewBase::create<PopViewBase>()->showViewAnimal(false);
    // Reset brings the stack down to a single lab, even though neither pushed screen was a lab,
    // and removes both popups from the host.
    manager->resetViewManager();
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2}));
    // After the reset, no subview of the host may be a PopViewBase.
    for (auto& subview : host().subviews()) EXPECT_EQ(dynamic_cast<PopViewBase*>(subview.get()), nullptr);
}

TEST_F(ViewManagerTest, ModalScreenIsMarkedModal)
{
    manager->showView(ViewTypeLab, false);
    // The modal mall is presented by the navigation controller instead of being pushed, and it
    // carries the isModalView flag.
    manager->showModalView(ViewTypeMall, false);
    auto* presented = dynamic_cast<ControllerBase*>(navigation().presentedViewController());
    ASSERT_NE(presented, nullptr);
    EXPECT_TRUE(presented->isModalView);
    EXPECT_EQ(presented->CurrentViewType, ViewTypeMall);
    // Type 1 builds nothing, so the presented mall stays.
    manager->showModalView(1, false);
    EXPECT_EQ(navigation().presentedViewController(), presented);
}

TEST_F(ViewManagerTest, EveryScreenNumberBuildsAPlaceholderShowingNumberAndName)
{
    // Each number the factory builds is listed with the name its placeholder reports; both 2 and
    // 11 give the lab.
    const std::vector<std::pair<int, std::string>> screens = {
        {2, "LabController"}, {3, "CollectController"}, {4, "TowerController"}, {5, "MallController"},
        {6, "TaskController"}, {8, "CallController"}, {9, "BattleController"}, {10, "MixController"},
        {11, "LabController"}, {12, "MainController"}, {13, "DungeonListController"},
        {14, "DungeonTowerController"}, {15, "DungeonVsController"}, {16, "EndlessTowerController"},
    };
    ViewFactory factory;
    // The list runs at two phone sizes, because each placeholder's view must take the bounds of
    // the current screen.
    for (auto size : {platform::Size{320, 480}, platform::Size{320, 568}}) {
        platform::Screen::setSize(size);
        for (auto& [viewType, name] : screens) {
            auto controller = std::dynamic_pointer_cast<PlaceholderController>(factory.CreateViewWithObject(viewType, {}));
            ASSERT_NE(controller, nullptr) << viewType;
            EXPECT_EQ(controller->CurrentViewType, viewType);
            EXPECT_EQ(controller->screenName(), name);
            EXPECT_EQ(controller->view()->frame(), platform::Screen::bounds());
            ASSERT_NE(controller->labInfo, nullptr);
            // The label reads the number, a space and the name, for example "14
            // DungeonTowerController".
            EXPECT_EQ(controller->labInfo->text(), std::to_string(viewType) + " " + name);
            // Of these numbers, getClass returns null only for the mix type.
            EXPECT_EQ(factory.getClass(viewType) == nullptr, viewType == ViewTypeMix) << viewType;
        }
    }
}

TEST_F(ViewManagerTest, ShowByRootLeavesOnlyTheExistingScreenAboveTheRoot)
{
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeCall, false);
    auto call = manager->getLastController();
    manager->showView(ViewTypeCollect, false);
    manager->showViewByRoot(ViewTypeTower, false);
    // With no tower on the stack, showViewByRoot changes nothing.
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{2, 8, 3})) << "no tower on the stack: nothing changes";
    // With call on the stack, only call is kept above the root: the lab below it and the collect
    // above it are both dropped.
    manager->showViewByRoot(ViewTypeCall, false);
    EXPECT_EQ(stackTypes(navigation()), (std::vector<int>{8}));
    EXPECT_EQ(manager->getLastController(), call);
    EXPECT_EQ(call->view()->superview(), &host());
}

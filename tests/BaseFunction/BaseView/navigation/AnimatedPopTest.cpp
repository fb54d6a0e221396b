/*
 * Checks the animated pop back to a screen already on the navigation stack. A TransitionView cube
 * is put on the host just above the target screen and turns the screen being left, then goes away,
 * and the popped controller must be released afterwards. cubeOnHost looks for that cube among the
 * host's direct subviews and returns null when there is none.
 */
#include "BaseFunction/BaseView/transition/TransitionView.h"
#include "../UiFrameworkTest.h"

class AnimatedPopTest : public UiFrameworkTest {
protected:
    TransitionView* cubeOnHost()
    {
        for (auto& subview : host().subviews())
            if (auto* cube = dynamic_cast<TransitionView*>(subview.get())) return cube;
        return nullptr;
    }
};

TEST_F(AnimatedPopTest, TheCubeTurnsOverTheTargetScreenWhichStaysInPlace)
{
    manager->showView(ViewTypeLab, false);
    auto lab = manager->getLastController();
    manager->showView(ViewTypeCall, false);
    manager->showView(ViewTypeMall, false);
    // Held weakly so that the test itself does not keep the popped mall screen alive.
    std::weak_ptr<platform::ViewController> mall = manager->getLastController();

    // Lab, Call and Mall are stacked; showing Lab animated pops back past the two screens above
    // it.
    manager->showView(ViewTypeLab, true);
    EXPECT_EQ(manager->getLastController(), lab);
    auto* cube = cubeOnHost();
    ASSERT_NE(cube, nullptr);
    auto& subviews = host().subviews();
    auto index = [&](const platform::View* view) {
        return std::find_if(subviews.begin(), subviews.end(), [&](auto& s) { return s.get() == view; }) - subviews.begin();
    };
    // Right above the lab's own view, below the bars.
    EXPECT_EQ(index(cube), index(lab->view().get()) + 1);
    EXPECT_LT(index(cube), index(manager->bottomBarView().get()));
    // The cube's mySubView is the mall's view, not the lab's.
    EXPECT_EQ(cube->mySubView(), mall.lock()->view());

    app->advance(250);
    EXPECT_TRUE(cube->isTransitioning());
    EXPECT_EQ(lab->view()->superview(), &host());
    app->advance(250);
    // After 500 ms in all, the cube has left the host and the lab view has stayed in place.
    EXPECT_EQ(cubeOnHost(), nullptr);
    EXPECT_EQ(lab->view()->superview(), &host());
    // Released once its deferred save attempt has run as well.
    app->advance(600);
    EXPECT_TRUE(mall.expired());
}

TEST_F(AnimatedPopTest, ReturningToTheScreenOnTopTurnsNothing)
{
    manager->showView(ViewTypeLab, false);
    // Lab is already on top, so the animated request makes no cube.
    manager->showView(ViewTypeLab, true);
    EXPECT_EQ(cubeOnHost(), nullptr);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
}

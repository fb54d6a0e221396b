/*
 * Exercises TransitionView, a view that swaps its current subview for another through a timed turn
 * and reports start, finish and cancel to a delegate. Each test builds a HeadlessApp, puts a
 * full-screen TransitionView with a Recorder delegate in its window, drives time with advance, and
 * then checks the recorded event names, the rotating layer and the rendered pixels. TearDown
 * resets the app before the base TearDown runs.
 */
#include "BaseFunction/BaseView/transition/TransitionView.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <string>
#include <vector>

namespace {
// Records each delegate callback as text. The start entry becomes "start?" if the view does not
// yet report isTransitioning when the callback arrives, so comparing against "start" also checks
// that order.
class Recorder : public TransitionViewDelegate {
public:
    void TransitionViewDidStart(TransitionView* view) override { events.push_back(view->isTransitioning() ? "start" : "start?"); }
    void TransitionViewDidFinish(TransitionView*) override { events.push_back("finish"); }
    void TransitionViewDidCancel(TransitionView*) override { events.push_back("cancel"); }
    std::vector<std::string> events;
};

// Builds a 320 by 568 view in one color, the same size as the view under test, so a rendered pixel
// tells which screen is showing.
std::shared_ptr<platform::View> screenOf(platform::Color color)
{
    auto view = platform::View::make(platform::Rect(0, 0, 320, 568));
    view->setBackgroundColor(color);
    return view;
}

class TransitionViewTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // The app is created before the view is added to its window, because app() dereferences
        // owned.
        owned = std::make_unique<HeadlessApp>();
        cube = platform::View::make<TransitionView>(platform::Rect(0, 0, 320, 568));
        recorder = std::make_shared<Recorder>();
        cube->setDelegate(recorder);
        app().window().addSubview(cube);
    }
    std::unique_ptr<HeadlessApp> owned;
    void TearDown() override
    {
        owned.reset();
        BrinholdTest::TearDown();
    }
    HeadlessApp& app() { return *owned; }
    std::shared_ptr<TransitionView> cube;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(TransitionViewTest, WithoutACurrentSubviewTheNewViewIsSimplyAdded)
{
    auto first = screenOf(platform::Color::white());
    cube->replaceSubviewInCube(first, 1, 0.5f);
    EXPECT_EQ(cube->mySubView(), first);
    EXPECT_EQ(first->superview(), cube.get());
    EXPECT_EQ(cube->rotatingLayer(), nullptr);
    // A null replacement leaves the current subview in place and, like the first plain add,
    // produces no delegate events.
    cube->replaceSubviewInCube(nullptr, 1, 0.5f);
    EXPECT_EQ(cube->mySubView(), first);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(TransitionViewTest, ATurnRunsToItsEndOnTheClockAndShowsTheOldFaceAgain)
{
    // Runs the same turn for both direction values. Each round clears the events and removes the
    // old screen at the end, so the next round starts from an empty cube.
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        recorder->events.clear();
        auto before = screenOf(platform::Color{1, 0, 0, 1});
        auto after = screenOf(platform::Color{0, 0, 1, 1});
        // The new screen starts inside another parent, so the test can see replaceSubviewInCube
        // detach it while the turn runs.
        auto holder = platform::View::make();
        holder->addSubview(after);
        cube->addSubview(before);

        cube->replaceSubviewInCube(after, direction, 0.5f);
        EXPECT_EQ(after->superview(), nullptr);
        ASSERT_NE(cube->rotatingLayer(), nullptr);
        EXPECT_EQ(cube->rotatingLayer()->faces().size(), 2u);
        // A second request during the turn is ignored.
        cube->replaceSubviewInCube(screenOf(platform::Color::white()), direction, 0.5f);
        // The start callback arrives only after the clock advances, not from within the replace
        // call.
        app().advance(1);
        EXPECT_EQ(recorder->events, std::vector<std::string>{"start"});
        EXPECT_TRUE(cube->isTransitioning());
        EXPECT_FALSE(cube->isUserInteractionEnabled());

        // With a duration of 0.5 the turn ends at 500 ms: it is still running after 499 ms in
        // total and done after the 500th.
        app().advance(498);
        EXPECT_TRUE(cube->isTransitioning());
        app().advance(1);
        EXPECT_EQ(recorder->events, (std::vector<std::string>{"start", "finish"}));
        EXPECT_FALSE(cube->isTransitioning());
        EXPECT_EQ(cube->rotatingLayer(), nullptr);
        EXPECT_TRUE(cube->isUserInteractionEnabled());
        EXPECT_FALSE(before->isHidden());
        // After the turn the old red screen is visible again at the center pixel, and user
        // interaction is back on.
        EXPECT_EQ(app().pixelAt(app().render(), {160, 284}), (platform::Color{1, 0, 0, 1}));
        before->removeFromSuperview();
    }
}

TEST_F(TransitionViewTest, TheNewFaceIsInFrontWhenTheTurnEnds)
{
    cube->addSubview(screenOf(platform::Color{1, 0, 0, 1}));
    cube->replaceSubviewInCube(screenOf(platform::Color{0, 0, 1, 1}), 0, 0.5f);
    // At 498 ms into a 500 ms turn, the corners and the center all show the new blue face.
    app().advance(498);
    // Just before the end the turning layer shows the new face over the whole screen.
    auto frame = app().render();
    for (platform::Point p : {platform::Point{20, 20}, platform::Point{160, 284}, platform::Point{300, 540}})
        EXPECT_EQ(app().pixelAt(frame, p), (platform::Color{0, 0, 1, 1}));
}

TEST_F(TransitionViewTest, CancellingATurnTellsTheDelegate)
{
    cube->addSubview(screenOf(platform::Color::white()));
    cube->replaceSubviewInCube(screenOf(platform::Color::black()), 1, 0.5f);
    // Cancels 100 ms into the turn. runUntilIdle lets the cancel callback be delivered before the
    // events are checked.
    app().advance(100);
    cube->cancelTransition();
    app().runUntilIdle();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start", "cancel"}));
    EXPECT_FALSE(cube->isTransitioning());
    EXPECT_EQ(cube->rotatingLayer(), nullptr);
}

}  // namespace

/*
 * Tests TutorialView, an overlay that steps through a group of TutorialOption steps, each a
 * rectangle with a delay in milliseconds. enterTutorial places the overlay and makes it current.
 * Once a step's delay has passed in whole seconds, the overlay shows an arrow next to the
 * rectangle and lets touches through there only. NotifyToturialNext and gotoStep move between
 * steps, and going past the last step removes the overlay. The app clock drives every delay.
 */
#include "TowerScreenTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/tower/quests/AchievementPopup.h"
#include "screens/tower/quests/TutorialView.h"

class TutorialViewTest : public TowerScreenTest {
protected:
    // Builds one step from a rectangle and a delay in milliseconds.
    static std::shared_ptr<TutorialOption> step(double x, double y, double w, double h, int64_t delay)
    {
        auto option = std::make_shared<TutorialOption>(TutorialOption::Rect{x, y, w, h});
        option->setDelay(delay);
        return option;
    }
    // enterTutorial places the overlay itself, so a non-empty group leaves it on screen without
    // the test adding it.
    std::shared_ptr<TutorialView> start(const TutorialOption::Group& group)
    {
        auto overlay = TutorialView::init();
        overlay->enterTutorial(group);
        return overlay;
    }
    void next() { platform::NotificationCenter::defaultCenter().post("NotifyToturialNext"); }
    // A button over the screens, below any overlay started later, counting its taps.
    std::shared_ptr<platform::Button> buttonAt(platform::Rect frame, int& taps)
    {
        auto button = std::make_shared<platform::Button>(frame);
        // taps is captured by reference, so the caller's counter must outlive the button.
        button->addTarget(platform::ControlEvent::TouchUpInside, [&taps](platform::Control&) { ++taps; });
        host().addSubview(button);
        return button;
    }
};

TEST_F(TutorialViewTest, TheArrowWaitsWholeSecondsAndOnlyThenLetsTouchesThrough)
{
    auto overlay = start({step(100, 100, 50, 40, 2200)});
    EXPECT_EQ(TutorialView::currentTutorialView(), overlay);
    EXPECT_TRUE(overlay->arrow()->isHidden());
    // Before the delay has run out, the overlay claims every point, including the step's own
    // rectangle.
    EXPECT_TRUE(overlay->pointInside({120, 120}));
    app->advance(1999);
    EXPECT_FALSE(overlay->isEffected());
    // The 2200 ms delay counts as 2 whole seconds, so the overlay takes effect at 2000 ms, not
    // 1999 or 2200. After that, the step's rectangle is let through while other points stay
    // blocked.
    app->advance(1);
    EXPECT_TRUE(overlay->isEffected());
    EXPECT_FALSE(overlay->arrow()->isHidden());
    EXPECT_FALSE(overlay->pointInside({120, 120}));
    EXPECT_TRUE(overlay->pointInside({10, 10}));
}

TEST_F(TutorialViewTest, ShortDelaysShowTheArrowOnTheNextTurn)
{
    // Delays under a second count as zero whole seconds, so each one takes effect on the next
    // turn, advance(0), rather than straight away.
    for (int64_t delay : {100, 500, 999}) {
        SCOPED_TRACE(delay);
        auto overlay = start({step(100, 100, 50, 40, delay)});
        EXPECT_FALSE(overlay->isEffected());
        app->advance(0);
        EXPECT_TRUE(overlay->isEffected());
        overlay->removeFromSuperview();
    }
}

TEST_F(TutorialViewTest, TheArrowPointsUpFromBelowOrDownFromAbove)
{
    auto overlay = start({step(100, 100, 60, 40, 100), step(100, 480, 60, 40, 100)});
    app->advance(0);
    const float arrowHeight = overlay->arrow()->bounds().height();
    // The first step spans y 100 to 140, so the arrow hangs below it at y 140. It is centred on x
    // 100 + 60 / 2 = 130.
    EXPECT_FLOAT_EQ(overlay->arrow()->frame().x(), 130 - overlay->arrow()->bounds().width() / 2);
    EXPECT_FLOAT_EQ(overlay->arrow()->frame().y(), 140);
    next();
    app->advance(0);
    // The second step sits low at y 480, so the arrow ends at its top edge. It is flipped by
    // scale(1, -1) to point down.
    EXPECT_FLOAT_EQ(overlay->arrow()->frame().y(), 480 - arrowHeight);
    EXPECT_EQ(overlay->arrow()->transform(), platform::AffineTransform::scale(1, -1));
}

TEST_F(TutorialViewTest, TouchesReachOnlyTheControlUnderTheStep)
{
    int inside = 0;
    int outside = 0;
    auto taught = buttonAt({100, 100, 50, 40}, inside);
    auto other = buttonAt({200, 300, 50, 40}, outside);
    auto overlay = start({step(100, 100, 50, 40, 100)});
    // A tap before the step takes effect is blocked. After it, only the taught button gets taps,
    // and the other button gets none.
    tapView(*taught);
    EXPECT_EQ(inside, 0);
    app->advance(0);
    tapView(*taught);
    tapView(*other);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    // Hiding the arrow keeps the way through open.
    platform::NotificationCenter::defaultCenter().post("NotifyHideToturialArrow");
    EXPECT_TRUE(overlay->arrow()->isHidden());
    tapView(*taught);
    EXPECT_EQ(inside, 2);
}

TEST_F(TutorialViewTest, TheLastStepRemovesTheOverlay)
{
    int taps = 0;
    auto button = buttonAt({200, 300, 50, 40}, taps);
    auto overlay = start({step(100, 100, 50, 40, 100), step(10, 10, 50, 40, 100)});
    // The first next moves the overlay to index 1. The second passes the last step and removes the
    // overlay, so taps reach the button below again.
    next();
    EXPECT_EQ(overlay->tutorialIndex(), 1);
    next();
    EXPECT_EQ(overlay->superview(), nullptr);
    tapView(*button);
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialViewTest, JumpsWithinTheGroupOrToItsEnd)
{
    auto overlay = start({step(1, 1, 5, 5, 100), step(2, 2, 5, 5, 100), step(3, 3, 5, 5, 100)});
    // With three steps, -1 and 4 are ignored and the index stays 0. Step 2 is taken, while step 3,
    // one past the end, finishes and removes the overlay.
    overlay->gotoStep(-1);
    overlay->gotoStep(4);
    EXPECT_EQ(overlay->tutorialIndex(), 0);
    overlay->gotoStep(2);
    EXPECT_EQ(overlay->tutorialIndex(), 2);
    EXPECT_NE(overlay->superview(), nullptr);
    overlay->gotoStep(3);
    EXPECT_EQ(overlay->superview(), nullptr);
}

TEST_F(TutorialViewTest, AnEmptyGroupLeavesNoOverlay)
{
    auto overlay = start({});
    // An empty group neither places the overlay nor leaves it current.
    EXPECT_EQ(overlay->superview(), nullptr);
    EXPECT_EQ(TutorialView::currentTutorialView(), nullptr);
}

TEST_F(TutorialViewTest, ABannerAboveHidesTheOverlayFromJumps)
{
    auto overlay = start({step(1, 1, 5, 5, 100), step(2, 2, 5, 5, 100)});
    // A banner lying above the overlay makes currentTutorialView return nullptr, even though the
    // overlay is still on screen.
    auto banner = AchievementPopup::init();
    host().addSubview(banner);
    EXPECT_EQ(TutorialView::currentTutorialView(), nullptr);
}

TEST_F(TutorialViewTest, ReturningFromTheBackgroundRestartsTheBobbing)
{
    auto overlay = start({step(100, 100, 50, 40, 100)});
    app->advance(0);
    // The arrow's animations are stripped first, so the bobbing seen afterwards can only come from
    // the restart notification.
    overlay->arrow()->removeAllAnimations();
    platform::NotificationCenter::defaultCenter().post("NSNotification_RestartApplication");
    EXPECT_TRUE(overlay->arrow()->isAnimating());
}

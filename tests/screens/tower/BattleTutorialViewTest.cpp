/*
 * Checks the tutorial tip, which darkens the screen except over a given rectangle and points a
 * bobbing arrow at it with a line of text. Each test opens a tip through the tip helper with the
 * same hint, then reads the tip's arrow, its dimming shape and its label.
 */
#include "TowerScreenTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShapeView.h"
#include "screens/tower/quests/BattleTutorialView.h"

class BattleTutorialViewTest : public TowerScreenTest {
protected:
    std::shared_ptr<BattleTutorialView> tip(platform::Rect rect) { return BattleTutorialView::showTip(rect, "A first hint"); }
};

TEST_F(BattleTutorialViewTest, TheScreenDarkensAroundTheRectangleAndTheArrowPointsAtIt)
{
    struct Case {
        platform::Rect rect;
        bool pointDown;
    };
    // A rectangle low on the screen gets a downward-pointing arrow above it; one near the top gets
    // an arrow below it.
    for (const auto& c : {Case{{8, 429, 305, 36}, true}, Case{{18, 52, 31, 30}, false}}) {
        auto view = tip(c.rect);
        const auto arrow = view->arrow();
        ASSERT_TRUE(arrow);
        const float arrowHeight = arrow->bounds().height();
        EXPECT_EQ(view->isPointDown(), c.pointDown);
        // The arrow is centred on the rectangle, so with arrow width w the first case puts it at 8
        // + (305 - w) / 2.
        EXPECT_FLOAT_EQ(arrow->frame().x(), c.rect.x() + (c.rect.width() - arrow->bounds().width()) / 2);
        // Pointing down, the arrow sits its own height above the rectangle and is flipped by a -1
        // vertical scale; otherwise it hangs from the rectangle's bottom edge unflipped.
        EXPECT_FLOAT_EQ(arrow->frame().y(), c.pointDown ? c.rect.y() - arrowHeight : c.rect.maxY());
        EXPECT_EQ(arrow->transform(), c.pointDown ? platform::AffineTransform::scale(1, -1) : platform::AffineTransform::identity());
        EXPECT_TRUE(arrow->isAnimating());
        // The dimming leaves a hole over the rectangle's centre but covers the point {2, 2}.
        EXPECT_FALSE(view->dimming()->containsPoint(c.rect.center()));
        EXPECT_TRUE(view->dimming()->containsPoint({2, 2}));
        EXPECT_EQ(view->textLabel()->text(), "A first hint");
        // The tip is removed so that the next case starts with a single tip.
        view->removeFromSuperview();
    }
}

TEST_F(BattleTutorialViewTest, AnEmptyRectangleDarkensEverythingWithoutAnArrow)
{
    // An empty rectangle gives no arrow, and the dimming covers the middle of the screen.
    auto view = tip({});
    EXPECT_FALSE(view->arrow());
    EXPECT_TRUE(view->dimming()->containsPoint({160, 284}));
}

TEST_F(BattleTutorialViewTest, ATapOnTheRectangleClosesTheTipWithoutPressingTheControl)
{
    int taps = 0;
    auto button = std::make_shared<platform::Button>(platform::Rect{18, 52, 31, 30});
    button->addTarget(platform::ControlEvent::TouchUpInside, [&taps](platform::Control&) { ++taps; });
    host().addSubview(button);
    auto view = tip(button->frame());
    app->advance(300);
    // The first tap on the control only closes the tip; the control's action runs only on the
    // second tap.
    tapView(*button);
    app->advance(300);
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_EQ(taps, 0);
    tapView(*button);
    EXPECT_EQ(taps, 1);
}

TEST_F(BattleTutorialViewTest, ReturningFromTheBackgroundRestartsTheBobbing)
{
    auto view = tip({18, 52, 31, 30});
    // With the arrow's animations removed, the restart notification is expected to start them
    // again from the identity transform.
    view->arrow()->removeAllAnimations();
    platform::NotificationCenter::defaultCenter().post("NSNotification_RestartApplication");
    EXPECT_TRUE(view->arrow()->isAnimating());
    EXPECT_EQ(view->arrow()->transform(), platform::AffineTransform::identity());
}

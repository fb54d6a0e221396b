/*
 * Checks the view tree's geometry and touch handling. Frames are checked from centre, bounds,
 * transform and anchor point, along with subview order, tag lookup and point conversion through a
 * rotation. Hit testing goes through scale, clipping, and hidden and non-interactive views. A
 * window delivers touches to the view that began them, or to a parent when the hit view does not
 * handle them.
 */
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"

#include <cmath>

using namespace platform;

class ViewTreeTest : public BrinholdTest {};

TEST_F(ViewTreeTest, FrameFollowsCenterBoundsAndTransform)
{
    auto view = View::make(Rect(10, 20, 100, 50));
    // The centre is the frame's origin plus half its size: 10 + 50, 20 + 25.
    EXPECT_EQ(view->center(), (Point{60, 45}));
    EXPECT_EQ(view->bounds(), Rect(0, 0, 100, 50));
    view->setTransform(AffineTransform::scale(2, 2));
    // Doubling about the centre 60, 45 gives 200 by 100 starting at 60 - 100, 45 - 50.
    EXPECT_EQ(view->frame(), Rect(-40, -5, 200, 100));  // scaled about the centre
    view->setAnchorPoint({0, 0});
    // With anchor 0, 0 the centre marks the top left corner, so the frame starts there.
    EXPECT_EQ(view->frame(), Rect(60, 45, 200, 100));  // now about the top left corner
}

TEST_F(ViewTreeTest, SubviewOrderAndTags)
{
    auto root = View::make(Rect(0, 0, 100, 100));
    auto a = View::make(), b = View::make(), c = View::make();
    a->setTag(1); b->setTag(2); c->setTag(3);
    root->addSubview(a);
    root->addSubview(b);
    // c goes just below b, between a and b.
    root->insertSubviewBelow(c, b.get());
    EXPECT_EQ(root->subviews(), (std::vector<ViewPtr>{a, c, b}));
    // Inserting a view already present moves it rather than adding it twice: a leaves the front of
    // the list and lands after b.
    root->insertSubviewAbove(a, b.get());
    EXPECT_EQ(root->subviews(), (std::vector<ViewPtr>{c, b, a}));
    auto deep = View::make();
    deep->setTag(7);
    c->addSubview(deep);
    // The lookup reaches views below the direct subviews and returns a raw pointer.
    EXPECT_EQ(root->viewWithTag(7), deep.get());
    EXPECT_EQ(root->viewWithTag(99), nullptr);
    deep->removeFromSuperview();
    EXPECT_EQ(root->viewWithTag(7), nullptr);
    EXPECT_EQ(deep->superview(), nullptr);
}

TEST_F(ViewTreeTest, ConvertsPointsThroughTransforms)
{
    auto root = View::make(Rect(0, 0, 320, 480));
    auto box = View::make(Rect(100, 100, 100, 100));
    root->addSubview(box);
    box->setTransform(AffineTransform::rotation(3.14159265f / 2));  // a quarter turn about (150, 150)
    Point p = box->convertPointToView({100, 50}, root.get());       // right edge middle, turned to the bottom
    // Local 100, 50 is 50 right of the 50, 50 centre; a quarter turn carries it 50 below the
    // centre 150, 150 in root.
    EXPECT_NEAR(p.x, 150, 1e-3);
    EXPECT_NEAR(p.y, 200, 1e-3);
    Point back = box->convertPointFromView(p, root.get());
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
}

struct HitCase {
    const char* name;
    Point point;
    int expectedTag;  // 0: the root
};

TEST_F(ViewTreeTest, HitTestingThroughTransformsClippingAndState)
{
    auto root = View::make(Rect(0, 0, 320, 480));
    root->setTag(100);
    // A scaled view: its frame grows to (50,50)-(150,150) although its bounds are 50x50.
    auto scaled = View::make(Rect(75, 75, 50, 50));
    scaled->setTransform(AffineTransform::scale(2, 2));
    scaled->setTag(1);
    root->addSubview(scaled);
    // A clipping view whose child sticks out: outside the parent's bounds the child is not hit.
    auto clip = View::make(Rect(200, 0, 50, 50));
    clip->setClipsToBounds(true);
    clip->setTag(2);
    // It spans 25 to 125 inside a 50-point clip, so only its top left quarter can be hit.
    auto child = View::make(Rect(25, 25, 100, 100));
    child->setTag(3);
    clip->addSubview(child);
    root->addSubview(clip);
    // Hidden and non-interactive views are skipped; the views under them get the touch.
    auto hidden = View::make(Rect(0, 300, 100, 100));
    hidden->setHidden(true);
    hidden->setTag(4);
    auto inert = View::make(Rect(0, 300, 100, 100));
    inert->setUserInteractionEnabled(false);
    inert->setTag(5);
    auto under = View::make(Rect(0, 300, 100, 100));
    under->setTag(6);
    root->addSubview(under);
    root->addSubview(inert);
    // Added last, hidden lies on top, inert under it and under at the bottom of the three.
    root->addSubview(hidden);

    const HitCase cases[] = {
        {"inside the scaled frame, outside the unscaled one", {55, 55}, 1},
        {"beside the scaled frame", {45, 55}, 100},
        {"child inside the clipping parent", {240, 40}, 3},
        {"child outside the clipping parent", {240, 60}, 100},
        {"under hidden and inert views", {50, 350}, 6},
    };
    for (const auto& c : cases) {
        auto hit = root->hitTest(c.point);
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->tag(), c.expectedTag) << c.name;
    }
    // Outside root's 320-point width nothing is hit, not even root.
    EXPECT_EQ(root->hitTest({400, 10}), nullptr);
}

TEST_F(ViewTreeTest, WindowDeliversTouchesToTheHitViewAndItsResponders)
{
    struct Recorder : View {
        using View::View;
        std::vector<std::string> seen;
        void touchesBegan(const TouchSet& t, const Event&) override { seen.push_back("began " + where(t)); }
        void touchesMoved(const TouchSet& t, const Event&) override { seen.push_back("moved " + where(t)); }
        void touchesEnded(const TouchSet& t, const Event&) override { seen.push_back("ended " + where(t)); }
        std::string where(const TouchSet& t) const
        {
            // Locations are in the recorder's own coordinates, with its 10, 10 origin taken off.
            Point p = t.front()->locationInView(this);
            return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        }
    };
    auto window = std::make_shared<Window>();
    auto parent = View::make<Recorder>(Rect(10, 10, 200, 200));
    auto plain = View::make(Rect(50, 50, 20, 20));  // passes its touches up to the parent
    parent->addSubview(plain);
    window->addSubview(parent);
    window->touchDown(0, {65, 65});
    window->touchMove(0, {300, 65});  // still delivered to the view that began the touch
    window->touchUp(0, {300, 65});
    // Window 65, 65 and 300, 65 become 55, 55 and 290, 55 in parent's coordinates; the move
    // outside still comes to parent.
    EXPECT_EQ(parent->seen, (std::vector<std::string>{"began 55,55", "moved 290,55", "ended 290,55"}));
}

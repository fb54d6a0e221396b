/*
 * Tests PopViewSheduler, the shared queue that shows popups one at a time, together with
 * PopViewBase's showing, closing, touch-to-close, backdrop and blur. A popup queued with shedule
 * waits while another popup holds the queue, while one is still on screen, or while the sheduler
 * is suspended. The next popup appears only after the previous one has left the screen. SetUp
 * shows the lab so popups have a navigation view to land on.
 */
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/TopMostPopView.h"
#include "UiFrameworkTest.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <vector>

namespace {
// Counts each onInfoViewClosed call so a test can see how often the delegate was told.
struct ClosedCounter : InfoViewDelegate {
    void onInfoViewClosed() override { ++closed; }
    int closed = 0;
};

// A popup whose content area is a box in the middle; only touches outside it close the popup.
struct BoxedPopView : PopViewBase {
    void initParam() override
    {
        PopViewBase::initParam();
        // Limits closing by touch to touches outside _viewRect; a plain PopViewBase closes on any
        // tap.
        _isTouchOutside = true;
    }
    void setContentArea(platform::Rect area) { _viewRect = area; }
};
}  // namespace

class PopViewShedulerTest : public UiFrameworkTest {
protected:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        sheduler = PopViewSheduler::shareInstance();
        manager->showView(ViewTypeLab, false);
    }
    // True only while the popup is a direct subview of the navigation controller's view.
    bool onScreen(const std::shared_ptr<PopViewBase>& popup) const { return popup->superview() == manager->NavigationController()->view().get(); }
    std::shared_ptr<PopViewBase> queued()
    {
        // shedule puts the popup on the queue instead of showing it directly.
        auto popup = PopViewBase::create<PopViewBase>();
        popup->shedule();
        return popup;
    }
    std::shared_ptr<PopViewSheduler> sheduler;
};

// Only the popup on screen counts toward the hold, so the count stays 1, and the log records the
// scheduled popup's class name.
TEST_F(PopViewShedulerTest, QueuedPopupsAppearOneAtATimeInTheirOrder)
{
    auto first = queued();
    auto second = queued();
    EXPECT_TRUE(onScreen(first));
    EXPECT_FALSE(onScreen(second));
    EXPECT_EQ(sheduler->count(), 1);
    EXPECT_TRUE(loggedContains("Shedule PopViewBase"));

    // The second waits until the first has faded out and left the screen.
    first->closeWithAnimal();
    // The fade-out takes 300 ms: at 200 ms the first popup is still on screen, and at 300 ms it is
    // gone and the second is shown.
    advance(200);
    EXPECT_TRUE(onScreen(first));
    EXPECT_FALSE(onScreen(second));
    advance(100);
    EXPECT_FALSE(onScreen(first));
    EXPECT_TRUE(onScreen(second));
    EXPECT_EQ(sheduler->count(), 1);

    second->closeWithoutAnimal();
    EXPECT_EQ(sheduler->count(), 0);
    EXPECT_EQ(sheduler->waitingCount(), 0u);
}

TEST_F(PopViewShedulerTest, AHoldingScreenKeepsTheQueueWaiting)
{
    sheduler->suspend();
    auto popup = queued();
    EXPECT_FALSE(onScreen(popup));
    sheduler->resume();
    EXPECT_TRUE(onScreen(popup));
}

// A popup on screen keeps the queued one waiting even after its hold is released; closing it lets
// the queued popup appear.
TEST_F(PopViewShedulerTest, APopupThatDoesNotHoldTheQueueStillKeepsTheNextOneWaiting)
{
    // Shown and released at once, the way the settings popup lets go of its hold.
    auto settings = PopViewBase::create<PopViewBase>();
    settings->showView();
    sheduler->resume();
    auto popup = queued();
    EXPECT_FALSE(onScreen(popup));
    settings->closeWithoutAnimal();
    sheduler->suspend();
    EXPECT_TRUE(onScreen(popup));
    popup->closeWithoutAnimal();
    EXPECT_EQ(sheduler->count(), 0);
}

// shedulePop rounds its delay down to whole seconds: 1500 waits 1000 ms and 2999 waits 2000 ms. A
// positive delay under a second waits for the next run-loop pass, and zero or a negative delay
// shows the popup at once.
TEST_F(PopViewShedulerTest, DelayedTriesWaitWholeSeconds)
{
    struct Case { int64_t asked; int64_t waitsMs; };
    for (auto c : {Case{1500, 1000}, Case{2999, 2000}, Case{999, 0}, Case{0, 0}, Case{-5, 0}}) {
        // A popup left on screen that holds nothing keeps the queued one waiting until it is gone.
        auto blocker = PopViewBase::create<PopViewBase>();
        blocker->showViewAnimal(false);
        sheduler->resume();
        auto popup = queued();
        // Removed directly, the blocker leaves the screen without closing, and the queued popup
        // stays waiting until shedulePop runs.
        blocker->BaseView::removeFromSuperview();
        ASSERT_FALSE(onScreen(popup));

        sheduler->shedulePop(c.asked);
        if (c.waitsMs > 0) {
            advance(c.waitsMs - 1);
            EXPECT_FALSE(onScreen(popup)) << c.asked;
            advance(1);
        } else if (c.asked > 0) {
            EXPECT_FALSE(onScreen(popup)) << c.asked;  // the next pass of the run loop
            runUntilIdle();
        }
        EXPECT_TRUE(onScreen(popup)) << c.asked;
        popup->closeWithoutAnimal();
        ASSERT_EQ(sheduler->count(), 0);
    }
}

// The popup goes in just below the TopMostPopView overlay. Its model alpha is 1 at once, while the
// alpha shown on screen fades in over 250 ms.
TEST_F(PopViewShedulerTest, PopupsAreInsertedBelowTheTopMostView)
{
    auto overlay = std::make_shared<TopMostPopView>(platform::Screen::bounds());
    host().addSubview(overlay);
    auto popup = PopViewBase::create<PopViewBase>();
    popup->showView();
    auto& subviews = host().subviews();
    ASSERT_EQ(subviews.size(), 5u);  // screen, bottom bar, top bar, popup, overlay
    EXPECT_EQ(subviews[3], popup);
    EXPECT_EQ(subviews[4], overlay);
    EXPECT_FLOAT_EQ(popup->alpha(), 1);
    EXPECT_LT(popup->presentationAlpha(), 0.5f);
    advance(250);
    EXPECT_FLOAT_EQ(popup->presentationAlpha(), 1);
}

// Only taps outside the content area close the popup. The bottom edge at y 300 (100 + 200) counts
// as inside, and an area with no width never closes.
TEST_F(PopViewShedulerTest, ClosingByTouchFollowsTheContentArea)
{
    struct Case { platform::Rect area; platform::Point tap; bool closes; };
    const std::vector<Case> cases = {
        {{40, 100, 240, 200}, {160, 200}, false},  // inside
        {{40, 100, 240, 200}, {40, 300}, false},   // on the edge
        {{40, 100, 240, 200}, {160, 450}, true},   // below
        {{40, 100, 240, 200}, {10, 200}, true},    // left of it
        {{40, 100, 0, 200}, {10, 450}, false},     // no width: never closes
    };
    for (auto& c : cases) {
        auto popup = PopViewBase::create<BoxedPopView>();
        popup->setContentArea(c.area);
        popup->showViewAnimal(false);
        app->tap(c.tap);
        advance(300);
        EXPECT_EQ(!onScreen(popup), c.closes) << c.tap.x << "," << c.tap.y;
        popup->closeWithoutAnimal();
    }
    auto plain = PopViewBase::create<PopViewBase>();
    plain->showViewAnimal(false);
    app->tap({160, 200});
    advance(300);
    EXPECT_FALSE(onScreen(plain));
    EXPECT_EQ(sheduler->count(), 0);
}

// Showing an on-screen popup again adds no second hold, so held plus popup gives 2. Each close
// tells the delegate, but only the first one releases the hold, which leaves the count at 1.
TEST_F(PopViewShedulerTest, ASecondCloseTellsTheDelegateButLeavesTheCount)
{
    auto delegate = std::make_shared<ClosedCounter>();
    auto held = PopViewBase::create<PopViewBase>();
    held->showViewAnimal(false);
    auto popup = PopViewBase::create<PopViewBase>();
    popup->setDelegate(delegate);
    popup->showViewAnimal(false);
    popup->showViewAnimal(false);  // already on screen: holds once
    EXPECT_EQ(sheduler->count(), 2);
    popup->closeWithoutAnimal();
    popup->closeWithoutAnimal();
    EXPECT_EQ(delegate->closed, 2);
    EXPECT_EQ(sheduler->count(), 1);
}

TEST_F(PopViewShedulerTest, TheBackdropIsTheBlurredScreenOrADarkVeilOnOldSystems)
{
    auto blurred = PopViewBase::create<PopViewBase>();
    auto* backdrop = dynamic_cast<platform::ImageView*>(blurred->viewWithTag(123456));
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->image());
    // The blur spreads past the screen's edges, so the picture is larger than the screen.
    EXPECT_GT(backdrop->image()->size().width, platform::Screen::bounds().size.width);

    platform::Device::current().setSystemVersion(6.1f);
    auto plain = PopViewBase::create<PopViewBase>();
    EXPECT_EQ(plain->viewWithTag(123456), nullptr);
    EXPECT_FLOAT_EQ(plain->backgroundColor().a, 200.0f / 255.0f);
}

// blur(nullptr) answers null. The 40×20-pixel picture at scale 2 has its left 20 columns opaque.
// After the blur, the size and scale are kept, x 10 stays mostly opaque, x 19 and x 21 fall on
// both sides of the softened edge, and x 35 stays nearly clear.
TEST_F(PopViewShedulerTest, BlurKeepsThePictureSizeAndSoftensAHardEdge)
{
    auto popup = PopViewBase::create<PopViewBase>();
    EXPECT_FALSE(popup->blur(nullptr));
    // Left half black, right half clear: the blur spreads the edge but keeps the picture's extent.
    auto picture = std::make_shared<platform::Image>(40, 20, 2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) picture->mutablePixels()[(y * 40 + x) * 4 + 3] = 255;
    auto blurred = popup->blur(picture);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->pixelWidth(), 40);
    EXPECT_EQ(blurred->pixelHeight(), 20);
    EXPECT_EQ(blurred->scale(), 2);
    EXPECT_GT(blurred->colorAt(10, 10).a, 0.85f);
    EXPECT_GT(blurred->colorAt(21, 10).a, 0.1f);
    EXPECT_LT(blurred->colorAt(19, 10).a, 0.9f);
    EXPECT_LT(blurred->colorAt(35, 10).a, 0.05f);
    // maskOnly starts false, and setMaskOnly changes it.
    EXPECT_FALSE(popup->maskOnly());
    popup->setMaskOnly(true);
    EXPECT_TRUE(popup->maskOnly());
}

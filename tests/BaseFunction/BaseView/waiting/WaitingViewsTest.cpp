/*
 * Checks the waiting and loading views: the three-dot WaitingView and its timer, the sliding
 * progress strip, the RollingView picture, the CircleWaitingView ring, the CommonLoadingView
 * placeholder and the TipView toast. Every test runs on HeadlessAppTest, whose clock is moved with
 * advance so timers and animations fire at exact times. Several checks reach members such as _dot1
 * or _progressImage directly and read presentation values to see where an animation stands.
 */
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "BaseFunction/BaseView/waiting/CommonLoadingView.h"
#include "BaseFunction/BaseView/waiting/RollingView.h"
#include "BaseFunction/BaseView/waiting/TipView.h"
#include "BaseFunction/BaseView/waiting/WaitingView.h"
#include "BaseFunction/ServiceManager.h"
#include "model/GameTimer.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "support/ui/HeadlessAppTest.h"

using namespace platform;

namespace {

class WaitingViewsTest : public HeadlessAppTest {
protected:
    // Returns true for each visible dot, in the order dot1, dot2, dot3.
    static std::vector<bool> dots(const WaitingView& view)
    {
        return {!view._dot1->isHidden(), !view._dot2->isHidden(), !view._dot3->isHidden()};
    }
};

TEST_F(WaitingViewsTest, DotsAppearOneAfterAnotherEveryHalfSecond)
{
    auto view = WaitingView::initWithFrame({0, 0, 320, 480});
    app->window().addSubview(view);
    EXPECT_EQ(dots(*view), (std::vector<bool>{true, true, true})) << "all three before the first firing";
    std::vector<std::vector<bool>> seen;
    // Each 500 ms firing steps the dots through none, one, two, three and back to none, so the
    // pattern repeats every four firings.
    for (int i = 0; i < 5; ++i) {
        app->advance(500);
        seen.push_back(dots(*view));
    }
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{{false, false, false},
                                                    {true, false, false},
                                                    {true, true, false},
                                                    {true, true, true},
                                                    {false, false, false}}));
}

TEST_F(WaitingViewsTest, TwoLoadingBoxesAnimateIndependently)
{
    auto first = WaitingView::initWithFrame({0, 0, 320, 240});
    auto second = WaitingView::initWithFrame({0, 240, 320, 240});
    app->window().addSubview(first);
    app->window().addSubview(second);
    // Each WaitingView gets its own timer key starting with "WaitingTimer", so two boxes on screen
    // do not share a timer.
    EXPECT_NE(first->timerKey(), second->timerKey());
    EXPECT_EQ(first->timerKey().rfind("WaitingTimer", 0), 0u);
    // Removing a box from its window removes its timer from GameTimer, while the other box's timer
    // stays registered.
    first->removeFromSuperview();
    EXPECT_FALSE(GameTimer::shareInstance()->checkTimer(first->timerKey()));
    EXPECT_TRUE(GameTimer::shareInstance()->checkTimer(second->timerKey()));
    // After 1000 ms the remaining box has fired twice (none, then one dot). The removed box keeps
    // the all-visible state it had before any firing.
    app->advance(1000);
    EXPECT_EQ(dots(*second), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(dots(*first), (std::vector<bool>{true, true, true})) << "the removed box stops counting";
}

TEST_F(WaitingViewsTest, TipLineShowsOnlyForATextAndLiftsTheFrame)
{
    // With an empty tip the background image sits at y 37. With tip text it moves up 10 to y 27,
    // and the tip label starts at its bottom edge.
    auto plain = WaitingView::initWithFrame({0, 0, 320, 480}, "");
    EXPECT_EQ(plain->backgroundImage->frame().y(), 37);
    auto tipped = WaitingView::initWithFrame({0, 0, 320, 480}, "Downloading the dungeon");
    EXPECT_EQ(tipped->backgroundImage->frame().y(), 27);
    auto* box = tipped->subviews().front().get();
    // The tip label is taken as the fifth subview of the centered box, so adding or reordering box
    // subviews changes this lookup.
    auto* tip = dynamic_cast<Label*>(box->subviews().at(4).get());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "Downloading the dungeon");
    EXPECT_EQ(tip->frame().y(), tipped->backgroundImage->frame().maxY());
    // The box is 155 by 65 and centered in the 320 by 480 frame, for example x = (320 - 155) / 2 =
    // 82.5.
    EXPECT_EQ(box->frame(), Rect((320 - 155) / 2.f, (480 - 65) / 2.f, 155, 65));
}

TEST_F(WaitingViewsTest, ShowingAgainRestartsTheStripFromItsStart)
{
    auto view = WaitingView::initWithFrame({0, 0, 320, 480});
    app->window().addSubview(view);
    auto& strip = *view->_progressImage;
    // The strip's left edge starts at minus half its width. After 2500 ms it is half way to 0,
    // which means a 5000 ms sweep.
    float start = -strip.bounds().width() / 2;
    app->advance(2500);
    EXPECT_NEAR(strip.presentationCenter().x - strip.bounds().width() / 2, start / 2, 1) << "half way after half the sweep";
    view->setHidden(true);
    app->advance(1000);
    // Hiding and then showing again puts the strip straight back at its start position.
    view->setHidden(false);
    EXPECT_NEAR(strip.presentationCenter().x - strip.bounds().width() / 2, start, 0.01);
}

TEST_F(WaitingViewsTest, RollingPictureDriftsOneWidthPerCycle)
{
    // A 200 by 40 pixel picture at scale 2 is 100 by 20 points, which sets the frame size.
    auto picture = Image::fromPixels(200, 40, 2, std::vector<uint8_t>(200 * 40 * 4, 200));
    auto clouds = RollingView::initWithImage(picture, {0, 30}, 25);
    app->window().addSubview(clouds);
    EXPECT_EQ(clouds->frame(), Rect(0, 30, 100, 20));
    auto& trunk = *clouds->trunk();
    auto trunkX = [&] { return trunk.presentationCenter().x - trunk.bounds().width() / 2; };
    // The trunk starts one picture width to the left, at x -100.
    EXPECT_NEAR(trunkX(), -100, 0.01);
    // Half of the 25 second cycle moves it 50 points, from -100 to -50.
    app->advance(12500);
    EXPECT_NEAR(trunkX(), -50, 0.5);
    // 30 seconds in total is 5 seconds into the second cycle, so x is -100 + 5/25 of 100 = -80.
    app->advance(12500 + 5000);
    EXPECT_NEAR(trunkX(), -80, 0.5) << "the next cycle starts over seamlessly";
    clouds->removeFromSuperview();
    EXPECT_FALSE(trunk.isAnimating());
}

TEST_F(WaitingViewsTest, TheRingTurnsOnlyWhileShown)
{
    // The ring picture comes from the ImageService installed here, so the expected ring size is
    // read from the same image.
    ServiceManager::setImageServiceMaker([] { return std::make_shared<ImageService>(); });
    const auto picture = ImageService::load("loading_circle");
    ASSERT_NE(picture, nullptr);
    auto circle = CircleWaitingView::initWithFrame({10, 10, 100, 80});
    app->window().addSubview(circle);
    auto& ring = *circle->ring();
    const Size size = picture->size();
    // The ring keeps the picture's size and is centered in the 100 by 80 frame.
    EXPECT_EQ(ring.frame(), Rect((100 - size.width) / 2, (80 - size.height) / 2, size.width, size.height));
    EXPECT_TRUE(ring.hasAnimation("rotation"));
    app->advance(300);
    EXPECT_NE(ring.presentationTransform(), AffineTransform::identity());

    // Hiding stops the rotation, and an activation notice does not restart it while the circle is
    // hidden. Showing it again restarts the rotation.
    circle->setHidden(true);
    EXPECT_FALSE(ring.isAnimating());
    NotificationCenter::defaultCenter().post(Application::kDidBecomeActive);
    EXPECT_FALSE(ring.isAnimating()) << "a hidden ring stands still on activation";
    circle->setHidden(false);
    EXPECT_TRUE(ring.hasAnimation("rotation"));

    // With the animation removed by hand, an activation notice puts it back only while the circle
    // is in a window and visible. After removal from the window it does not come back.
    ring.removeAllAnimations();
    NotificationCenter::defaultCenter().post(Application::kDidBecomeActive);
    EXPECT_TRUE(ring.hasAnimation("rotation")) << "activation restarts a visible ring";
    circle->removeFromSuperview();
    ring.removeAllAnimations();
    NotificationCenter::defaultCenter().post(Application::kDidBecomeActive);
    EXPECT_FALSE(ring.isAnimating());
}

// Test delegate that counts reload requests. clearFailure is the answer onFialClick gives, which
// decides whether a tap hides the fail view.
struct Reloads : CommonLoadingViewDelegate {
    int reloads = 0;
    bool clearFailure = true;
    bool onFialClick() override { return clearFailure; }
    void onReloadClick() override { ++reloads; }
};

TEST_F(WaitingViewsTest, LoadingPlaceholderShowsOnePictureAStateAndReloadsOnTap)
{
    // Created with state 3, the placeholder shows only its fail view; the activity and default
    // views are hidden.
    auto view = CommonLoadingView::initWithInfo({0, 0, 200, 200}, "", 3);
    auto reloads = std::make_shared<Reloads>();
    view->delegate = reloads;
    app->window().addSubview(view);
    EXPECT_FALSE(view->_failView->isHidden());
    EXPECT_TRUE(view->activityView()->isHidden());
    EXPECT_TRUE(view->_defaultView->isHidden());

    // A tap switches to loading state 1 and starts the spinner, but the delegate's reload is
    // called only after a delay of at most 200 ms.
    app->tap({100, 100});
    EXPECT_EQ(view->loadState(), 1);
    EXPECT_TRUE(view->activityView()->isAnimatingSpinner());
    EXPECT_EQ(reloads->reloads, 0);
    app->advance(200);
    EXPECT_EQ(reloads->reloads, 1);

    // setState(true) shows the fail view again, and a tap then hides it because the delegate
    // answered true.
    view->setState(true);
    EXPECT_FALSE(view->_failView->isHidden());
    app->tap({100, 100});
    EXPECT_TRUE(view->_failView->isHidden()) << "the delegate cleared the failure";
}

TEST_F(WaitingViewsTest, ToastSitsAboveItsLineAndGoesAwayAfterTwoSeconds)
{
    auto tip = TipView::initWithTipInfo("Saved", 300);
    app->window().addSubview(tip);
    EXPECT_EQ(tip->frame().maxY(), 300);
    EXPECT_NEAR(tip->frame().midX(), 160, 0.5);
    app->advance(1500);
    // Showing new text 1500 ms in restarts the two-second timer. The toast is still there 1500 ms
    // later and gone 500 ms after that.
    tip->showTipInfo("Saved again");
    app->advance(1500);
    EXPECT_TRUE(tip->superview()) << "showing again starts the two seconds over";
    app->advance(500);
    EXPECT_FALSE(tip->superview());
}

}  // namespace

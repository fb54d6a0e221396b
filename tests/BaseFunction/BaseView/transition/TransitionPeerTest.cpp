/*
 * Tests TransitionPeer's curtain transition on the lab screen. startWith adds two curtain views to
 * a given view and blocks touches on the host. It calls the covered callback at half the duration
 * and the done callback at the end, then removes the curtains and unblocks touches. startWithMask
 * fills the closed curtains with a picture and keeps a fixed one-second timing without blocking
 * touches.
 */
#include "BaseFunction/BaseView/transition/TransitionPeer.h"
#include "../UiFrameworkTest.h"

#include <string>
#include <vector>

class TransitionPeerTest : public UiFrameworkTest {
protected:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        manager->showView(ViewTypeLab, false);
        // A white background keeps the black and red curtain pixels distinct from what lies behind
        // them.
        app->window().setBackgroundColor(platform::Color::white());
    }
    std::vector<std::string> events;
};

TEST_F(TransitionPeerTest, CoversHalfwayOpensAtTheEndAndIgnoresTouchesMeanwhile)
{
    auto screen = manager->getLastController()->view();
    size_t before = screen->subviews().size();
    // A duration of 1.0 puts covered at 500 ms and done at 1000 ms.
    TransitionPeer::create()->startWith(screen, 1.0, [&] { events.push_back("covered"); }, [&] { events.push_back("done"); });
    EXPECT_EQ(screen->subviews().size(), before + 2);
    EXPECT_FALSE(host().isUserInteractionEnabled());

    app->advance(499);
    EXPECT_TRUE(events.empty());
    app->advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"covered"});
    // Closed: the upper curtain is black down to 60 % of the height, the lower one from 40 %.
    auto frame = app->render();
    // Sampling near the top, the middle and the bottom shows that the two curtains cover the full
    // height between them.
    for (float y : {10.f, 284.f, 550.f}) EXPECT_EQ(app->pixelAt(frame, {160, y}), platform::Color::black()) << y;
    EXPECT_FALSE(host().isUserInteractionEnabled());

    app->advance(499);
    EXPECT_EQ(events.size(), 1u);
    app->advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "done"}));
    EXPECT_EQ(screen->subviews().size(), before);
    EXPECT_TRUE(host().isUserInteractionEnabled());
}

TEST_F(TransitionPeerTest, TheCoveredCallbackMaySwapTheScreenUnderTheCurtain)
{
    auto lab = manager->getLastController();
    // The curtains go on the navigation controller's view, which stays in place while the screen
    // inside it is swapped.
    std::shared_ptr<platform::View> curtainHost = manager->NavigationController()->view();
    size_t layersDuringTheSwap = 0;
    TransitionPeer::create()->startWith(
        curtainHost, 1.0,
        [&] {
            manager->showView(ViewTypeMall, false);
            // Counted while the curtains are still attached, so the count is larger than after
            // they leave.
            layersDuringTheSwap = curtainHost->subviews().size();
        },
        [&] { events.push_back("done"); });
    app->advance(1000);
    EXPECT_EQ(manager->getLastView(), ViewTypeMall);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    // The curtains stayed on the view passed in, on top of the new screen, until they opened.
    EXPECT_GT(layersDuringTheSwap, curtainHost->subviews().size());
    // The lab's view is out of the tree after the swap.
    EXPECT_EQ(lab->view()->superview(), nullptr);
}

TEST_F(TransitionPeerTest, MaskedCurtainShowsThePictureWhereTheCurtainsCloseAndAlwaysTakesOneSecond)
{
    auto screen = manager->getLastController()->view();
    size_t before = screen->subviews().size();
    auto red = std::make_shared<platform::Image>(8, 8, 1);
    // Byte 0 is red and byte 3 is alpha in each four-byte pixel, so all 64 pixels are opaque red.
    for (int i = 0; i < 64; ++i) red->mutablePixels()[i * 4] = red->mutablePixels()[i * 4 + 3] = 255;
    // The 3.0 duration is passed, but covered still comes at 500 ms and done at 1000 ms.
    TransitionPeer::create()->startWithMask(screen, red, 3.0, [&] { events.push_back("covered"); }, [&] { events.push_back("done"); });
    EXPECT_TRUE(host().isUserInteractionEnabled()) << "touches stay on";
    EXPECT_NE(app->pixelAt(app->render(), {160, 284}), platform::Color::rgb(255, 0, 0)) << "the curtains start outside";

    app->advance(500);
    EXPECT_EQ(events, std::vector<std::string>{"covered"});
    auto frame = app->render();
    for (float y : {10.f, 284.f, 550.f}) EXPECT_EQ(app->pixelAt(frame, {160, y}), platform::Color::rgb(255, 0, 0)) << y;

    app->advance(500);
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "done"}));
    // Like startWith, the masked run removes the views it added.
    EXPECT_EQ(screen->subviews().size(), before);
}

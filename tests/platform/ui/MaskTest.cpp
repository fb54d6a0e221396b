/*
 * Tests view masks by rendering a holder view over a white window. The holder is red, and its
 * child fills its lower half in blue. A mask image covering the whole view, a mask placed in a
 * frame, and a half-transparent mask are checked by sampling pixels of the rendered frame.
 */
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

namespace {
// A mask whose left half is opaque and right half clear.
ImagePtr halfMask(int w, int h)
{
    auto mask = std::make_shared<Image>(w, h, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) mask->mutablePixels()[(y * w + x) * 4 + 3] = 255;
    return mask;
}
}  // namespace

class MaskTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        app = std::make_unique<HeadlessApp>();
        app->window().setBackgroundColor(Color::white());
        // In window points the holder covers x 40..140 and y 40..100. The child covers y 70..100.
        holder = View::make(Rect(40, 40, 100, 60));
        holder->setBackgroundColor(Color::rgb(255, 0, 0));
        auto child = View::make(Rect(0, 30, 100, 30));
        child->setBackgroundColor(Color::rgb(0, 0, 255));
        holder->addSubview(child);
        app->window().addSubview(holder);
    }
    void TearDown() override
    {
        // The app is destroyed before the base class tears down its test state.
        app.reset();
        BrinholdTest::TearDown();
    }
    std::unique_ptr<HeadlessApp> app;
    ViewPtr holder;
};

TEST_F(MaskTest, TheMaskHidesTheViewAndItsSubviewsWhereItIsClear)
{
    holder->setMaskImage(halfMask(200, 120));
    auto frame = app->render();
    EXPECT_EQ(app->pixelAt(frame, {60, 50}), Color::rgb(255, 0, 0));
    EXPECT_EQ(app->pixelAt(frame, {60, 90}), Color::rgb(0, 0, 255));
    EXPECT_EQ(app->pixelAt(frame, {120, 50}), Color::white());
    EXPECT_EQ(app->pixelAt(frame, {120, 90}), Color::white());
    holder->setMaskImage(nullptr);
    frame = app->render();
    EXPECT_EQ(app->pixelAt(frame, {120, 50}), Color::rgb(255, 0, 0));
}

TEST_F(MaskTest, AMaskFrameMovesTheMaskAndHidesWhatLiesOutsideIt)
{
    // The opaque half covers x 20..45 of the holder; everything outside the frame is hidden.
    holder->setMaskImage(halfMask(100, 60), Rect(20, 0, 50, 30));
    EXPECT_EQ(holder->maskFrame(), Rect(20, 0, 50, 30));
    auto frame = app->render();
    EXPECT_EQ(app->pixelAt(frame, {70, 50}), Color::rgb(255, 0, 0));
    EXPECT_EQ(app->pixelAt(frame, {50, 50}), Color::white());
    EXPECT_EQ(app->pixelAt(frame, {100, 50}), Color::white());
    EXPECT_EQ(app->pixelAt(frame, {70, 90}), Color::white());
}

TEST_F(MaskTest, PartlyOpaqueMasksBlendTheView)
{
    auto mask = std::make_shared<Image>(2, 2, 1);
    // Every mask pixel is at alpha 128, so red over white keeps r at 1 and takes g to about 0.5.
    for (int i = 0; i < 4; ++i) mask->mutablePixels()[i * 4 + 3] = 128;
    holder->setMaskImage(mask);
    auto pixel = app->pixelAt(app->render(), {60, 50});
    EXPECT_NEAR(pixel.r, 1.0, 0.02);
    EXPECT_NEAR(pixel.g, 0.5, 0.03);
}

/*
 * Checks frame-by-frame image animation on an ImageView. AnimationCompletion starts the frames and
 * reports through a block whether they ran to the end. AnimatedGIF loads GIF data into the frames,
 * the duration and the repeat count. The frames helper builds 1×1 pictures whose first byte is the
 * frame's index, so no two frames compare equal.
 */
#include "BaseFunction/BaseView/animation/AnimatedGIF.h"
#include "BaseFunction/BaseView/animation/AnimationCompletion.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"

#include <vector>

using platform::Image;
using platform::ImageView;

namespace {
std::vector<platform::ImagePtr> frames(int count)
{
    std::vector<platform::ImagePtr> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(Image::fromPixels(1, 1, 1, {uint8_t(i), 0, 0, 255}));
    return pictures;
}

// Two 1x1 frames shown for 0.10 s and 0.20 s.
const std::vector<uint8_t> kTwoFrameGif = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff,
    0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0,
    0x21, 0xf9, 4, 0, 20, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0,
    0x3b};
}  // namespace

// Each test gets an image view inside its own window.
class ImageFramesTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        window = std::make_shared<platform::Window>();
        imageView = platform::View::make<ImageView>(platform::Rect(0, 0, 10, 10));
        window->addSubview(imageView);
    }
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<ImageView> imageView;
    std::vector<bool> answers;
};

TEST_F(ImageFramesTest, ACountOfZeroPlaysTheFramesOnceAndReportsTheEnd)
{
    imageView->animationImages = frames(3);
    imageView->animationDuration = 0.3;
    imageView->animationRepeatCount = 0;
    ::AnimationCompletion::startAnimatingWithCompletionBlock(imageView, [&](bool finished) { answers.push_back(finished); });
    // Three frames over 0.3 s show for 0.1 s each, so at 150 ms the second frame is drawn.
    EXPECT_EQ(imageView->presentationValue(platform::AnimatedProperty::Contents), platform::AnimationValue(imageView->animationImages[0]));
    advance(150);
    EXPECT_EQ(imageView->presentationValue(platform::AnimatedProperty::Contents), platform::AnimationValue(imageView->animationImages[1]));
    advance(150);
    // A count of 0 gives a single pass, which ends at 300 ms and answers finished.
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The completion block stays stored on the view after it has answered.
    EXPECT_TRUE(::AnimationCompletion::block(*imageView));
}

TEST_F(ImageFramesTest, FramesStoppedEarlyReportNotFinished)
{
    imageView->animationDuration = 1.0;
    imageView->animationRepeatCount = 2;
    ::AnimationCompletion::startAnimatingWithCGImages(imageView, frames(4), [&](bool finished) { answers.push_back(finished); });
    // Two repeats of 1 s each have not ended at 1.5 s.
    advance(1500);
    EXPECT_TRUE(answers.empty());
    // Removing the animations ends the frames early, and the false answer arrives once the pending
    // work has run.
    imageView->removeAllAnimations();
    runUntilIdle();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ImageFramesTest, GifDataFillsTheFramesAndTheirDelays)
{
    ASSERT_TRUE(AnimatedGIF::setImageViewGif(kTwoFrameGif, *imageView));
    EXPECT_EQ(imageView->animationImages.size(), 2u);
    // The duration is the sum of the frame delays, 0.10 + 0.20 = 0.3 s; the repeat count is 0 and
    // the frames start at once.
    EXPECT_DOUBLE_EQ(imageView->animationDuration, 0.3);
    EXPECT_EQ(imageView->animationRepeatCount, 0);
    EXPECT_TRUE(imageView->isAnimatingImages());

    auto other = platform::View::make<ImageView>();
    // Data that is not a GIF, or is empty, fails and leaves the frames empty.
    EXPECT_FALSE(AnimatedGIF::setImageViewGif({'n', 'o', 't'}, *other));
    EXPECT_FALSE(AnimatedGIF::setImageViewGif({}, *other));
    EXPECT_TRUE(other->animationImages.empty());
}

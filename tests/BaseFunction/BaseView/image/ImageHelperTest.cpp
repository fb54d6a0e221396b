/*
 * Exercises the image helper's blur, its background warm-up and the shared image context's hold
 * and release, plus screenshots, glow, rounding, grey copies and the visible-rectangle search.
 * Every test builds its inputs with filled() or by writing alpha bytes directly, then checks sizes
 * or single pixels. Sizes compare in points and pixel reads in pixels, so a scale-2 picture of 100
 * pixels is 50 points wide. TearDown waits for any warm-up a test started, so a background blur
 * has finished before the fixture's own teardown runs.
 */
#include "ImageServiceFixture.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/SingletonCIContext.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageOps.h"

#include <thread>
#include <vector>

using platform::Color;
using platform::Image;
using platform::ImagePtr;

namespace {
// Builds a w by h pixel picture at the given scale, writing the colour's RGBA bytes pixel by pixel
// with a four-byte stride. w and h count pixels, not points.
ImagePtr filled(int w, int h, float scale, Color color)
{
    auto image = std::make_shared<Image>(w, h, scale);
    uint8_t* p = image->mutablePixels();
    for (int i = 0; i < w * h; ++i, p += 4) {
        p[0] = Color::byte(color.r); p[1] = Color::byte(color.g); p[2] = Color::byte(color.b); p[3] = Color::byte(color.a);
    }
    return image;
}
}  // namespace

class ImageHelperTest : public ImageServiceFixture {
protected:
    // Waits first, so a warm-up begun by preloadBlurAsync has ended before the base fixture tears
    // the services down.
    void TearDown() override
    {
        ImageHelper::waitForWarmUp();
        ImageServiceFixture::TearDown();
    }
};

TEST_F(ImageHelperTest, ABlurGrowsThePictureAndFadesItsEdges)
{
    // A radius-8 blur of an opaque 100 by 100 picture must come back larger, half-transparent at
    // the middle of its left edge and fully opaque at its centre.
    auto blurred = ImageHelper::blurImage(filled(100, 100, 1, Color::white()), 8);
    ASSERT_NE(blurred, nullptr);
    EXPECT_GT(blurred->pixelWidth(), 100);
    EXPECT_GT(blurred->pixelHeight(), 100);
    EXPECT_LT(blurred->pixelAt(0, blurred->pixelHeight() / 2)[3], 128);
    EXPECT_EQ(blurred->pixelAt(blurred->pixelWidth() / 2, blurred->pixelHeight() / 2)[3], 255);
    EXPECT_EQ(ImageHelper::blurImage(nullptr, 8), nullptr);
}

TEST_F(ImageHelperTest, TheWarmUpHoldsTheLockOnlyWhileItRuns)
{
    // Starts the background warm-up for a 320 by 568 screen, so the blurs below overlap with it.
    ImageHelper::preloadBlurAsync(320, 568);
    // Blurs from other threads while the warm-up runs each wait their turn, and all finish.
    std::vector<ImagePtr> results(3);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&results, i] { results[i] = ImageHelper::blurImage(filled(40, 40, 2, Color::black()), 8); });
    // The main thread blurs too, at the same time as the three worker threads.
    auto onMain = ImageHelper::blurImage(filled(40, 40, 2, Color::black()), 8);
    for (auto& thread : threads) thread.join();
    ImageHelper::waitForWarmUp();
    EXPECT_FALSE(ImageHelper::isWarmingUp());
    for (auto& result : results) EXPECT_NE(result, nullptr);
    EXPECT_NE(onMain, nullptr);
}

TEST_F(ImageHelperTest, TheOneImageContextIsHeldOnlyThroughTheLockThatHoldsIt)
{
    auto context = SingletonCIContext::context();
    EXPECT_EQ(SingletonCIContext::context(), context);
    // Each hold returns its own token. The context counts as held until the newest token is
    // released.
    auto older = context->hold();
    auto newer = context->hold();
    context->release(older);  // a finished older hold does not free a newer one
    // While the newer hold is still open, isWarmingUp keeps reporting true, so that flag follows
    // the context's hold.
    EXPECT_TRUE(ImageHelper::isWarmingUp());
    context->release(newer);
    EXPECT_FALSE(context->isHeld());
}

TEST_F(ImageHelperTest, AnOldSystemNeverCreatesTheLock)
{
    // System version 6.1 makes preloadBlurAsync start nothing. Blurring still works without the
    // lock.
    platform::Device::current().setSystemVersion(6.1f);
    ImageHelper::preloadBlurAsync(320, 568);
    EXPECT_FALSE(ImageHelper::isWarmingUp());
    EXPECT_NE(ImageHelper::blurImage(filled(10, 10, 1, Color::white()), 8), nullptr);
}

TEST_F(ImageHelperTest, TheScreenShotCapturesTheNavigationViewAtScreenScale)
{
    auto shot = ImageHelper::getScreenShot();
    ASSERT_NE(shot, nullptr);
    // The host's width in points times the screen scale of 2 gives the expected pixel width.
    EXPECT_EQ(shot->pixelWidth(), static_cast<int>(host().bounds().width() * 2));
    EXPECT_EQ(shot->scale(), 2);
    auto blurred = ImageHelper::getBlurScreenShot();
    ASSERT_NE(blurred, nullptr);
    // The blurred copy is wider than the shot because the blur grows the picture.
    EXPECT_GT(blurred->pixelWidth(), shot->pixelWidth());
}

TEST_F(ImageHelperTest, PictureOperationsKeepTheirPromisedSizes)
{
    auto source = filled(100, 100, 2, Color::rgb(200, 40, 40));
    // The source is 100 pixels at scale 2, so 50 points. A glow of 10 points on each side makes 50
    // + 2 × 10 = 70.
    auto glow = ImageHelper::createImageWithGlow(source, 10, Color::white(), 5, false);
    EXPECT_EQ(glow->size(), (platform::Size{70, 70}));
    // A glow size of 0 keeps the 70-point canvas but leaves no visible pixel, so the visible
    // rectangle below is an empty Rect.
    auto emptyGlow = ImageHelper::createImageWithGlow(source, 10, Color::white(), 0, true);
    EXPECT_EQ(emptyGlow->size(), (platform::Size{70, 70}));
    EXPECT_EQ(ImageHelper::getCenterRect(emptyGlow, false, false), platform::Rect{});

    EXPECT_EQ(ImageHelper::roundImage(source, {40, 40}, 6, true)->size(), (platform::Size{40, 40}));
    EXPECT_EQ(ImageHelper::roundImage(source, 6)->size(), source->size());
    EXPECT_FALSE(ImageHelper::isTransparentWithPoint(source, 10, 10));
    // With a corner radius of 25 on a 50-point picture, the top-left pixel falls outside the
    // rounding and is transparent.
    EXPECT_TRUE(ImageHelper::isTransparentWithPoint(ImageHelper::roundImage(source, 25), 0, 0));
    // A zero-size picture has no grey copy.
    EXPECT_EQ(ImageHelper::getGrayImage(std::make_shared<Image>(0, 0, 1)), nullptr);
}

TEST_F(ImageHelperTest, TheVisibleRectangleIsInPoints)
{
    auto image = std::make_shared<Image>(60, 100, 2);
    for (int y = 20; y <= 80; ++y)
        for (int x = 10; x <= 50; ++x) image->mutablePixels()[(y * 60 + x) * 4 + 3] = 255;
    // Opaque pixel columns 10 to 50 and rows 20 to 80 at scale 2 give x 5 and y 10 in points.
    // Their 41 by 61 pixel extent gives the expected 20 by 30.
    EXPECT_EQ(ImageHelper::getCenterRect(image, false, false), platform::Rect(5, 10, 20, 30));
}

TEST_F(ImageHelperTest, GreyCopiesKeepTransparentCorners)
{
    auto rounded = ImageHelper::roundImage(filled(40, 40, 2, Color::rgb(200, 40, 40)), 8);
    auto grey = ImageHelper::getGrayImage(rounded);
    ASSERT_NE(grey, nullptr);
    // Rounding cleared the corner, and the grey copy keeps that alpha. Equal R, G and B at the
    // centre show the colour became grey.
    EXPECT_EQ(grey->pixelAt(0, 0)[3], 0);
    const uint8_t* middle = grey->pixelAt(20, 20);
    EXPECT_EQ(middle[0], middle[1]);
    EXPECT_EQ(middle[1], middle[2]);
}

/*
 * Tests the picture operations on small synthetic images. The tests check how blur grows its
 * output, gray conversion, silhouettes and glows, rounded clipping that fits or centres, visible
 * bounds and transparency hit tests. The square helper builds most of the inputs: a coloured
 * opaque block inset inside a picture whose other pixels are left as a new Image holds them.
 */
#include "platform/ui/ImageOps.h"
#include "support/BrinholdTest.h"

using namespace platform;

class ImageOpsTest : public BrinholdTest {
protected:
    // An opaque square of one colour inside a transparent picture.
    static ImagePtr square(int size, int inset, Color color, float scale = 1)
    {
        auto image = std::make_shared<Image>(size, size, scale);
        for (int y = inset; y < size - inset; ++y)
            for (int x = inset; x < size - inset; ++x) {
                // Pixels are four RGBA bytes each, addressed row by row as (y * size + x) * 4. The
                // pixel grid is size by size whatever the scale.
                uint8_t* p = image->mutablePixels() + (static_cast<size_t>(y) * size + x) * 4;
                p[0] = Color::byte(color.r); p[1] = Color::byte(color.g); p[2] = Color::byte(color.b); p[3] = 255;
            }
        return image;
    }
};

TEST_F(ImageOpsTest, BlurGrowsBeyondItsSourceAndFadesAtTheEdges)
{
    auto source = square(100, 0, Color::rgb(200, 40, 40));
    for (float radius : {8.f, 5.f}) {
        auto blurred = ImageOps::gaussianBlur(*source, radius);
        int margin = ImageOps::blurMargin(radius);
        // The blurred picture grows by blurMargin(radius) pixels on every side.
        EXPECT_EQ(blurred->pixelWidth(), 100 + 2 * margin);
        EXPECT_EQ(blurred->pixelHeight(), 100 + 2 * margin);
        EXPECT_GT(blurred->pixelWidth(), 100);
        Color corner = blurred->colorAt(0, 0), centre = blurred->colorAt(blurred->pixelWidth() / 2, blurred->pixelHeight() / 2);
        EXPECT_LT(corner.a, 0.05);
        EXPECT_NEAR(centre.a, 1, 0.01);
        EXPECT_NEAR(centre.r, 200 / 255.f, 0.01);  // no darkening from the transparent surroundings
        // Column margin is where the source's edge now sits, so its alpha should be near half.
        Color edge = blurred->colorAt(margin, blurred->pixelHeight() / 2);
        EXPECT_GT(edge.a, 0.3);
        EXPECT_LT(edge.a, 0.7);
        // With inset 50 in a 100-pixel square, both loops start at 50 and must stop below 50, so
        // no pixel is set.
        auto blank = ImageOps::gaussianBlur(*square(100, 50, Color::white()), radius);  // nothing drawn in it
        EXPECT_EQ(blank->pixelWidth(), blurred->pixelWidth());
        EXPECT_EQ(blank->colorAt(blank->pixelWidth() / 2, blank->pixelHeight() / 2), Color::clear());
    }
}

TEST_F(ImageOpsTest, GrayCopyKeepsTransparentCorners)
{
    auto source = square(10, 2, Color::rgb(255, 0, 0));
    auto gray = ImageOps::grayCopy(*source);
    EXPECT_EQ(gray->colorAt(0, 0).a, 0);
    Color mid = gray->colorAt(5, 5);
    EXPECT_EQ(mid.a, 1);
    EXPECT_EQ(mid.r, mid.g);
    EXPECT_EQ(mid.g, mid.b);
    // Pure red turns into 0.299, the red weight of the common luma sum.
    EXPECT_NEAR(mid.r, 0.299, 0.01);
}

TEST_F(ImageOpsTest, SilhouetteAndGlowSizes)
{
    // An inset of 10 pixels at scale 2 leaves a 5-point transparent border around the blue block.
    auto source = square(100, 10, Color::rgb(0, 0, 255), 2);  // 50 x 50 points
    auto shape = ImageOps::silhouette(*source, Color::white());
    EXPECT_EQ(shape->colorAt(50, 50), Color::white());
    EXPECT_EQ(shape->colorAt(2, 2).a, 0);

    auto glow = ImageOps::glow(*source, 10, Color::white(), 3, false);
    // The glow's size is 50 points plus a margin of 10 on each side, which gives 70 by 70.
    EXPECT_EQ(glow->size(), (Size{70, 70}));
    EXPECT_GT(glow->colorAt(18, 70).a, 0);  // glow just outside the shape
    EXPECT_EQ(glow->colorAt(70, 70).b, 1);  // the picture itself on top
    auto empty = ImageOps::glow(*source, 10, Color::white(), 0, true);
    EXPECT_EQ(empty->size(), (Size{70, 70}));
    // With these arguments the result keeps its full size but has nothing visible, so
    // visibleBounds returns an empty Rect.
    EXPECT_EQ(ImageOps::visibleBounds(*empty, false, false), Rect());
}

TEST_F(ImageOpsTest, RoundedClipFitsOrCentres)
{
    auto wide = std::make_shared<Image>(100, 50, 1);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 50; ++y) {
            uint8_t* p = wide->mutablePixels() + (static_cast<size_t>(y) * 100 + x) * 4;
            // The left 50 columns are opaque red and the right 50 are opaque blue.
            p[0] = x < 50 ? 255 : 0; p[2] = x < 50 ? 0 : 255; p[3] = 255;
        }
    auto fitted = ImageOps::roundedClip(*wide, {40, 40}, 5, true);
    EXPECT_EQ(fitted->size(), (Size{40, 40}));
    EXPECT_EQ(fitted->colorAt(0, 0).a, 0);            // rounded corner
    EXPECT_EQ(fitted->colorAt(20, 20).a, 1);          // covered
    EXPECT_GT(fitted->colorAt(10, 20).r, 0.9);        // left half red, drawn at 80 x 40 centred
    auto centred = ImageOps::roundedClip(*wide, {40, 40}, 0, false);
    // Drawn at its own 100 x 50 size, centred: the middle of the picture (red to blue) at x 20.
    EXPECT_GT(centred->colorAt(18, 20).r, 0.9);
    EXPECT_GT(centred->colorAt(22, 20).b, 0.9);
    // With radius 0 the corners stay opaque.
    EXPECT_EQ(centred->colorAt(0, 0).a, 1);
}

TEST_F(ImageOpsTest, VisibleBoundsAndTransparency)
{
    auto image = std::make_shared<Image>(100, 100, 2);
    for (int y = 20; y <= 80; ++y)
        for (int x = 10; x <= 50; ++x) image->mutablePixels()[(static_cast<size_t>(y) * 100 + x) * 4 + 3] = 255;
    // The bounds come out in points at scale 2, so pixel column 10 and pixel row 20 become 5 and
    // 10.
    EXPECT_EQ(ImageOps::visibleBounds(*image, false, false), Rect(5, 10, 20, 30));
    Rect centred = ImageOps::visibleBounds(*image, true, true);
    EXPECT_EQ(centred.x(), 5);
    EXPECT_EQ(centred.width(), 40);
    EXPECT_TRUE(ImageOps::isTransparentAt(*image, 1, 1));
    EXPECT_FALSE(ImageOps::isTransparentAt(*image, 10, 20));
    EXPECT_TRUE(ImageOps::isTransparentAt(*image, 60, 10));  // outside the picture
}

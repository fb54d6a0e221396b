/*
 * Renders view trees off screen and checks sampled pixels. HeadlessApp renders its window into a
 * 640 by 1136 frame at scale 2: pixelAt takes points, while colorAt takes device pixels.
 * HeadlessRenderer can also keep a canvas across frames, redraw only a region, snapshot a single
 * view, and report the bytes its textures hold. Colors are compared with a tolerance of 2 out of
 * 255 per channel.
 */
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <SDL.h>

#include <filesystem>

using namespace platform;

class HeadlessRenderTest : public BrinholdTest {};

TEST_F(HeadlessRenderTest, ScreenshotOfAComposedScene)
{
    HeadlessApp app;
    app.window().setBackgroundColor(Color::rgb(239, 239, 244));
    auto panel = View::make(Rect(20, 40, 200, 100));
    panel->setBackgroundColor(Color::rgb(255, 0, 0));
    auto inner = View::make(Rect(50, 25, 100, 50));
    inner->setBackgroundColor(Color::rgb(0, 0, 255));
    inner->setAlpha(0.5f);
    panel->addSubview(inner);
    auto clipped = View::make(Rect(20, 200, 50, 50));
    clipped->setClipsToBounds(true);
    auto overflow = View::make(Rect(25, 25, 100, 100));
    overflow->setBackgroundColor(Color::rgb(0, 160, 0));
    clipped->addSubview(overflow);
    auto turned = View::make(Rect(200, 300, 40, 40));
    turned->setBackgroundColor(Color::rgb(255, 255, 0));
    turned->setTransform(AffineTransform::rotation(3.14159265f / 4));
    // Sets only the green and alpha bytes of each RGBA pixel, so the picture is opaque green.
    auto picture = std::make_shared<Image>(20, 20, 2);  // 10 x 10 points
    for (size_t i = 0; i < 20 * 20; ++i) {
        picture->mutablePixels()[i * 4 + 1] = 255;
        picture->mutablePixels()[i * 4 + 3] = 255;
    }
    auto imageView = View::make<ImageView>(picture);
    imageView->setFrame({100, 400, 40, 20});
    auto turnedPicture = View::make<ImageView>(picture);
    turnedPicture->setFrame({200, 500, 40, 40});
    turnedPicture->setTransform(AffineTransform::rotation(3.14159265f / 4));
    auto label = View::make<Label>(Rect(20, 450, 280, 40));
    label->setText("Brinhold 你好");
    label->setFont(Font::boldSystemFont(20));
    label->setOutline(Color::white(), 2);
    // Views are drawn in the order they are added, so later ones cover earlier ones.
    for (auto& v : {panel, clipped, turned, ViewPtr(imageView), ViewPtr(turnedPicture), ViewPtr(label)}) app.window().addSubview(v);

    auto frame = app.render();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pixelWidth(), 640);
    // 640 by 1136 device pixels is 320 by 568 points at scale 2.
    EXPECT_EQ(frame->pixelHeight(), 1136);
    auto near = [](Color c, int r, int g, int b) {
        return std::abs(c.r * 255 - r) < 3 && std::abs(c.g * 255 - g) < 3 && std::abs(c.b * 255 - b) < 3;
    };
    EXPECT_TRUE(near(app.pixelAt(frame, {5, 5}), 239, 239, 244));
    EXPECT_TRUE(near(app.pixelAt(frame, {30, 50}), 255, 0, 0));
    // The inner view spans points 70 to 170 across and 65 to 115 down, so (120, 90) lies inside
    // it.
    EXPECT_TRUE(near(app.pixelAt(frame, {120, 90}), 128, 0, 128));  // half-transparent blue over red
    EXPECT_TRUE(near(app.pixelAt(frame, {60, 240}), 0, 160, 0));    // inside the clip
    EXPECT_TRUE(near(app.pixelAt(frame, {80, 240}), 239, 239, 244)); // clipped away
    // Turned 45 degrees about its center (220, 320), the 40-point square reaches up by half its
    // diagonal, about 28.3 points, to y 291.7, so y 293 is covered.
    EXPECT_TRUE(near(app.pixelAt(frame, {220, 293}), 255, 255, 0));  // a corner of the turned square, above its frame
    // Along the diagonal this point is about 25.5 points from the center, beyond the 20 points to
    // the turned square's side.
    EXPECT_TRUE(near(app.pixelAt(frame, {202, 302}), 239, 239, 244)); // its own corner turned away
    // The 10 by 10 point picture fills the whole 40 by 20 view.
    EXPECT_TRUE(near(app.pixelAt(frame, {130, 410}), 0, 255, 0));    // the picture stretched to the view
    EXPECT_TRUE(near(app.pixelAt(frame, {220, 493}), 0, 255, 0));    // a corner of the turned picture
    EXPECT_TRUE(near(app.pixelAt(frame, {202, 502}), 239, 239, 244)); // its own corner turned away
    bool textDrawn = false;
    // Any pixel unlike the background inside the label's upper-left area counts as drawn text.
    for (int x = 20; x < 200 && !textDrawn; ++x)
        for (int y = 455; y < 485; ++y)
            if (!near(app.pixelAt(frame, {static_cast<float>(x), static_cast<float>(y)}), 239, 239, 244)) textDrawn = true;
    EXPECT_TRUE(textDrawn);

    auto path = app.screenshot("composed_scene");
    ASSERT_FALSE(path.empty());
    auto reread = Image::fromFile(path);
    ASSERT_NE(reread, nullptr);
    // In the saved file, device pixel (60, 100) is point (30, 50), inside the red panel.
    EXPECT_TRUE(near(reread->colorAt(60, 100), 255, 0, 0));
}

TEST_F(HeadlessRenderTest, SnapshotOfAViewIsUprightAtItsOwnSize)
{
    auto root = View::make(Rect(0, 0, 320, 480));
    auto card = View::make(Rect(100, 100, 30, 20));
    card->setBackgroundColor(Color::rgb(10, 20, 30));
    card->setTransform(AffineTransform::scale(3, 3));
    root->addSubview(card);
    // The snapshot ignores both the view's scale transform and its place in the parent, and is
    // drawn at scale 1.
    auto shot = HeadlessRenderer::snapshot(*card, 1);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->pixelWidth(), 30);
    EXPECT_EQ(shot->pixelHeight(), 20);
    // The bottom-right pixel is still the card's color, so the whole 30 by 20 area is filled.
    EXPECT_EQ(shot->colorAt(29, 19), Color::rgb(10, 20, 30));
}

TEST_F(HeadlessRenderTest, OutlineLiesUnderTheFilledLetters)
{
    HeadlessApp app;
    app.window().setBackgroundColor(Color::black());
    auto label = View::make<Label>(Rect(10, 10, 300, 60));
    label->setFont(Font::boldSystemFont(40));
    label->setText("I");
    label->setTextColor(Color::white());
    label->setOutline(Color::rgb(255, 0, 0), 2);
    app.window().addSubview(label);
    auto frame = app.render();
    // Across the middle of the letter: red outline, white fill, red outline, in that order.
    std::string seen;
    // The middle of the label: its top at 10 plus half its height of 60.
    float y = 10 + 30;
    // Half-point steps make one device pixel per step at scale 2.
    for (float x = 10; x < 60; x += 0.5f) {
        Color c = app.pixelAt(frame, {x, y});
        char kind = c.r > 0.8f && c.g > 0.8f ? 'W' : c.r > 0.8f && c.g < 0.3f ? 'R' : '.';
        // Only changes of kind are recorded, so "RWR" means a red band on each side of the white
        // fill.
        if (kind != '.' && (seen.empty() || seen.back() != kind)) seen += kind;
    }
    EXPECT_EQ(seen, "RWR");
}

TEST_F(HeadlessRenderTest, ATurnedPictureIsFadedOverWhatLiesBelowAndStaysInsideTheAreaDrawn)
{
    HeadlessApp app;
    app.window().setBackgroundColor(Color::white());
    auto picture = std::make_shared<Image>(20, 20, 2);  // left half red, right half blue
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = picture->mutablePixels() + (static_cast<size_t>(y) * 20 + x) * 4;
            p[x < 10 ? 0 : 2] = 255;
            p[3] = 255;
        }
    auto turned = View::make<ImageView>(picture);
    turned->setFrame({100, 100, 40, 40});
    turned->setTransform(AffineTransform::rotation(3.14159265f / 2));  // a quarter turn: the left half on top
    turned->setAlpha(0.5f);
    turned->setHidden(true);
    app.window().addSubview(turned);

    HeadlessRenderer renderer(640, 1136);
    // With the picture hidden, this draw leaves the window's white background in the renderer's
    // canvas.
    renderer.draw(app.window(), 2, Color::black());
    turned->setHidden(false);
    const Rect upperHalf(200, 200, 80, 40);  // device pixels
    // The region is points 100 to 140 across and 100 to 120 down, the upper half of the view, and
    // pixels outside it keep the earlier draw.
    auto frame = renderer.render(app.window(), 2, Color::black(), upperHalf);
    ASSERT_NE(frame, nullptr);
    auto near = [](Color c, int r, int g, int b) {
        return std::abs(c.r * 255 - r) < 3 && std::abs(c.g * 255 - g) < 3 && std::abs(c.b * 255 - b) < 3;
    };
    EXPECT_TRUE(near(frame->colorAt(240, 216), 255, 128, 128));  // red, half faded over white
    // This pixel lies below the region, so it keeps the white of the earlier draw.
    EXPECT_TRUE(near(frame->colorAt(240, 264), 255, 255, 255));   // the blue half lies outside the area drawn
    EXPECT_TRUE(near(frame->colorAt(196, 216), 255, 255, 255));   // beside the picture

    frame = renderer.render(app.window(), 2, Color::black());
    // A full render then draws the lower, blue half as well.
    EXPECT_TRUE(near(frame->colorAt(240, 264), 128, 128, 255));  // blue, half faded over white
}

TEST_F(HeadlessRenderTest, AWindowsCanvasWithBlueFirstShowsTurnedPicturesAsTheRgbaCanvasDoes)
{
    HeadlessApp app;
    app.window().setBackgroundColor(Color::rgb(239, 239, 244));
    auto picture = std::make_shared<Image>(24, 24, 2);
    for (int i = 0; i < 24 * 24; ++i) {
        uint8_t* p = picture->mutablePixels() + static_cast<size_t>(i) * 4;
        p[0] = static_cast<uint8_t>(i * 7), p[1] = static_cast<uint8_t>(i * 3), p[2] = static_cast<uint8_t>(255 - i);
        // About one pixel in three is partly transparent, so blending is exercised along with the
        // colors.
        p[3] = (i / 24 + i % 24) % 3 ? 255 : 90;
    }
    for (int i = 0; i < 6; ++i) {
        auto view = View::make<ImageView>(picture);
        view->setFrame({20.f + i * 45, 100.f + i * 30, 40, 40});
        view->setTransform(AffineTransform::rotation(0.4f * static_cast<float>(i + 1)));
        view->setAlpha(1 - 0.12f * static_cast<float>(i));
        app.window().addSubview(view);
    }

    // The second canvas stores pixels blue first, as a window surface would.
    HeadlessRenderer rgba(640, 1136), window(640, 1136, SDL_PIXELFORMAT_XRGB8888);
    auto expected = rgba.render(app.window(), 2), shown = window.render(app.window(), 2);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(shown, nullptr);
    int different = 0;
    for (int y = 0; y < 1136; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint8_t* a = expected->pixels() + (static_cast<size_t>(y) * 640 + x) * 4;
            // Both renders hand back pixels in the same byte order, so their bytes compare
            // directly.
            const uint8_t* b = shown->pixels() + (static_cast<size_t>(y) * 640 + x) * 4;
            different += std::abs(a[0] - b[0]) >= 3 || std::abs(a[1] - b[1]) >= 3 || std::abs(a[2] - b[2]) >= 3;
        }
    EXPECT_EQ(different, 0);
}

TEST_F(HeadlessRenderTest, APictureNotDrawnForAWhileHoldsNoTextureAndIsDrawnAgainWhenShown)
{
    HeadlessApp app;
    app.window().setBackgroundColor(Color::white());
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        auto picture = std::make_shared<Image>(20, 20, 2);
        for (size_t i = 0; i < 20 * 20; ++i) {
            uint8_t* p = picture->mutablePixels() + i * 4;
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
        return picture;
    };
    // Each picture's texture holds 20 by 20 pixels at 4 bytes, 1600 bytes.
    constexpr size_t kPictureBytes = 20 * 20 * 4;
    // Two pictures that stay alive (as a cache keeps them); the green one is hidden after the first frame.
    auto red = View::make<ImageView>(solid(255, 0, 0));
    red->setFrame({10, 10, 10, 10});
    auto green = View::make<ImageView>(solid(0, 255, 0));
    green->setFrame({40, 10, 10, 10});
    app.window().addSubview(red);
    app.window().addSubview(green);

    HeadlessRenderer renderer(640, 1136);
    renderer.draw(app.window(), 2);
    EXPECT_EQ(renderer.textureBytes(), 2 * kPictureBytes);
    green->setHidden(true);
    // kFramesKeptUndrawn - 1 frames without the green picture still keep its texture; the next
    // frame releases it.
    for (uint64_t frame = 1; frame < SdlPainter::kFramesKeptUndrawn; ++frame) renderer.draw(app.window(), 2);
    EXPECT_EQ(renderer.textureBytes(), 2 * kPictureBytes) << "a picture off screen for a moment keeps its texture";
    renderer.draw(app.window(), 2);
    EXPECT_EQ(renderer.textureBytes(), kPictureBytes);

    green->setHidden(false);
    auto shown = renderer.render(app.window(), 2);
    ASSERT_NE(shown, nullptr);
    // Device pixel (90, 30) is point (45, 15), the center of the green view.
    EXPECT_EQ(shown->colorAt(90, 30), Color::rgb(0, 255, 0));
    // Drawing the picture again creates its texture anew.
    EXPECT_EQ(renderer.textureBytes(), 2 * kPictureBytes);
}

/*
 * Checks that a redraw region returns the device-pixel areas the next frame must paint. It returns
 * the whole window for a first frame, a change that is not animated, the start or end of an
 * animation, or an invalidation. While animations run it returns only where views move, and it
 * returns nothing when all is still. The fixture pairs a headless app with the region and clears
 * the window's display flag after each call, so each frame sees only what changed since the last.
 * The second test paints just the returned areas over a kept picture and compares it pixel by
 * pixel with a fresh whole render.
 */
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RedrawRegion.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <cmath>

using namespace platform;

namespace {
// Device pixels per point: the 320 by 568 point window becomes the 640 by 1136 pixel whole rect.
constexpr float kScale = 2;

// Sums width times height of each rect; overlaps count twice, so this is at least the area
// actually covered.
float areaOf(const std::vector<Rect>& rects)
{
    float sum = 0;
    for (const Rect& r : rects) sum += r.width() * r.height();
    return sum;
}

// True only when one single rect holds r whole, shown by its intersection with r being r itself; r
// split across two rects does not count.
bool covers(const std::vector<Rect>& rects, const Rect& r)
{
    for (const Rect& area : rects)
        if (area.intersection(r) == r) return true;
    return false;
}

// Slides the view sideways and back for ever, a point each millisecond: several pixels a frame.
void drift(const std::shared_ptr<View>& view, float by)
{
    AnimationTiming timing;
    // Seconds equal to the distance over 1000 keep the speed the same for any distance:
    // drift(cloud, 100) takes 0.1 s, so about 33 points pass in a 33 ms frame.
    timing.duration = by / 1000;
    timing.curve = AnimationCurve::Linear;
    timing.repeatCount = kRepeatForever;
    timing.autoreverses = true;
    // Only x changes; repeating and autoreversing carry the view back and forth between the two
    // places.
    View::animate(timing, [&] { view->setCenter({view->center().x + by, view->center().y}); });
}

ImagePtr solid(int size, Color color)
{
    // A size by size image at kScale, filled with one colour as four bytes a pixel in r, g, b, a
    // order.
    auto image = std::make_shared<Image>(size, size, kScale);
    for (int i = 0; i < size * size; ++i) {
        uint8_t* p = image->mutablePixels() + static_cast<size_t>(i) * 4;
        p[0] = Color::byte(color.r), p[1] = Color::byte(color.g), p[2] = Color::byte(color.b), p[3] = Color::byte(color.a);
    }
    return image;
}
}  // namespace

class RedrawRegionTest : public BrinholdTest {
protected:
    // What the next frame draws; the window's change is then taken as drawn.
    std::vector<Rect> nextFrame()
    {
        // Passing kScale makes the areas come back in device pixels, the same units as whole.
        auto areas = region.next(app.window(), kScale);
        app.window().clearNeedsDisplay();
        return areas;
    }

    HeadlessApp app;
    RedrawRegion region;
    // The window in device pixels: 320 by 568 points at kScale 2.
    const Rect whole{0, 0, 640, 1136};
};

TEST_F(RedrawRegionTest, DrawsAllAfterAChangeOnlyWhereAnimationsMoveAndNothingWhenStill)
{
    app.window().setBackgroundColor(Color::rgb(90, 140, 220));
    auto cloud = View::make<ImageView>(solid(80, Color::white(0.8f)));
    // At kScale this frame is 80, 120, 120, 40 in device pixels, the rect named before below.
    cloud->setFrame({40, 60, 60, 20});
    app.window().addSubview(cloud);
    auto ground = View::make(Rect(0, 400, 320, 168));
    ground->setBackgroundColor(Color::rgb(90, 150, 70));
    app.window().addSubview(ground);

    EXPECT_EQ(nextFrame(), std::vector<Rect>{whole});  // the first frame
    app.advance(500);
    EXPECT_TRUE(nextFrame().empty());  // nothing moves: the kept frame stands

    drift(cloud, 100);
    EXPECT_EQ(nextFrame(), std::vector<Rect>{whole});  // a view starts moving
    const Rect before{80, 120, 120, 40};               // the cloud in device pixels
    app.advance(33);
    auto areas = nextFrame();
    ASSERT_FALSE(areas.empty());
    EXPECT_TRUE(covers(areas, before));
    // Left edge is the presentation centre's x less half the 60-point width, doubled to pixels; y
    // and size stay, since drift moves only x.
    const Rect now{(cloud->presentationCenter().x - 30) * kScale, 120, 120, 40};
    EXPECT_GT(now.minX(), before.minX());
    EXPECT_TRUE(covers(areas, now));
    // 2% of the 727,040-pixel window is about 14,540 pixels: the two 120 by 40 cloud rects (9,600)
    // fit, a whole frame does not.
    EXPECT_LT(areaOf(areas), 0.02f * whole.width() * whole.height());

    ground->setBackgroundColor(Color::rgb(100, 160, 80));  // any other change
    app.advance(33);
    // A change that is not animated brings back the whole frame even while the cloud moves.
    EXPECT_EQ(nextFrame(), std::vector<Rect>{whole});

    cloud->removeAllAnimations();
    app.advance(33);
    EXPECT_EQ(nextFrame(), std::vector<Rect>{whole});  // it stopped where it stands now
    app.advance(33);
    // Still again, so this frame draws nothing.
    EXPECT_TRUE(nextFrame().empty());

    region.invalidate();
    EXPECT_EQ(nextFrame(), std::vector<Rect>{whole});  // the kept frame was lost
}

TEST_F(RedrawRegionTest, FramesDrawnOnlyWhereAnimationsMoveMatchWholeFrames)
{
    app.window().setBackgroundColor(Color::rgb(90, 140, 220));
    auto hills = View::make<ImageView>(solid(64, Color::rgb(90, 150, 70)));
    hills->setFrame({0, 300, 320, 268});
    app.window().addSubview(hills);
    auto cloud = View::make<ImageView>(solid(80, Color::white(0.7f)));
    cloud->setFrame({20, 40, 70, 24});
    // The shadow, offset 2, 3 with blur 4, reaches past the cloud's frame, so partial frames only
    // match if their areas take it in.
    cloud->setShadow({Color::black(), 0.5f, {2, 3}, 4});
    app.window().addSubview(cloud);
    auto turning = View::make(Rect(200, 150, 40, 40));
    turning->setBackgroundColor(Color::rgb(230, 200, 40));
    app.window().addSubview(turning);
    auto prompt = View::make<Label>(Rect(0, 480, 320, 28));
    prompt->setText("Tap to start");
    prompt->setFont(Font::boldSystemFont(14));
    prompt->setTextColor(Color::white());
    prompt->setOutline(Color::rgb(139, 97, 78), 2);
    app.window().addSubview(prompt);
    auto cover = View::make(Rect(0, 60, 320, 10));  // over the cloud's path
    cover->setBackgroundColor(Color::rgb(200, 80, 60, 0.6f));
    app.window().addSubview(cover);
    // A picture shown through a curtain that slides down inside its mask view.
    auto curtained = View::make<ImageView>(solid(64, Color::rgb(60, 40, 160)));
    curtained->setFrame({180, 300, 120, 120});
    auto mask = View::make(curtained->bounds());
    // Starts one full height above the mask's bounds; the fall brings its centre to 60, 60,
    // covering the mask bounds whole after one second.
    auto curtain = View::make(Rect(0, -120, 120, 120));
    curtain->setBackgroundColor(Color::black());
    mask->addSubview(curtain);
    curtained->setMaskView(mask);
    app.window().addSubview(curtained);

    drift(cloud, 150);
    AnimationTiming pulse;
    pulse.duration = 2.5;
    pulse.repeatCount = kRepeatForever;
    pulse.autoreverses = true;
    AnimationTiming fall;
    fall.duration = 1;
    fall.curve = AnimationCurve::Linear;
    View::animate(fall, [&] { curtain->setCenter({60, 60}); });
    // Both changes share the pulse timing with its default curve, fading the label and turning the
    // square back and forth every 2.5 seconds.
    View::animate(pulse, [&] {
        prompt->setAlpha(0.5f);
        turning->setTransform(AffineTransform::rotation(1.2f));
    });

    // kept is drawn whole once and after that only in the returned areas; fresh renders every
    // frame whole as the reference.
    HeadlessRenderer kept(640, 1136), fresh(640, 1136);
    kept.draw(app.window(), kScale, Color::black());
    // Takes the first frame's areas so that the loop sees only frames that draw where things move.
    nextFrame();
    for (int frame = 0; frame < 12; ++frame) {
        app.advance(33);
        auto areas = nextFrame();
        // Under half the window each frame, so the partial path is really what is compared.
        ASSERT_LT(areaOf(areas), 0.5f * whole.width() * whole.height());
        ImagePtr drawn;
        // Each call paints one area onto the kept picture; drawn is left holding the picture after
        // the last area.
        for (const Rect& area : areas) drawn = kept.render(app.window(), kScale, Color::black(), area);
        ImagePtr expected = fresh.render(app.window(), kScale, Color::black());
        // Null here means the frame returned no areas at all.
        ASSERT_NE(drawn, nullptr);
        int differing = 0;
        // A pixel counts once when any channel differs by more than 2 of 255, which leaves room
        // for rounding between partial and whole drawing.
        for (int y = 0; y < 1136; ++y)
            for (int x = 0; x < 640; ++x)
                for (int c = 0; c < 4; ++c)
                    if (std::abs(drawn->pixelAt(x, y)[c] - expected->pixelAt(x, y)[c]) > 2) {
                        ++differing;
                        break;
                    }
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

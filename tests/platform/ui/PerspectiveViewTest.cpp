/*
 * Tests a view that projects image faces through a shared perspective transform. One test checks
 * that a face pushed back along z shrinks towards the centre. The other builds a front face and a
 * side face of a cube, animates translations and a quarter turn on the shared transform, and
 * checks that the side face then covers the screen.
 */
#include "platform/ui/PerspectiveView.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <numbers>

using namespace platform;

namespace {
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// Fills a w by h scale-1 picture with one opaque colour, each channel scaled to a byte.
ImagePtr plain(Color color, int w, int h)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(color.r * 255);
        rgba[i + 1] = static_cast<uint8_t>(color.g * 255);
        rgba[i + 2] = static_cast<uint8_t>(color.b * 255);
        rgba[i + 3] = 255;
    }
    return Image::fromPixels(w, h, 1, std::move(rgba));
}

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
}
}  // namespace

class PerspectiveViewTest : public BrinholdTest {};

TEST_F(PerspectiveViewTest, FarPointsShrinkTowardsTheCentre)
{
    auto view = View::make<PerspectiveView>(Rect(0, 0, 200, 200));
    // With this perspective a point at z -100 is divided by 1 + 0.001 × 100 = 1.1.
    view->setSublayerTransform(Transform3D::perspective(-0.001f));
    PerspectiveView::Face near{plain(Color::white(), 200, 200), {0, 0, 200, 200}, {0.5f, 0.5f}, Transform3D::identity()};
    PerspectiveView::Face far = near;
    far.transform = Transform3D::translation(0, 0, -100);
    expectNear(view->projectFacePoint(near, {0, 0}), {0, 0});
    // At z = -100 the divisor is 1.1: the corner lies 100 / 1.1 from the centre on each axis.
    expectNear(view->projectFacePoint(far, {0, 0}), {100 - 100 / 1.1f, 100 - 100 / 1.1f});
    // The centre of the face, (100, 100), stays put at any depth.
    expectNear(view->projectFacePoint(far, {100, 100}), {100, 100});
}

TEST_F(PerspectiveViewTest, TurningTheSharedTransformBringsTheSideFaceToTheFront)
{
    HeadlessApp app({320, 480});
    auto view = View::make<PerspectiveView>(Rect(0, 0, 320, 480));
    view->setSublayerTransform(Transform3D::perspective(-0.001f));
    // A cube of the screen's width: the front face, and a face turned a quarter about the front's
    // right edge (moved by the width, then turned).
    auto side = Transform3D::translation(320, 0, 0).concat(Transform3D::rotationY(kQuarter));
    view->addFace({plain(Color{1, 0, 0, 1}, 32, 48), {0, 0, 320, 480}, {1, 1}, Transform3D::identity()});
    view->addFace({plain(Color{0, 0, 1, 1}, 32, 48), {0, 0, 320, 480}, {1, 1}, side});
    app.window().addSubview(view);

    // Before the turn, the front face's corner projects onto itself.
    expectNear(view->projectFacePoint(view->faces()[0], {0, 0}), {0, 0});
    EXPECT_EQ(app.pixelAt(app.render(), {160, 240}), (Color{1, 0, 0, 1}));

    auto turn = std::make_shared<AnimationGroup>();
    auto part = [](const char* key, float to) {
        auto a = std::make_shared<BasicAnimation>(key);
        a->toValue = to;
        return a;
    };
    turn->animations = {part(PerspectiveView::kTranslationXKey, -160), part(PerspectiveView::kRotationYKey, -kQuarter),
                        part(PerspectiveView::kTranslationZKey, -160)};
    turn->timing.duration = 0.5;
    // Filling forwards and keeping the group hold the turned pose after the 0.5 s run.
    turn->timing.fillForwards = true;
    turn->timing.removedOnCompletion = false;
    view->addAnimation(turn, "turn");
    app.advance(250);
    // Halfway through the 500 ms turn, the side face's corner has moved partway across the screen.
    auto halfway = view->projectFacePoint(view->faces()[1], {0, 0});
    EXPECT_GT(halfway.x, 0);
    EXPECT_LT(halfway.x, 320);
    // By 550 ms the turn has ended.
    app.advance(300);

    for (Point corner : {Point{0, 0}, Point{320, 0}, Point{320, 480}, Point{0, 480}})
        expectNear(view->projectFacePoint(view->faces()[1], corner), corner);
    EXPECT_EQ(app.pixelAt(app.render(), {160, 240}), (Color{0, 0, 1, 1}));
}

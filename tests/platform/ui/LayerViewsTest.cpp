/*
 * Tests three layer-backed views. A gradient view is sampled at chosen points. A shape view with
 * an even-odd hole is checked in both hit testing and drawing. An emitter has its birth rate
 * animated through a key path and must stop scheduling work once its particles are gone.
 */
#include "platform/ui/EmitterView.h"
#include "platform/ui/GradientView.h"
#include "platform/ui/ShapeView.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

class LayerViewsTest : public BrinholdTest {};

TEST_F(LayerViewsTest, CurtainGradientIsBlackThenFades)
{
    // Black down to 90 % of the height, fading out to the lower edge.
    auto curtain = View::make<GradientView>(Rect(0, 0, 100, 200));
    curtain->setColors({Color::black(), Color::black(0)});
    // The points are unit coordinates, so the fade runs from y 180 to 200 of the 200-point height.
    // y 190 sits halfway and gets alpha 0.5, and y 100 lies before the fade and stays opaque.
    curtain->setPoints({0.5f, 0.9f}, {0.5f, 1.0f});
    EXPECT_EQ(curtain->colorAt({50, 100}).a, 1);
    EXPECT_NEAR(curtain->colorAt({50, 190}).a, 0.5, 0.01);
    EXPECT_EQ(curtain->colorAt({50, 200}).a, 0);
}

TEST_F(LayerViewsTest, EvenOddShapeLeavesAHole)
{
    HeadlessApp app;
    auto dim = View::make<ShapeView>(app.window().bounds());
    dim->addRect(app.window().bounds());
    // The second rectangle lies inside the first, so even-odd filling leaves it unfilled.
    dim->addRect({100, 100, 50, 50});
    dim->setFillColor(Color::black(200 / 255.f));
    app.window().setBackgroundColor(Color::white());
    app.window().addSubview(dim);
    EXPECT_FALSE(dim->containsPoint({120, 120}));
    EXPECT_TRUE(dim->containsPoint({20, 20}));
    auto frame = app.render();
    EXPECT_EQ(app.pixelAt(frame, {120, 120}), Color::white());
    // Black at 200/255 alpha over white leaves red near 55/255, below 0.3.
    EXPECT_LT(app.pixelAt(frame, {20, 20}).r, 0.3);
}

TEST_F(LayerViewsTest, EmitterFollowsItsAnimatedBirthRateAndStopsWhenEmpty)
{
    HeadlessApp app;
    auto emitter = View::make<EmitterView>(Rect(0, 0, 200, 200));
    emitter->emitterPosition = {100, 100};
    emitter->emitterShape = EmitterView::Shape::Circle;
    emitter->emitterSize = {1, 1};
    EmitterCell stars;
    stars.name = "stars";
    stars.contents = std::make_shared<Image>(4, 4, 2);
    stars.birthRate = 100;
    stars.lifetime = 0.5f;
    stars.lifetimeRange = 0.05f;
    stars.velocity = 100;
    // 2π radians, so particles leave in every direction.
    stars.emissionRange = 6.2831853f;
    emitter->setCells({stars});
    app.window().addSubview(emitter);
    // The key path picks out the cell by the name "stars" given above.
    auto ramp = std::make_shared<BasicAnimation>("emitterCells.stars.birthRate");
    ramp->fromValue = 0.f;
    ramp->toValue = 100.f;
    ramp->timing.duration = 0.25;
    ramp->timing.curve = AnimationCurve::Linear;
    // Keeping the finished animation holds the rate at 100 after the 0.25 s ramp.
    ramp->timing.removedOnCompletion = false;
    emitter->addAnimation(ramp, "animate_birthRate");
    app.advance(100);
    size_t early = emitter->particleCount();
    app.advance(300);
    EXPECT_GT(emitter->particleCount(), early);  // the rate has risen
    // Born in the last half second: 12.5 during the ramp, 15 at the full rate since.
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 28, 4);
    emitter->setValueForKeyPath("emitterCells.stars.birthRate", 0);
    // 600 ms is longer than the longest lifetime of 0.55 s, so every particle has died.
    app.advance(600);
    EXPECT_EQ(emitter->particleCount(), 0u);
    // Nothing is left due on the main run loop once the emitter is empty.
    EXPECT_FALSE(RunLoop::main().nextDueMs().has_value());
}

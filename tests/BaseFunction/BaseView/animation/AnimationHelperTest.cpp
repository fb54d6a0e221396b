/*
 * Drives AnimationHelper's effects on a 40×20 view in a headless window by advancing the test
 * clock and reading the view's presentation values. These drawn values differ from the model
 * values while an animation runs. drawnScale and drawnY read the a and ty entries of the
 * presentation transform. The cases cover endless rotations, a shake fed by a scripted random
 * source, damage and combo numbers with their completion answers, bounce and pop-in, repeating
 * fades and bobs, a particle burst, curtain removal and a delayed block.
 */
#include "BaseFunction/BaseView/animation/AnimationDelayBlock.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "platform/foundation/RandomSource.h"
#include "platform/foundation/ScriptedRandom.h"
#include "platform/ui/EmitterView.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <cmath>
#include <numbers>
#include <vector>

using platform::AffineTransform;
using platform::View;

class AnimationHelperTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        owned = std::make_unique<HeadlessApp>();
        view = View::make(platform::Rect(100, 100, 40, 20));
        app().window().addSubview(view);
    }
    // The a entry is the horizontal scale whenever no rotation is applied.
    float drawnScale() const { return view->presentationTransform().a; }
    // The ty entry is the drawn vertical offset from the view's place.
    float drawnY() const { return view->presentationTransform().ty; }

    std::unique_ptr<HeadlessApp> owned;
    void TearDown() override
    {
        // The app is dropped first, so the window and its animations end before BrinholdTest's own
        // tear-down.
        owned.reset();
        BrinholdTest::TearDown();
    }
    HeadlessApp& app() { return *owned; }
    std::shared_ptr<View> view;
    // Collects completion answers from the effects in the order they arrive.
    std::vector<bool> answers;
};

TEST_F(AnimationHelperTest, TurnsTakeTwiceTheGivenDuration)
{
    struct Case {
        std::function<void()> start;
        int64_t periodMs;
        float quarterSine;  // sin of the angle a quarter period in: +1 clockwise, -1 counter-clockwise
    };
    // The default turn lasts 12 s and runs counter-clockwise. A duration of 2.0 gives a 4 s
    // period, twice the given time, and true makes it turn clockwise.
    std::vector<Case> cases = {
        {[&] { AnimationHelper::animateRotate(view); }, 12000, -1},
        {[&] { AnimationHelper::animateRotate(view, 2.0, true); }, 4000, 1},
        {[&] { AnimationHelper::animateRotate(view, 2.0); }, 4000, -1},
    };
    for (auto& c : cases) {
        c.start();
        EXPECT_TRUE(view->hasAnimation("rotation"));
        // A quarter period in, the sine of the angle is ±1, read from the b entry.
        advance(c.periodMs / 4);
        EXPECT_NEAR(view->presentationTransform().b, c.quarterSine, 1e-3);
        // The rest of the period plus ten whole turns brings the angle back to zero, so a reads 1
        // and the animation is still there.
        advance(c.periodMs * 3 / 4 + c.periodMs * 10);
        EXPECT_NEAR(view->presentationTransform().a, 1, 1e-3) << "still turning after whole turns";
        EXPECT_TRUE(view->hasAnimation("rotation"));
        // Cleared so that the next case starts from no rotation.
        view->removeAllAnimations();
    }
}

TEST_F(AnimationHelperTest, AShakeMakesOneStepPer20MsAndEndsAtIdentity)
{
    // Draws of 25 and 3 give 25 % 20 - 10 = -5 and 3 - 10 = -7 for the first, full-size step.
    platform::RandomSource::setLooks(std::make_shared<platform::ScriptedRandom>(std::vector<uint32_t>{25, 3}));
    // A shake of 10 over 0.25 s applies its first step at once and runs 12 steps of 20 ms, so it
    // is still animating at 239 ms and back at identity at 240 ms.
    AnimationHelper::shakeView(view, 10, 0.25f);
    EXPECT_EQ(view->transform(), AffineTransform::translation(-5, -7));
    advance(12 * 20 - 1);
    EXPECT_TRUE(view->isAnimating());
    advance(1);
    EXPECT_TRUE(view->transform().isIdentity());
    EXPECT_FALSE(view->isAnimating());

    // At 0.015 s nothing is animated and the transform stays at identity.
    AnimationHelper::shakeView(view, 10, 0.015f);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_TRUE(view->transform().isIdentity());
}

TEST_F(AnimationHelperTest, DamageNumbersFloatFadeAndReset)
{
    // A normal number keeps full alpha at 200 ms and is partly faded at 500 ms. By 700 ms it has
    // answered finished, reset its transform and left its alpha at 0.
    AnimationHelper::animateDamage(view, false, -10, [&](bool finished) { answers.push_back(finished); });
    advance(200);
    EXPECT_NEAR(view->presentationAlpha(), 1, 1e-3);
    advance(300);
    EXPECT_GT(view->presentationAlpha(), 0);
    EXPECT_LT(view->presentationAlpha(), 1);
    advance(200);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(view->transform().isIdentity());
    EXPECT_EQ(view->alpha(), 0);

    // A critical number grows to 1.8, settles at 1.2 ten points higher, fades and gets its frame back.
    auto start = platform::Rect(100, 100, 40, 20);
    // Alpha is restored because the first run left it at 0.
    view->setAlpha(1);
    AnimationHelper::animateDamage(view, true, -10, [&](bool finished) { answers.push_back(finished); });
    advance(200);
    EXPECT_NEAR(drawnScale(), 1.8f, 1e-3);
    advance(800);
    EXPECT_NEAR(drawnScale(), 1.2f, 1e-3);
    // The centre starts at 110 (100 + 20 / 2) and ends ten points higher, at 100.
    EXPECT_NEAR(view->presentationCenter().y, 110 - 10, 1e-3);
    EXPECT_GT(view->presentationAlpha(), 0);
    advance(100);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // Once the number finishes at 1100 ms, the frame is back to the starting rectangle.
    EXPECT_EQ(view->frame(), start);
}

TEST_F(AnimationHelperTest, ComboIgnoresTheOffsetAndAlwaysAnswersYes)
{
    // The offset of 500 has no effect: ty ends at 0, and the effect answers true at exactly 1300
    // ms.
    AnimationHelper::animateCombo(view, true, 500, [&](bool finished) { answers.push_back(finished); });
    EXPECT_NEAR(view->presentationAlpha(), 0, 1e-3);
    advance(150);
    EXPECT_NEAR(drawnScale(), 1.1f, 1e-3);
    EXPECT_NEAR(view->presentationAlpha(), 1, 1e-3);
    advance(1149);
    EXPECT_TRUE(answers.empty());
    advance(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The final scale is the pop's 1.1 times a further 1.2, which is about 1.32.
    EXPECT_NEAR(view->transform().a, 1.1f * 1.2f, 1e-4);
    EXPECT_EQ(view->transform().ty, 0);
}

TEST_F(AnimationHelperTest, CountersBounceAndPanelsPopIn)
{
    // Two and a half passes there and back of 0.1 s each way end grown, then it settles.
    AnimationHelper::animateOnCountChanged(view);
    advance(100);
    EXPECT_NEAR(drawnScale(), 1.2f, 1e-3);
    advance(100);
    EXPECT_NEAR(drawnScale(), 1.0f, 1e-3);
    advance(300);
    EXPECT_NEAR(drawnScale(), 1.2f, 1e-3);
    EXPECT_TRUE(view->isAnimating());
    // After three grown peaks at 100, 300 and 500 ms, the bounce settles back to identity at 600
    // ms.
    advance(100);
    EXPECT_TRUE(view->transform().isIdentity());
    EXPECT_FALSE(view->isAnimating());

    bool bounced = false;
    // The optional block has run by 300 ms.
    AnimationHelper::animateOnCountChanged(view, [&] { bounced = true; });
    advance(300);
    EXPECT_TRUE(bounced);

    // The popup sets the model alpha to 1 at once while the drawn alpha starts at 0; the view
    // grows to 1.1 by 200 ms and settles by 300 ms.
    AnimationHelper::showViewWithPopup(view);
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_NEAR(view->presentationAlpha(), 0, 1e-3);
    advance(200);
    EXPECT_NEAR(drawnScale(), 1.1f, 1e-3);
    advance(100);
    EXPECT_TRUE(view->transform().isIdentity());
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(AnimationHelperTest, EndlessEffectsKeepGoingAndStartWhereTheySay)
{
    // A null view is passed first; the test only goes on if that call returns.
    AnimationHelper::animateAdorn(nullptr);
    // The adorn fade starts at 0.2, reaches 0.9 at 2.5 s and is back at 0.2 at 5 s, repeating.
    AnimationHelper::animateAdorn(view);
    EXPECT_NEAR(view->presentationAlpha(), 0.2f, 1e-3);
    advance(2500);
    EXPECT_NEAR(view->presentationAlpha(), 0.9f, 1e-3);
    advance(2500);
    EXPECT_NEAR(view->presentationAlpha(), 0.2f, 1e-3);
    view->removeAllAnimations();

    // The arrow starts 8 points up when pointing down and bobs back to its place.
    AnimationHelper::flowArrow(view, 8, true);
    EXPECT_NEAR(drawnY(), -8, 1e-3);
    advance(500);
    EXPECT_NEAR(drawnY(), 0, 1e-3);
    advance(500);
    EXPECT_NEAR(drawnY(), -8, 1e-3);
    view->removeAllAnimations();

    // The transform is reset after the arrow so that flow starts from rest.
    view->setTransform(AffineTransform::identity());
    // With an amount of 5 over 1 s, the drawn offset reaches +5 at 1 s and the animation keeps
    // repeating.
    AnimationHelper::flow(view, 5, true, 1.0);
    advance(1000);
    EXPECT_NEAR(drawnY(), 5, 1e-3);
    EXPECT_TRUE(view->isAnimating());
}

TEST_F(AnimationHelperTest, StarBurstStopsBirthsThenLeavesAfterTheLastParticle)
{
    bool done = false;
    size_t before = view->subviews().size();
    // The burst adds exactly one emitter view, as the last subview.
    AnimationHelper::animateCircleParticle(view, {20, 10}, 30, nullptr, 40, 1.0f, 2.0, [&] { done = true; });
    ASSERT_EQ(view->subviews().size(), before + 1);
    auto* emitter = dynamic_cast<platform::EmitterView*>(view->subviews().back().get());
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->hasAnimation("animate_birthRate"));
    advance(2000);
    // At 2 s the birth rate is 0. The done block runs 1.1 s later, at 3.1 s, and removes the
    // emitter.
    EXPECT_EQ(emitter->cells().front().birthRate, 0);
    advance(1099);
    EXPECT_FALSE(done);
    advance(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(view->subviews().size(), before);
}

TEST_F(AnimationHelperTest, CurtainRemovalNeedsAParent)
{
    bool done = false;
    auto orphan = View::make();
    // A view without a superview never reaches its completion.
    AnimationHelper::transitionRemoveView(orphan, 1.0, [&] { done = true; });
    advance(1000);
    EXPECT_FALSE(done);

    AnimationHelper::transitionRemoveView(view, 1.0, [&] { done = true; });
    advance(500);
    // The view is detached halfway through, but done fires only when the full second is over.
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_FALSE(done);
    advance(500);
    EXPECT_TRUE(done);
}

TEST_F(AnimationHelperTest, DelayedBlocksRunOnceAfterTheirDelay)
{
    int runs = 0;
    // With a 0.5 s delay the block runs at 500 ms and does not run again during the following
    // second.
    AnimationDelayBlock::create()->performBlock([&] { ++runs; }, 0.5);
    advance(499);
    EXPECT_EQ(runs, 0);
    advance(1);
    advance(1000);
    EXPECT_EQ(runs, 1);
}

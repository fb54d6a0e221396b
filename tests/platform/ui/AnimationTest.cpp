/*
 * Tests view animation against the fixture's fake clock. Implicit View::animate blocks set the
 * model value at once, while the presentation value moves toward it over time. Explicit basic,
 * keyframe and group animations are added to views under keys. Completion callbacks get true when
 * an animation runs to its end, and false when it is cut short by a newer animation, by removal,
 * or by its view leaving the window. Further cases cover fractional and whole repeats with
 * autoreverse, delays, the Animator finishing finite work at once, and the frame interval a window
 * is asked to draw at.
 */
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"

using namespace platform;

class AnimationTest : public BrinholdTest {
protected:
    // Each test starts with view in window; several rely on its centre being (50, 50), the middle
    // of this 100 by 100 frame.
    void SetUp() override
    {
        BrinholdTest::SetUp();
        window = std::make_shared<Window>();
        view = View::make(Rect(0, 0, 100, 100));
        window->addSubview(view);
    }
    // The transform's a entry, which is the x scale while no rotation is applied.
    float scaleNow() const { return view->presentationTransform().a; }
    std::shared_ptr<Window> window;
    ViewPtr view;
};

TEST_F(AnimationTest, ModelChangesAtOnceAndTheDrawnValueFollows)
{
    std::vector<bool> done;
    AnimationTiming timing;
    timing.duration = 1.0;
    timing.curve = AnimationCurve::Linear;
    View::animate(timing, [&] { view->setAlpha(0); }, [&](bool finished) { done.push_back(finished); });
    // The model already reads 0, while the drawn alpha starts at 1 and falls linearly: 250 ms into
    // 1000 gives 0.75.
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_FLOAT_EQ(view->presentationAlpha(), 1);
    advance(250);
    EXPECT_NEAR(view->presentationAlpha(), 0.75, 1e-3);
    // At 999 ms the animation is not over yet, and the completion fires with true exactly at 1000.
    advance(749);
    EXPECT_TRUE(done.empty());
    advance(1);
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(AnimationTest, FractionalRepeatWithAutoreverseEndsAtTheTarget)
{
    // The counter bounce: 0.1 s passes, 2.5 times there and back, ending at the far value.
    std::vector<bool> done;
    View::animate(0.1, [&] {
        View::setAnimationRepeatCount(2.5f);
        View::setAnimationRepeatAutoreverses(true);
        View::setAnimationCurve(AnimationCurve::Linear);
        view->setTransform(AffineTransform::scale(1.2f, 1.2f));
    }, [&](bool finished) { done.push_back(finished); });
    // Each half pass takes 100 ms: out to 1.2 by 100 ms, back to 1.0 by 200 ms, then outward
    // again, halfway at 250 ms giving 1.1.
    advance(100);
    EXPECT_NEAR(scaleNow(), 1.2, 1e-3);  // out
    advance(100);
    EXPECT_NEAR(scaleNow(), 1.0, 1e-3);  // back
    advance(50);
    EXPECT_NEAR(scaleNow(), 1.1, 1e-3);
    // At 499 ms the third outward half pass is one millisecond from its end, so the value is near
    // 1.2 and no completion has run yet.
    advance(249);
    EXPECT_NEAR(scaleNow(), 1.2, 1e-2);  // third outward half pass
    EXPECT_TRUE(done.empty());
    advance(1);  // 500 ms = 2.5 x (0.1 there + 0.1 back)
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_NEAR(scaleNow(), 1.2, 1e-3);
}

TEST_F(AnimationTest, WholeRepeatsWithAutoreverseEndAtTheStartThenShowTheModel)
{
    AnimationTiming timing;
    timing.duration = 0.1;
    timing.repeatCount = 2;
    timing.autoreverses = true;
    bool finished = false;
    View::animate(timing, [&] { view->setAlpha(0.5f); }, [&](bool f) { finished = f; });
    // Two repeats of 200 ms there and back end at 400 ms on the start value 1. After that the
    // drawn value is the model's 0.5.
    advance(399);
    EXPECT_GT(view->presentationAlpha(), 0.99);
    advance(1);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(view->presentationAlpha(), 0.5f);
}

TEST_F(AnimationTest, InterruptedAnimationReportsNotFinished)
{
    std::vector<std::string> log;
    View::animate(1.0, [&] { view->setAlpha(0); }, [&](bool f) { log.push_back(f ? "first yes" : "first no"); });
    advance(300);
    AnimationTiming half;
    half.duration = 0.5;
    // Starting a second alpha animation at 300 ms interrupts the first, whose completion runs with
    // false. The second completes 500 ms later.
    View::animate(half, [&] { view->setAlpha(1); }, [&](bool f) { log.push_back(f ? "second yes" : "second no"); }, true);
    runUntilIdle();
    EXPECT_EQ(log, std::vector<std::string>{"first no"});
    EXPECT_LT(view->presentationAlpha(), 1);  // begins from where the first one was
    advance(500);
    EXPECT_EQ(log, (std::vector<std::string>{"first no", "second yes"}));
}

TEST_F(AnimationTest, RemovalAndDelay)
{
    std::vector<bool> done;
    AnimationTiming timing;
    timing.duration = 0.2;
    timing.delay = 0.5;
    View::animate(timing, [&] { view->setCenter({200, 200}); }, [&](bool f) { done.push_back(f); });
    // 400 ms is still within the 500 ms delay.
    advance(400);
    EXPECT_EQ(view->presentationCenter(), (Point{50, 50}));  // still waiting: the old value shows
    view->removeFromSuperview();                             // leaving the window ends it
    runUntilIdle();
    // The delayed animation never played, so its completion reports false and the drawn centre
    // becomes the model value.
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_EQ(view->presentationCenter(), (Point{200, 200}));
}

TEST_F(AnimationTest, ForeverRepeatsUntilRemoved)
{
    auto spin = std::make_shared<BasicAnimation>("transform.rotation.z");
    spin->fromValue = 0.f;
    spin->toValue = 6.2831853f;
    spin->timing.duration = 4;
    spin->timing.curve = AnimationCurve::Linear;
    spin->timing.repeatCount = kRepeatForever;
    std::vector<std::string> log;
    spin->onStart = [&] { log.push_back("start"); };
    spin->onStop = [&](bool f) { log.push_back(f ? "stop yes" : "stop no"); };
    view->addAnimation(spin, "rotation");
    runUntilIdle();
    // 41 s is ten 4 s turns plus 1 s, which is a quarter of a turn at linear speed.
    advance(41000);  // 10 turns and a quarter
    AffineTransform t = view->presentationTransform();
    EXPECT_NEAR(t.b, 1, 1e-3);  // a quarter turn: sin = 1
    EXPECT_EQ(view->animationKeys(), std::vector<std::string>{"rotation"});
    // Removing the endless spin by key makes its onStop report false and returns the drawn
    // transform to identity.
    view->removeAnimation("rotation");
    runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop no"}));
    EXPECT_EQ(view->presentationTransform(), AffineTransform::identity());
}

TEST_F(AnimationTest, KeyframesOnContentsPlayFramesOnceAndReport)
{
    auto imageView = View::make<ImageView>(Rect(0, 0, 10, 10));
    window->addSubview(imageView);
    std::vector<ImagePtr> frames = {std::make_shared<Image>(1, 1), std::make_shared<Image>(1, 1), std::make_shared<Image>(1, 1)};
    auto play = std::make_shared<KeyframeAnimation>("contents");
    play->values.assign(frames.begin(), frames.end());
    play->timing.duration = 0.3;
    play->timing.curve = AnimationCurve::Linear;
    bool finished = false;
    play->onStop = [&](bool f) { finished = f; };
    imageView->addAnimation(play);
    auto shown = [&] { return std::get<ImagePtr>(imageView->presentationValue(AnimatedProperty::Contents)); };
    // Three frames over 300 ms, linearly, give each frame 100 ms. Sampling at 50, 150 and 250 ms
    // lands in the middle of frames 0, 1 and 2, and the animation ends at 300 ms.
    advance(50);
    EXPECT_EQ(shown(), frames[0]);
    advance(100);
    EXPECT_EQ(shown(), frames[1]);
    advance(100);
    EXPECT_EQ(shown(), frames[2]);
    advance(50);
    EXPECT_TRUE(finished);
    EXPECT_EQ(shown(), nullptr);  // back to the view's own (empty) picture
}

TEST_F(AnimationTest, GroupKeepsItsEndStateWhenNotRemoved)
{
    auto group = std::make_shared<AnimationGroup>();
    auto move = std::make_shared<BasicAnimation>("position");
    move->toValue = Point{10, 10};
    auto fade = std::make_shared<BasicAnimation>("opacity");
    fade->toValue = 0.f;
    group->animations = {move, fade};
    group->timing.duration = 1;
    group->timing.fillForwards = true;
    group->timing.removedOnCompletion = false;
    bool finished = false;
    // What the completion holds is let go once it has run, though the group stays on the view.
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldWatch = held;
    // onStop holds the only remaining owner of held once the test resets its own pointer, so
    // heldWatch expiring shows the callback was released after it ran.
    group->onStop = [&finished, held](bool f) { finished = f; };
    view->addAnimation(group, "turn");
    // The test drops its own pointer to the group; the group still plays to its end while it stays
    // on the view.
    group.reset();
    held.reset();
    advance(1500);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(heldWatch.expired());
    // At 1500 ms, past the 1 s end, fillForwards with removedOnCompletion false keeps the end
    // values showing. Removing all animations brings back the model centre.
    EXPECT_EQ(view->presentationCenter(), (Point{10, 10}));
    EXPECT_FLOAT_EQ(view->presentationAlpha(), 0);
    view->removeAllAnimations();
    EXPECT_EQ(view->presentationCenter(), (Point{50, 50}));
}

TEST_F(AnimationTest, FinishingEndsFiniteAnimationsAndTheStepsTheyStartAtOnceButNotEndlessOnes)
{
    std::vector<std::string> log;
    // The fade's completion starts a move, so finishing must also complete animations that
    // completions start during the same call.
    View::animate(1, [&] { view->setAlpha(0); }, [&](bool finished) {
        log.push_back(finished ? "fade yes" : "fade no");
        View::animate(1, [&] { view->setCenter({0, 0}); }, [&](bool f) { log.push_back(f ? "move yes" : "move no"); });
    });
    auto spin = std::make_shared<BasicAnimation>("transform.rotation.z");
    spin->toValue = 6.2831853f;
    spin->timing.repeatCount = kRepeatForever;
    spin->onStop = [&](bool) { log.push_back("spin stopped"); };
    auto spinner = View::make(Rect(0, 0, 10, 10));
    spinner->addAnimation(spin, "rotation");
    // Recorded to show that finishing does not advance the fake clock.
    const int64_t startMs = clock->monotonicMs();

    // True because finite animations were ended. The second call finds none and returns false, and
    // the endless spin keeps its key.
    EXPECT_TRUE(Animator::shared()->finishFiniteAnimations());

    EXPECT_EQ(log, (std::vector<std::string>{"fade yes", "move yes"}));
    EXPECT_FALSE(Animator::shared()->finishFiniteAnimations());
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(spinner->animationKeys(), std::vector<std::string>{"rotation"});
    EXPECT_EQ(clock->monotonicMs(), startMs);
}

TEST_F(AnimationTest, CurvesEaseAsNamed)
{
    // EaseIn lags linear early on and EaseOut leads it; EaseInOut passes through the midpoint and
    // ends at 1.
    EXPECT_FLOAT_EQ(applyCurve(AnimationCurve::Linear, 0.25f), 0.25f);
    EXPECT_LT(applyCurve(AnimationCurve::EaseIn, 0.25f), 0.25f);
    EXPECT_GT(applyCurve(AnimationCurve::EaseOut, 0.25f), 0.25f);
    EXPECT_NEAR(applyCurve(AnimationCurve::EaseInOut, 0.5f), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(applyCurve(AnimationCurve::EaseInOut, 1), 1);
}

TEST_F(AnimationTest, IdleScreenSchedulesNothing)
{
    View::animate(0.2, [&] { view->setAlpha(0.5f); });
    // Once the 200 ms animation has ended, nothing should remain scheduled on the main run loop.
    advance(300);
    EXPECT_FALSE(RunLoop::main().nextDueMs().has_value());
}

TEST_F(AnimationTest, WindowDrawsFramesOnlyForAnimationsThatMoveInIt)
{
    // Each case places one animated view and names the frame interval the Animator should report
    // for the window, or none.
    struct Case {
        const char* name;
        float repeatCount;
        double delay;
        bool hidden;
        enum { InWindow, OffWindow, InMask } place;
        std::optional<int64_t> frameMs;
    };
    const Case cases[] = {
        {"moving", 0, 0, false, Case::InWindow, 16},
        {"endless decoration", kRepeatForever, 0, false, Case::InWindow, 33},
        {"waiting for its delay", 0, 1, false, Case::InWindow, std::nullopt},
        {"hidden", kRepeatForever, 0, true, Case::InWindow, std::nullopt},
        {"off the window", kRepeatForever, 0, false, Case::OffWindow, std::nullopt},
        {"inside the mask of a shown view", 0, 0, false, Case::InMask, 16},
    };
    // Expected: 16 ms for a finite animation that is shown, 33 ms for an endless one, and none
    // while it is delayed, hidden or outside the window.
    for (const auto& c : cases) {
        auto moving = View::make(Rect(0, 0, 50, 50));
        auto masked = View::make(Rect(0, 0, 50, 50));
        if (c.place == Case::InWindow) window->addSubview(moving);
        // Here the moving view belongs to the mask of a view that is in the window, rather than
        // being placed in the window itself.
        if (c.place == Case::InMask) {
            auto mask = View::make(Rect(0, 0, 50, 50));
            mask->addSubview(moving);
            masked->setMaskView(mask);
            window->addSubview(masked);
        }
        moving->setHidden(c.hidden);
        AnimationTiming timing;
        timing.duration = 2;
        timing.repeatCount = c.repeatCount;
        timing.delay = c.delay;
        View::animate(timing, [&] { moving->setAlpha(0.5f); });
        // 10 ms in, every animation is running but far from its 2 s end, except the one still
        // waiting out its 1 s delay.
        advance(10);
        EXPECT_EQ(Animator::shared()->frameIntervalMs(*window), c.frameMs) << c.name;
        // Each case removes its views and animations so the next starts clean, and the final check
        // expects no interval once all are gone.
        moving->removeAllAnimations();
        moving->removeFromSuperview();
        masked->removeFromSuperview();
    }
    EXPECT_EQ(Animator::shared()->frameIntervalMs(*window), std::nullopt);
}

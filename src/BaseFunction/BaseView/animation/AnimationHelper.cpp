/*
 * Builds short view effects from View::animate blocks and layer animations. Multi-stage effects
 * chain their steps through completion callbacks, so each stage starts only when the one before it
 * ends. The shake is a list of random offsets that is walked by a recursive overload. The star
 * burst adds an emitter view and uses two AnimationDelayBlock timers, first to stop emission and
 * then to remove the emitter. The two curtain effects hand the work to a TransitionPeer. The
 * helper keeps no state: each call works only on the view passed in.
 */
#include "BaseFunction/BaseView/animation/AnimationHelper.h"

#include "BaseFunction/BaseView/animation/AnimationDelayBlock.h"
#include "BaseFunction/BaseView/transition/TransitionPeer.h"
#include "platform/foundation/RandomSource.h"
#include "platform/ui/EmitterView.h"

#include <algorithm>
#include <numbers>

using platform::AffineTransform;
using platform::AnimationCurve;
using platform::AnimationTiming;
using platform::View;

namespace {
// One full turn in radians. It is used for the rotation's end value and for the emitter's emission
// range, which covers a whole circle.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Length of each shake step. With the default 0.25 s, 0.25 / 0.02 truncates to 12 steps.
constexpr double kShakeStepSeconds = 0.02;
const char* const kStarsCell = "stars";
// Key path into the cell named kStarsCell. It only reaches the cell while that cell's name stays
// "stars", so the two constants must change together.
const char* const kStarsBirthRateKey = "emitterCells.stars.birthRate";

// Packs a duration, a curve and a start delay for the overloads of View::animate and
// BasicAnimation that take a timing.
AnimationTiming timing(double duration, AnimationCurve curve = AnimationCurve::EaseInOut, double delay = 0)
{
    AnimationTiming t;
    t.duration = duration;
    t.curve = curve;
    t.delay = delay;
    return t;
}

AffineTransform scale(float s) { return AffineTransform::scale(s, s); }

// Animates the transform back to identity. The completion is optional, and an empty one is passed
// on as it is.
void toIdentity(const AnimationHelper::ViewPtr& view, double duration, std::function<void(bool)> completion = {})
{
    View::animate(duration, [&] { view->setTransform(AffineTransform::identity()); }, std::move(completion));
}

// A transform animation that runs for ever, going there and back.
void swing(const AnimationHelper::ViewPtr& view, double duration, AnimationCurve curve, const AffineTransform& to)
{
    // The repeat count, autoreverse and curve are set inside the same block as the transform, so
    // they apply to this animation only. The view moves to `to` and back again, endlessly.
    View::animate(duration, [&] {
        View::setAnimationRepeatCount(platform::kRepeatForever);
        View::setAnimationRepeatAutoreverses(true);
        View::setAnimationCurve(curve);
        view->setTransform(to);
    });
}
}  // namespace

// A bounce: the view grows to 1.2× in 0.1 s and autoreverses. A repeat count of 2.5 stops half way
// through a cycle, at the grown end, which matches the model transform set in the block. The
// completion then eases back from 1.2× to identity in 0.1 s.
void AnimationHelper::animateOnCountChanged(const ViewPtr& view)
{
    if (!view) return;
    View::animate(
        0.1,
        [&] {
            View::setAnimationRepeatCount(2.5f);
            View::setAnimationRepeatAutoreverses(true);
            view->setTransform(scale(1.2f));
        },
        [view](bool finished) {
            // An interrupted bounce gets no reset, so the view keeps whatever transform the
            // interruption left.
            if (finished) toIdentity(view, 0.1);
        });
}

// A single grow to 1.2× in 0.15 s, then a shrink back in 0.15 s. The caller's completion runs only
// if both stages report finished.
void AnimationHelper::animateOnCountChanged(const ViewPtr& view, std::function<void()> completion)
{
    if (!view) return;
    View::animate(0.15, [&] { view->setTransform(scale(1.2f)); }, [view, completion](bool finished) {
        if (!finished) return;
        toIdentity(view, 0.15, [completion](bool done) {
            if (done && completion) completion();
        });
    });
}

// A shrink to 0.8× in 0.15 s, then, if it finished, a return to identity in another 0.15 s.
void AnimationHelper::animateInCountChanged(const ViewPtr& view)
{
    if (!view) return;
    View::animate(
        0.15,
        [&] {
            View::setAnimationRepeatCount(1);
            view->setTransform(scale(0.8f));
        },
        [view](bool finished) {
            if (finished) toIdentity(view, 0.15);
        });
}

void AnimationHelper::animateAdorn(const ViewPtr& view, float fromAlpha, float toAlpha, float duration)
{
    if (!view) return;
    // The start value is set outside the animation, so the pulse always begins at fromAlpha and
    // not at the view's current transparency.
    view->setAlpha(fromAlpha);
    View::animate(duration, [&] {
        View::setAnimationRepeatCount(platform::kRepeatForever);
        View::setAnimationRepeatAutoreverses(true);
        View::setAnimationCurve(AnimationCurve::EaseInOut);
        view->setAlpha(toAlpha);
    });
}

void AnimationHelper::animateAdorn(const ViewPtr& view)
{
    // The defaults pulse between 0.2 and 0.9, and each way takes 2.5 s.
    if (view) animateAdorn(view, 0.2f, 0.9f, 2.5f);
}

void AnimationHelper::animateRotate(const ViewPtr& view, double duration, bool clockwise)
{
    if (!view) return;
    // A layer animation on the z rotation key, not a View::animate block. The view's model
    // transform is never changed, so removing the animation under the key "rotation" leaves the
    // view unturned.
    auto turn = std::make_shared<platform::BasicAnimation>("transform.rotation.z");
    turn->fromValue = 0.f;
    // The sign picks the direction: clockwise ends at +2π, otherwise at −2π.
    turn->toValue = clockwise ? kTwoPi : -kTwoPi;
    // The timing is doubled, so the default of 6 s gives one turn every 12 s. The curve is linear,
    // so the speed stays even across the seams between repeats.
    turn->timing = timing(2 * duration, AnimationCurve::Linear);
    turn->timing.repeatCount = platform::kRepeatForever;
    view->addAnimation(turn, "rotation");
}

void AnimationHelper::animateRotate(const ViewPtr& view, double duration)
{
    animateRotate(view, duration, false);
}

void AnimationHelper::animateRotate(const ViewPtr& view)
{
    animateRotate(view, 6.0, false);
}

// Critical hits grow to 1.8× in 0.2 s, then settle to 1.2× while the centre moves by flowOffset
// over 0.8 s. The fade runs at the same time, from 0.4 s to 1.1 s. Normal hits slide by flowOffset
// over 0.7 s and fade from 0.2 s to 0.7 s. Either path ends with identity restored and alpha left
// at 0.
void AnimationHelper::animateDamage(const ViewPtr& view, bool critical, float flowOffset, std::function<void(bool)> completion)
{
    if (!view) return;
    // The frame is taken before any change, because the critical path moves the centre and has to
    // put it back.
    platform::Rect startFrame = view->frame();
    if (critical) {
        // The second stage ignores the finished flag, so it runs even after an interrupted grow.
        View::animate(0.2, [&] { view->setTransform(scale(1.8f)); }, [view, flowOffset](bool) {
            View::animate(timing(0.8, AnimationCurve::EaseOut), [&] {
                view->setTransform(scale(1.2f));
                // Moving the centre moves the frame without touching the scaled bounds.
                view->setCenter(view->center() + platform::Point{0, flowOffset});
            });
        });
        View::animate(timing(0.7, AnimationCurve::EaseInOut, 0.4), [&] { view->setAlpha(0); },
                      [view, startFrame, completion](bool finished) {
                          view->setTransform(AffineTransform::identity());
                          // The transform is reset before the frame, so the restored frame is not
                          // scaled again. This undoes the centre shift made above.
                          view->setFrame(startFrame);
                          if (completion) completion(finished);
                      });
        return;
    }
    // The float is a translation transform, so resetting to identity in the completion is enough
    // to undo it here.
    View::animate(timing(0.7, AnimationCurve::EaseOut), [&] { view->setTransform(AffineTransform::translation(0, flowOffset)); });
    View::animate(timing(0.5, AnimationCurve::EaseInOut, 0.2), [&] { view->setAlpha(0); }, [view, completion](bool finished) {
        view->setTransform(AffineTransform::identity());
        if (completion) completion(finished);
    });
}

void AnimationHelper::animateDamage(const ViewPtr& view, bool critical, float flowOffset)
{
    animateDamage(view, critical, flowOffset, {});
}

void AnimationHelper::animateDamage(const ViewPtr& view, bool critical)
{
    // The default offset is −10 on the y axis.
    animateDamage(view, critical, -10, {});
}

// The number starts 1.2× larger than its base and transparent, then shrinks to the base and
// appears in 0.15 s. After a 1 s hold it grows and fades out in another 0.15 s. A critical combo
// first scales to 1.1, so base is 1.1× and grown is 1.32×.
void AnimationHelper::animateCombo(const ViewPtr& view, bool critical, float, std::function<void(bool)> completion)
{
    if (!view) return;
    if (critical) view->setTransform(scale(1.1f));
    // The base is read after the critical pre-scale, so the rest size includes it.
    AffineTransform base = view->transform();
    AffineTransform grown = base.scaled(1.2f, 1.2f);
    view->setTransform(grown);
    view->setAlpha(0);
    View::animate(
        0.15,
        [&] {
            view->setTransform(base);
            view->setAlpha(1);
        },
        [view, grown, completion](bool) {
            View::animate(
                timing(0.15, AnimationCurve::EaseInOut, 1.0),
                [&] {
                    view->setTransform(grown);
                    view->setAlpha(0);
                },
                [completion](bool) {
                    // The flags of both stages are ignored, and true is always passed on.
                    if (completion) completion(true);
                },
                true);
        });
}

void AnimationHelper::shakeView(const ViewPtr& view, float maxDistance, float duration)
{
    if (!view) return;
    // Each step i of k = steps..1 draws x and y offsets and scales them by k/steps, so the shake
    // decays linearly. Example: maxDistance 10 and duration 0.25 give 12 steps. Span is 20, so a
    // draw is an integer from −10 to 9, scaled by 12/12 first and by 1/12 last.
    int steps = static_cast<int>(duration / kShakeStepSeconds);
    int span = static_cast<int>(2 * maxDistance);
    // Only looks: drawn apart from the game's course, which a shown battle then shares with a headless one.
    auto& random = platform::RandomSource::looks();
    // A distance below half a point leaves no range to draw from: the offsets stay 0.
    auto draw = [&] { return span > 0 ? static_cast<float>(random.next() % static_cast<uint32_t>(span)) - maxDistance : 0.f; };
    std::vector<float> xs, ys;
    // A duration under 0.02 s gives 0 steps and empty lists. The index overload then returns at
    // once and the view does not move.
    for (int k = steps; k >= 1; --k) {
        float share = static_cast<float>(k) / static_cast<float>(steps);
        float dx = share * draw();
        float dy = share * draw();
        xs.push_back(dx);
        ys.push_back(dy);
    }
    shakeView(view, kShakeStepSeconds, std::move(xs), std::move(ys), 0);
}

void AnimationHelper::shakeView(const ViewPtr& view)
{
    shakeView(view, 10, 0.25f);
}

// Each call animates to the offsets at the index. Its completion moves both lists into the next
// call with index + 1, and after the last pair it resets to identity. The length used is the
// shorter of the two lists.
void AnimationHelper::shakeView(const ViewPtr& view, double duration, std::vector<float> xArray, std::vector<float> yArray, int index)
{
    if (!view) return;
    int count = static_cast<int>(std::min(xArray.size(), yArray.size()));
    // An out-of-range index returns without touching the view, so the transform is not reset in
    // that case.
    if (index < 0 || index >= count) return;
    auto offset = AffineTransform::translation(xArray[index], yArray[index]);
    View::animate(duration, [&] { view->setTransform(offset); },
                  [view, duration, xs = std::move(xArray), ys = std::move(yArray), index, count](bool) mutable {
                      if (index + 1 < count) shakeView(view, duration, std::move(xs), std::move(ys), index + 1);
                      else view->setTransform(AffineTransform::identity());
                  });
}

// The view jumps to base shifted by ∓maxOffset, then swings to base and back for ever. With
// pointDown it starts above by maxOffset, in negative y.
void AnimationHelper::flowArrow(const ViewPtr& view, float maxOffset, bool pointDown)
{
    if (!view) return;
    float start = pointDown ? -maxOffset : maxOffset;
    AffineTransform base = view->transform();
    view->setTransform(base.translated(0, start));
    swing(view, 0.5, AnimationCurve::EaseOut, base);
}

// Unlike flowArrow there is no jump: the view swings from its current transform to base shifted by
// ±maxOffset, taking the given duration each way.
void AnimationHelper::flow(const ViewPtr& view, float maxOffset, bool pointDown, double duration)
{
    if (!view) return;
    AffineTransform base = view->transform();
    swing(view, duration, AnimationCurve::EaseInOut, base.translated(0, pointDown ? maxOffset : -maxOffset));
}

void AnimationHelper::animateCircleParticle(const ViewPtr& view, platform::Point center, float radius, platform::ImagePtr particleImage,
                                            float birthRate, float particleLife, double duration, std::function<void()> completion)
{
    if (!view) return;
    // The cell settings come from the parameters. Example: radius 100 and particleLife 2 give
    // velocity 50 ±10, lifetime 2 ±0.2, and alphaSpeed −0.4 per second.
    platform::EmitterCell stars;
    stars.name = kStarsCell;
    stars.birthRate = birthRate;
    stars.lifetime = particleLife;
    stars.lifetimeRange = particleLife / 10;
    stars.color = platform::Color::white();
    stars.contents = std::move(particleImage);
    // The speed is set so that an average particle covers about the radius during its lifetime.
    stars.velocity = radius / particleLife;
    stars.velocityRange = stars.velocity / 5;
    stars.emissionRange = kTwoPi;
    stars.scale = 1.0f;
    stars.scaleRange = 1.0f;
    stars.alphaRange = 0.3f;
    stars.alphaSpeed = -0.8f / particleLife;

    auto emitter = std::make_shared<platform::EmitterView>(view->bounds());
    emitter->emitterPosition = center;
    emitter->emitterSize = {1, 1};
    emitter->emitterShape = platform::EmitterView::Shape::Circle;
    // This is the longest a particle can live. It is read before `stars` is moved into setCells.
    float afterglow = stars.lifetime + stars.lifetimeRange;
    emitter->setCells({std::move(stars)});
    // The emitter is sized to the view's bounds, so `center` is in the view's own coordinates.
    view->addSubview(emitter);

    auto rise = std::make_shared<platform::BasicAnimation>(kStarsBirthRateKey);
    rise->fromValue = 0.f;
    rise->toValue = birthRate;
    // Emission ramps from 0 to birthRate over the first quarter of the duration. The animation is
    // kept on the layer after it ends.
    rise->timing = timing(duration * 0.25, AnimationCurve::Linear);
    rise->timing.removedOnCompletion = false;
    emitter->addAnimation(rise, "animate_birthRate");

    // After the duration, emission is set to 0. A second delay of afterglow lets the particles
    // still alive die out, then the emitter is removed and the completion runs. The timers keep
    // themselves alive, and their closures keep the emitter alive.
    AnimationDelayBlock::create()->performBlock(
        [emitter, afterglow, completion] {
            emitter->setValueForKeyPath(kStarsBirthRateKey, 0);
            AnimationDelayBlock::create()->performBlock(
                [emitter, completion] {
                    emitter->removeFromSuperview();
                    if (completion) completion();
                },
                afterglow);
        },
        duration);
}

void AnimationHelper::transitionRemoveView(const ViewPtr& view, double duration, std::function<void()> completion)
{
    // A view with no parent gets no transition, and the completion is not called.
    if (!view || !view->superview()) return;
    auto parent = view->superview()->shared_from_this();
    // The curtain covers the parent, not the view itself. The removal is passed as the covered
    // step.
    TransitionPeer::create()->startWith(parent, duration, [view] { view->removeFromSuperview(); }, std::move(completion));
}

void AnimationHelper::transitionCover(const ViewPtr& view, double duration, std::function<void()> covered, std::function<void()> completion)
{
    if (!view) return;
    // Here the curtain covers the view itself, and the caller supplies the covered step.
    TransitionPeer::create()->startWith(view, duration, std::move(covered), std::move(completion));
}

void AnimationHelper::showViewWithPopup(const ViewPtr& view)
{
    if (!view) return;
    // The view starts transparent at 0.6×. In 0.2 s it overshoots to 1.1× while becoming opaque,
    // then settles to identity in 0.1 s whatever the flag.
    view->setAlpha(0);
    view->setTransform(scale(0.6f));
    View::animate(
        0.2,
        [&] {
            view->setAlpha(1);
            view->setTransform(scale(1.1f));
        },
        [view](bool) { toIdentity(view, 0.1); });
}

/*
 * Replaces its current subview with another view by turning snapshots of both like two faces of a
 * cube. replaceSubviewInCube detaches the new view, constuctRotateLayer builds a perspective layer
 * holding the two snapshots, and moveFrom animates that layer. The animation's start and stop
 * handlers block touches, notify the delegate and finally destroy the layer. While the layer
 * exists, no other turn can start.
 */
#include "BaseFunction/BaseView/transition/TransitionView.h"

#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Screen.h"

#include <numbers>

namespace {
// Perspective strength for the rotating layer's sublayers.
constexpr float kPerspective = -0.001f;
constexpr float kFaceOffset = 320;
// π/2 radians, the angle between neighbouring faces of the cube.
constexpr float kHalfTurn = std::numbers::pi_v<float> / 2;
}  // namespace

TransitionView::TransitionView(platform::Rect frame) : View(frame) { setBackgroundColor(platform::Color::clear()); }

void TransitionView::addSubview(const std::shared_ptr<platform::View>& view)
{
    if (!view) return;
    // The previous current subview stays in the hierarchy; only the reference moves.
    mySubView_ = view;
    View::addSubview(view);
}

void TransitionView::replaceSubviewInCube(const std::shared_ptr<platform::View>& view, int direction, float duration)
{
    replaceSubviewInCube(view, direction, duration, true);
}

void TransitionView::replaceSubviewInCube(const std::shared_ptr<platform::View>& view, int direction, float duration, bool isMasked)
{
    // A turn counts as running from the moment its faces are built, so a second request in the
    // same pass cannot build another rotating layer over the first.
    if (!view || transitioning || transformed) return;
    // With no current subview there is nothing to turn away, so the view is simply added.
    if (!mySubView_) {
        addSubview(view);
        return;
    }
    // The new view is detached and only its snapshot is shown during the turn.
    if (view->superview()) view->removeFromSuperview();
    myNewView = view;
    constuctRotateLayer(view, direction, isMasked);
    moveFrom(direction, duration);
}

void TransitionView::cancelTransition()
{
    if (transformed) transformed->removeAnimation(kAnimationKey);
}

void TransitionView::constuctRotateLayer(const std::shared_ptr<platform::View>& view, int direction, bool isMasked)
{
    // Assigning the layer here is what makes replaceSubviewInCube refuse a second turn.
    transformed = std::make_shared<platform::PerspectiveView>(bounds());
    transformed->setAnchorPoint({0.5f, 0.5f});
    transformed->setSublayerTransform(platform::Transform3D::perspective(kPerspective));
    View::addSubview(transformed);

    // The real subview is hidden once its snapshot is the front face.
    transformed->addFace(makeSurface(platform::Transform3D::translation(0, 0, 0), *mySubView_, isMasked));
    mySubView_->setHidden(true);

    auto step = platform::Transform3D::translation(kFaceOffset, 0, 0).concat(platform::Transform3D::rotationY(kHalfTurn));
    // Direction 1 places the new face one quarter turn to the side; any other value applies the
    // step three times, which puts it on the opposite neighbouring side.
    auto second = direction == 1 ? step : step.concat(step).concat(step);
    transformed->addFace(makeSurface(second, *view, isMasked));
}

platform::PerspectiveView::Face TransitionView::makeSurface(const platform::Transform3D& transform, platform::View& view, bool isMasked) const
{
    auto screen = platform::Screen::size();
    // Each face spans the whole screen at scale 1.
    return {captureView(view, isMasked), {0, 0, screen.width, screen.height}, {1.0f, 1.0f}, transform};
}

platform::ImagePtr TransitionView::captureView(platform::View& view) const
{
    // Renders the view into an image at the screen's scale.
    return platform::HeadlessRenderer::snapshot(view, platform::Screen::scale());
}

platform::ImagePtr TransitionView::captureView(platform::View& view, bool) const
{
    // The mask pass fills nothing over the picture, so both forms are the same picture.
    return captureView(view);
}

void TransitionView::moveFrom(int direction, float duration)
{
    float width = platform::Screen::size().width;
    auto animate = [](const char* key, float to) {
        auto part = std::make_shared<platform::BasicAnimation>(key);
        part->toValue = to;
        part->timing.curve = platform::AnimationCurve::Linear;
        return part;
    };
    auto group = std::make_shared<platform::AnimationGroup>();
    // With a screen width of 320 and direction 1, the layer moves to x -160, turns by -π/2 and
    // recedes 160 in z, bringing the second face to the front.
    group->animations = {animate(platform::PerspectiveView::kTranslationXKey, direction == 1 ? -width / 2 : width / 2),
                         animate(platform::PerspectiveView::kRotationYKey, direction == 1 ? -kHalfTurn : kHalfTurn),
                         animate(platform::PerspectiveView::kTranslationZKey, -width / 2)};
    group->timing.duration = duration;
    // Together these keep the final pose on screen until destroyRotateLayer removes the layer.
    group->timing.fillForwards = true;
    group->timing.removedOnCompletion = false;
    // The turn keeps the view alive until it has ended, as an animation keeps its delegate.
    auto self = std::static_pointer_cast<TransitionView>(shared_from_this());
    group->onStart = [self] { self->animationDidStart(); };
    group->onStop = [self](bool finished) { self->animationDidStop(finished); };
    transformed->addAnimation(group, kAnimationKey);
}

void TransitionView::destroyRotateLayer()
{
    if (!transformed) return;
    transformed->removeFromSuperview();
    transformed.reset();
}

void TransitionView::animationDidStart()
{
    transitioning = true;
    // The turning layer lies over the subview, so the subview can be shown again underneath it.
    if (mySubView_) mySubView_->setHidden(false);
    // Remembers the interaction state, so the stop handler restores only what it turned off.
    wasEnabled = isUserInteractionEnabled();
    if (wasEnabled) setUserInteractionEnabled(false);
    if (auto listener = delegate()) listener->TransitionViewDidStart(this);
}

void TransitionView::animationDidStop(bool finished)
{
    transitioning = false;
    // Clearing the layer is what allows the next turn to start.
    destroyRotateLayer();
    myNewView.reset();
    if (wasEnabled) setUserInteractionEnabled(true);
    if (auto listener = delegate()) {
        // A false finish, as when the animation is removed early, reaches the delegate as a
        // cancel.
        if (finished) listener->TransitionViewDidFinish(this);
        else listener->TransitionViewDidCancel(this);
    }
}

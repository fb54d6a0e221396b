/*
 * Runs a curtain transition over a view in two phases, each taking half the duration. begin stores
 * the callbacks and resets the phase, makeCurtains builds two off-screen gradients, and
 * closeCurtains slides them in. When the upper curtain's animation stops, animationDidStop either
 * runs the covered callback and slides them out again, or tears everything down and runs the
 * completion. The phase flag _fill, the curtains and the height are shared by all these steps.
 */
#include "BaseFunction/BaseView/transition/TransitionPeer.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "platform/ui/ImageView.h"

namespace {
// How far the curtains reach while closed: the upper one is opaque down to 60 % of the height,
// the lower one from 40 %, so they overlap in the middle.
constexpr float kClosedShare = 0.3f;
// The masked form always uses this length and ignores the duration it is given.
constexpr double kMaskedSeconds = 1.0;
}  // namespace

void TransitionPeer::startWith(const std::shared_ptr<platform::View>& view, double duration, std::function<void()> covered,
                               std::function<void()> completion)
{
    // A null view starts nothing, so neither callback ever runs.
    if (!view) return;
    begin(duration, std::move(covered), std::move(completion));
    // Touches on the navigation controller's view stay off until the second phase ends.
    setNavigationTouches(false);
    makeCurtains(view->bounds());
    view->addSubview(_topLayer);
    view->addSubview(_bottomLayer);
    closeCurtains();
}

void TransitionPeer::startWithMask(const std::shared_ptr<platform::View>& view, const platform::ImagePtr& maskImage, double,
                                   std::function<void()> covered, std::function<void()> completion)
{
    if (!view) return;
    // The passed duration is unnamed and unused.
    begin(kMaskedSeconds, std::move(covered), std::move(completion));
    makeCurtains(view->bounds());
    auto picture = std::make_shared<platform::ImageView>(view->bounds());
    picture->setImage(maskImage);
    picture->setContentMode(platform::ContentMode::AspectFill);
    auto curtains = std::make_shared<platform::View>(view->bounds());
    curtains->addSubview(_topLayer);
    curtains->addSubview(_bottomLayer);
    // The curtains only shape the picture through the mask; they are never added to the view
    // itself.
    picture->setMaskView(curtains);
    view->addSubview(picture);
    _coverLayer = picture;
    closeCurtains();
}

void TransitionPeer::closeCurtains()
{
    // Only the upper curtain reports its stop, so each pair of slides advances the phase once.
    // With a height of 600 the upper curtain ends at -180 and its opaque part reaches down to 360,
    // while the lower one ends at +180 and is opaque from 240.
    slide(_topLayer, -kClosedShare * height_, kTopFadeInKey, true);
    slide(_bottomLayer, kClosedShare * height_, kBottomFadeInKey, false);
}

void TransitionPeer::begin(double duration, std::function<void()> covered, std::function<void()> completion)
{
    // false marks the closing phase for animationDidStop.
    _fill = false;
    _duration = duration;
    _covered = std::move(covered);
    _completion = std::move(completion);
}

void TransitionPeer::makeCurtains(platform::Rect bounds)
{
    height_ = bounds.height();
    // black(0) is fully transparent black, so each gradient fades to nothing.
    auto opaque = platform::Color::black(), clear = platform::Color::black(0);
    _topLayer = std::make_shared<platform::GradientView>(bounds);
    _topLayer->setColors({opaque, clear});
    // The upper curtain is opaque down to 90 % of its height and clear at its bottom edge; the
    // lower one mirrors this at its top.
    _topLayer->setPoints({0.5f, 0.9f}, {0.5f, 1.0f});
    _bottomLayer = std::make_shared<platform::GradientView>(bounds);
    _bottomLayer->setColors({clear, opaque});
    _bottomLayer->setPoints({0.5f, 0.0f}, {0.5f, 0.1f});
    // Both curtains start a whole height off the view, so they are hidden before they slide.
    _topLayer->setTransform(platform::AffineTransform::translation(0, -height_));
    _bottomLayer->setTransform(platform::AffineTransform::translation(0, height_));
}

void TransitionPeer::slide(const std::shared_ptr<platform::GradientView>& curtain, float toY, const char* key, bool toldOfStop)
{
    auto animation = std::make_shared<platform::BasicAnimation>("transform");
    animation->fromValue = curtain->transform();
    animation->toValue = platform::AffineTransform::translation(0, toY);
    // Each phase takes half, so closing and opening together fill the whole duration.
    animation->timing.duration = _duration / 2;
    // The handler holds a shared pointer to the peer, which keeps it alive while the animation
    // runs.
    if (toldOfStop) animation->onStop = [self = shared_from_this()](bool finished) { self->animationDidStop(finished); };
    // The final transform is set before the animation is added, so the curtain stays where it
    // stopped once the animation ends.
    curtain->setTransform(platform::AffineTransform::translation(0, toY));
    curtain->addAnimation(animation, key);
}

void TransitionPeer::animationDidStop(bool)
{
    // The first stop runs the covered callback while the view is dark and opens the curtains; the
    // second one tears them down.
    if (!_fill) {
        _fill = true;
        if (_covered) _covered();
        slide(_topLayer, -height_, kTopFadeOutKey, true);
        slide(_bottomLayer, height_, kBottomFadeOutKey, false);
        return;
    }
    if (_coverLayer) _coverLayer->removeFromSuperview();
    _topLayer->removeFromSuperview();
    _bottomLayer->removeFromSuperview();
    if (_completion) _completion();
    // Touches are switched on here even after a masked start, which never switched them off.
    setNavigationTouches(true);
}

void TransitionPeer::setNavigationTouches(bool enabled)
{
    ViewManager::shareInstance()->NavigationController()->view()->setUserInteractionEnabled(enabled);
}

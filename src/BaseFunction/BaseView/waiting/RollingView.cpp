/*
 * Scrolls one image sideways without end. setupView puts two copies of the image side by side on a
 * trunk inside a clipped frame, and a looping slide of that trunk lets the copies take turns on
 * screen. The slide restarts whenever the application becomes active, and removeFromSuperview
 * stops it and drops that observer.
 */
#include "BaseFunction/BaseView/waiting/RollingView.h"

#include "BaseFunction/BaseView/waiting/EndlessSlide.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"

using namespace platform;

std::shared_ptr<RollingView> RollingView::initWithImage(ImagePtr image, Point location, double duration)
{
    // A null image gives a zero-sized frame at the location, so nothing shows.
    Size size = image ? image->size() : Size{};
    auto view = std::make_shared<RollingView>(Rect(location, size), std::move(image), duration);
    view->setupView();
    return view;
}

void RollingView::setupView()
{
    setClipsToBounds(true);
    float w = bounds().width(), h = bounds().height();
    // The trunk is twice the image width and starts one width to the left. Example: for a 100×40
    // image it spans x −100…100, with copies at 0 and 100 inside it.
    _trunk = std::make_shared<View>(Rect(-w, 0, 2 * w, h));
    for (float x : {0.f, w}) {
        auto copy = std::make_shared<ImageView>(Rect(x, 0, w, h));
        copy->setImage(_image);
        _trunk->addSubview(copy);
    }
    addSubview(_trunk);
    NotificationCenter::defaultCenter().addObserver(Owner::of(shared_from_this()), Application::kDidBecomeActive,
                                                    [this](const Notification&) { beginAnimation(); });
    beginAnimation();
}

// Passes −w, which is half the trunk's 2w width and also the trunk's starting x.
void RollingView::beginAnimation() { startEndlessSlide(*_trunk, -_trunk->bounds().width() / 2, _duration); }

void RollingView::removeFromSuperview()
{
    // Animations are stopped before detaching, so the slide does not keep running on a removed
    // view.
    _trunk->removeAllAnimations();
    View::removeFromSuperview();
    NotificationCenter::defaultCenter().removeObserver(this);
}

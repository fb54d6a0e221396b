/*
 * Shows a ring picture centred in the view and spins it with AnimationHelper. The spin starts
 * during set-up, stops and restarts with setHidden, and restarts when the application becomes
 * active if the view is on screen and shown. The observer for that notification is removed once
 * the view leaves its superview.
 */
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

using namespace platform;

namespace {
constexpr double kTurnSeconds = 0.6;
}

std::shared_ptr<CircleWaitingView> CircleWaitingView::initWithFrame(Rect frame)
{
    auto view = std::make_shared<CircleWaitingView>(frame);
    view->setupView();
    return view;
}

void CircleWaitingView::setupView()
{
    auto image = ImageService::load("loading_circle");
    // A missing picture gives a zero-sized ring at the centre.
    const Size size = image ? image->size() : Size{};
    _waitingView = std::make_shared<ImageView>(
        Rect((bounds().width() - size.width) / 2, (bounds().height() - size.height) / 2, size.width, size.height));
    _waitingView->setImage(image);
    addSubview(_waitingView);
    startAnimation();
    // The observer is registered with the view as its owner.
    NotificationCenter::defaultCenter().addObserver(Owner::of(shared_from_this()), Application::kDidBecomeActive,
                                                    [this](const Notification&) { onResumeAnimation(); });
}

void CircleWaitingView::startAnimation() { AnimationHelper::animateRotate(_waitingView, kTurnSeconds, true); }

void CircleWaitingView::stopAnimation() { _waitingView->removeAllAnimations(); }

void CircleWaitingView::onResumeAnimation()
{
    // A view that is off screen or hidden stays still.
    if (superview() && !isHidden()) startAnimation();
}

void CircleWaitingView::setHidden(bool hidden)
{
    View::setHidden(hidden);
    if (hidden) stopAnimation();
    else startAnimation();
}

void CircleWaitingView::removeFromSuperview()
{
    View::removeFromSuperview();
    // Removes this view's observers once it is off screen, so activation no longer restarts the
    // spin.
    NotificationCenter::defaultCenter().removeObserver(this);
}

/*
 * Lays a translucent black veil with a centred spinner over a host view, and fades it in and out.
 * showOver builds the veil hidden and adds it to the host; show and hide toggle it. The hiding_
 * flag lets only one hide complete until the next show, after which the wasHidden callback runs.
 */
#include "BaseFunction/BaseView/waiting/ProgressIndicatorView.h"

#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"

namespace {
constexpr float kVeilAlpha = 0.35f;
constexpr float kSpinnerSize = 40;
}  // namespace

std::shared_ptr<ProgressIndicatorView> ProgressIndicatorView::showOver(platform::View& host,
                                                                       std::function<void(ProgressIndicatorView&)> wasHidden)
{
    auto indicator = std::make_shared<ProgressIndicatorView>(host.bounds());
    indicator->wasHidden_ = std::move(wasHidden);
    indicator->setBackgroundColor(platform::Color::black(kVeilAlpha));
    // The 40-point spinner is centred on the host's bounds.
    indicator->spinner_ = CircleWaitingView::initWithFrame(
        {host.bounds().center() - platform::Point{kSpinnerSize / 2, kSpinnerSize / 2}, {kSpinnerSize, kSpinnerSize}});
    indicator->addSubview(indicator->spinner_);
    // The veil starts hidden; show must be called to display it.
    indicator->setHidden(true);
    host.addSubview(indicator);
    return indicator;
}

void ProgressIndicatorView::show(bool animated)
{
    // Clearing the flag lets a later hide run again.
    hiding_ = false;
    setHidden(false);
    if (!animated) return setAlpha(1);
    setAlpha(0);
    platform::View::animate(kFadeSeconds, [this] { setAlpha(1); });
}

void ProgressIndicatorView::hide(bool animated)
{
    // Repeated hides are ignored until the next show.
    if (hiding_) return;
    hiding_ = true;
    // The fade's completion holds the view alive until didHide runs.
    auto self = std::static_pointer_cast<ProgressIndicatorView>(shared_from_this());
    if (!animated) return didHide();
    platform::View::animate(kFadeSeconds, [this] { setAlpha(0); }, [self](bool) { self->didHide(); });
}

void ProgressIndicatorView::didHide()
{
    setHidden(true);
    if (wasHidden_) wasHidden_(*this);
}

/*
 * Builds a 155×65 loading box centred in the view. It holds a caption with three dots after it, a
 * background strip with an optional tip line beneath it, and a masked holder in which a progress
 * image sweeps. A repeating 500 ms timer under a per-view key cycles the dots. The sweep restarts
 * on activation or when the view is shown again, and removeFromSuperview releases both the timer
 * and the observer.
 */
#include "BaseFunction/BaseView/waiting/WaitingView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/waiting/EndlessSlide.h"
#include "model/GameTimer.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

#include <cstdint>

using namespace platform;

namespace {
std::shared_ptr<ImageView> imageAt(const std::string& name, float x, float y)
{
    // A missing image gives a zero-sized view, so the following dots still get positions from
    // maxX.
    auto image = ImageService::load(name);
    Size size = image ? image->size() : Size{};
    auto view = std::make_shared<ImageView>(Rect(x, y, size.width, size.height));
    view->setImage(image);
    return view;
}
}  // namespace

std::shared_ptr<WaitingView> WaitingView::initWithFrame(Rect frame)
{
    auto view = std::make_shared<WaitingView>(frame);
    view->setupView(std::nullopt);
    return view;
}

std::shared_ptr<WaitingView> WaitingView::initWithFrame(Rect frame, const std::string& tip)
{
    auto view = std::make_shared<WaitingView>(frame);
    view->setupView(tip);
    return view;
}

void WaitingView::setupView(const std::optional<std::string>& tip)
{
    // The key is made from this view's address, so each WaitingView gets its own timer entry and
    // the right one is removed later.
    _timerKey = platform::format("WaitingTimer%lu", {static_cast<int64_t>(reinterpret_cast<uintptr_t>(this))});
    Rect b = bounds();
    auto box = std::make_shared<View>(Rect((b.width() - 155) / 2, (b.height() - 65) / 2, 155, 65));

    auto caption = imageAt("loading_text", 42, 2);
    box->addSubview(caption);
    _dot1 = imageAt("loading_dot", caption->frame().maxX() + 2, 12);
    _dot2 = imageAt("loading_dot", _dot1->frame().maxX() + 2, 12);
    _dot3 = imageAt("loading_dot", _dot2->frame().maxX() + 2, 12);
    for (auto* dot : {&_dot1, &_dot2, &_dot3}) box->addSubview(*dot);

    backgroundImage = imageAt("loading_bg", 0, 37);
    Rect strip = backgroundImage->frame();
    // With a non-empty tip, the strip moves up from y 37 to 27 and an 18-point-high label sits
    // just under it.
    if (tip && !tip->empty()) {
        strip.origin.y = 27;
        backgroundImage->setFrame(strip);
        box->addSubview(CreateLable::CreateSimpleLable(Rect(strip.x(), strip.maxY(), strip.width(), 18), Color::white(), 11, *tip, false,
                                                       TextAlignment::Center));
    }
    box->addSubview(backgroundImage);

    // The holder is inset from the strip by 2 points at left and top. Example: a 150×20 strip at y
    // 37 gives a holder at (2, 39, 147, 16). Because it is added after the background it draws
    // above it, and the mask shapes the visible sweep.
    auto holder = std::make_shared<View>(Rect(2, strip.y() + 2, strip.width() - 3, strip.height() - 4));
    holder->setBackgroundColor(Color::rgb(255, 0, 0));
    holder->setMaskImage(ImageService::load("loading_mask"));
    _progressImage = imageAt("loading_progress", 0, 0);
    // The progress image starts half its width to the left; onResumeAnimation resets it to the
    // same x.
    _progressImage->setFrame({-_progressImage->bounds().width() / 2, 0, _progressImage->bounds().width(), _progressImage->bounds().height()});
    holder->addSubview(_progressImage);
    box->addSubview(holder);

    addSubview(box);
    startAnimation();
    NotificationCenter::defaultCenter().addObserver(Owner::of(shared_from_this()), Application::kDidBecomeActive,
                                                    [this](const Notification&) { onResumeAnimation(); });
}

void WaitingView::startAnimation()
{
    std::weak_ptr<View> weakSelf = weak_from_this();
    // weakSelf keeps a late timer tick from touching a destroyed view.
    GameTimer::shareInstance()->registerRepeatTimer(_timerKey, 500, [this, weakSelf](const auto&, int64_t, bool) {
        if (weakSelf.lock()) showDots();
    });
    if (_progressImage) startEndlessSlide(*_progressImage, _progressImage->frame().x(), 5.0);
}

void WaitingView::showDots()
{
    // Counts 0, 1, 2, 3 dots and then repeats. Example: frame 5 gives 5 % 4 = 1, so only the first
    // dot shows.
    int shown = _frame % 4;
    _dot1->setHidden(shown < 1);
    _dot2->setHidden(shown < 2);
    _dot3->setHidden(shown < 3);
    _frame += 1;
}

void WaitingView::onResumeAnimation()
{
    if (!superview() || isHidden()) return;
    if (_progressImage) {
        _progressImage->removeAllAnimations();
        Rect start = _progressImage->frame();
        // The slide starts from the current x, so the image is moved back to its start before
        // restarting.
        start.origin.x = -start.width() / 2;
        _progressImage->setFrame(start);
    }
    startAnimation();
}

void WaitingView::setHidden(bool hidden)
{
    // The base state is set first, so the isHidden check in onResumeAnimation sees the view as
    // shown.
    View::setHidden(hidden);
    if (!hidden) onResumeAnimation();
}

void WaitingView::removeFromSuperview()
{
    GameTimer::shareInstance()->removeTimer(_timerKey);
    NotificationCenter::defaultCenter().removeObserver(this);
    View::removeFromSuperview();
}

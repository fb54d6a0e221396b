/*
 * Roots a view tree: it holds the root view controller, whose view always fills the window, and
 * turns raw touch and key input into view callbacks. A touch goes to the view hit at touch-down,
 * and once it moves past a slop distance, to the nearest ancestor that captures drags. Text keys
 * go to the first responder, held weakly. Work queued before the first frame is posted once the
 * frame is drawn, or run at once when a touch arrives first.
 */
#include "platform/ui/Window.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"

#include <utility>

namespace platform {

namespace {
// A finger must travel this far (points) before a scroll view takes the touch from its content.
constexpr float kDragSlop = 10;
}

// A non-positive scale falls back to 1.
Window::Window(Rect frame, float scale) : View(frame), scale_(scale > 0 ? scale : 1)
{
    setBackgroundColor(Color::black());
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller)
{
    if (root_ == controller) return;
    if (root_) {
        // Appearance begin and end bracket the view's removal and insertion, so the controllers
        // see disappearing and appearing around the change.
        root_->beginAppearance(false, false);
        root_->view()->removeFromSuperview();
        root_->endAppearance();
    }
    root_ = std::move(controller);
    if (!root_) return;
    auto view = root_->view();
    view->setFrame(bounds());
    root_->beginAppearance(true, false);
    insertSubview(view, 0);
    root_->endAppearance();
}

void Window::makeKeyAndVisible()
{
    setHidden(false);
    // The lock only succeeds when the window is owned by a `shared_ptr`; otherwise it never
    // becomes the key window.
    if (auto self = std::static_pointer_cast<Window>(weak_from_this().lock()))
        Application::shared()->setKeyWindow(self);
    markNeedsDisplay();
}

void Window::afterFirstFrame(std::function<void()> work)
{
    // After the first frame, work is still posted rather than run, matching `didDrawFrame`.
    if (drawn_) RunLoop::main().post(std::move(work));
    else firstFrameWork_.push_back(std::move(work));
}

void Window::didDrawFrame()
{
    drawn_ = true;
    // Posted, not run here: the frame is sent to the screen before the work starts.
    for (auto& work : std::exchange(firstFrameWork_, {})) RunLoop::main().post(std::move(work));
}

void Window::runFirstFrameWork()
{
    // The list is taken before running, so any work queued while it runs waits for the next frame
    // or touch.
    for (auto& work : std::exchange(firstFrameWork_, {})) work();
}

void Window::layoutSubviews()
{
    if (root_) root_->view()->setFrame(bounds());
}

std::shared_ptr<View> Window::dragCapturer(const std::shared_ptr<View>& view) const
{
    // The view itself counts, so a view that captures drags is its own capturer.
    for (View* v = view.get(); v; v = v->superview())
        if (v->capturesDrags()) return v->shared_from_this();
    return nullptr;
}

void Window::deliver(TouchPhase phase, const std::shared_ptr<Touch>& touch)
{
    auto view = touch->view();
    if (!view) return;
    Event event;
    // Every live touch is listed in the event, including the one being delivered, because touches
    // leave `touches_` only after delivery.
    for (auto& [id, t] : touches_) event.allTouches.push_back(t);
    event.timestampMs = touch->timestampMs();
    TouchSet set{touch};
    switch (phase) {
    case TouchPhase::Began: view->touchesBegan(set, event); break;
    case TouchPhase::Moved:
    // Stationary touches reach views as moves.
    case TouchPhase::Stationary: view->touchesMoved(set, event); break;
    case TouchPhase::Ended: view->touchesEnded(set, event); break;
    case TouchPhase::Cancelled: view->touchesCancelled(set, event); break;
    }
    markNeedsDisplay();
}

void Window::touchDown(int64_t id, Point location)
{
    // A repeated id cancels the old touch before starting a new one.
    if (touches_.count(id)) touchCancel(id);
    runFirstFrameWork();
    // Queued first-frame work and pending layout run before the hit test, so the test uses current
    // frames.
    layoutIfNeeded();
    auto hit = hitTest(location);
    if (!hit) return;
    // An exclusive-touch view neither shares the screen with other touches nor joins them.
    for (auto& [other, t] : touches_) {
        auto v = t->view();
        // When either the new hit or any held touch's view is exclusive, the new touch is ignored
        // entirely.
        if (v && (v->isExclusiveTouch() || hit->isExclusiveTouch())) return;
    }
    auto touch = std::make_shared<Touch>(id, this, location, Animator::shared()->nowMs());
    touch->setView(hit);
    touches_[id] = touch;
    touchStarts_[id] = location;
    deliver(TouchPhase::Began, touch);
}

void Window::touchMove(int64_t id, Point location)
{
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    auto touch = it->second;
    touch->moveTo(location, Animator::shared()->nowMs(), TouchPhase::Moved);
    auto view = touch->view();
    Point start = touchStarts_[id];
    float dx = location.x - start.x, dy = location.y - start.y;
    // The distance is compared squared: dx 6 and dy 8 give 100 = 10², which is enough to hand
    // over.
    if (view && !view->capturesDrags() && dx * dx + dy * dy >= kDragSlop * kDragSlop) {
        if (auto scroller = dragCapturer(view)) {
            // The handover cancels the touch in the old view, then begins it in the capturer at
            // the start point, so the capturer sees the whole drag. It skips views that capture
            // drags themselves.
            touch->moveTo(location, touch->timestampMs(), TouchPhase::Cancelled);
            deliver(TouchPhase::Cancelled, touch);
            touch->setView(scroller);
            touch->moveTo(start, touch->timestampMs(), TouchPhase::Began);
            deliver(TouchPhase::Began, touch);
            touch->moveTo(location, touch->timestampMs(), TouchPhase::Moved);
        }
    }
    deliver(TouchPhase::Moved, touch);
}

void Window::touchUp(int64_t id, Point location)
{
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    auto touch = it->second;
    touch->moveTo(location, Animator::shared()->nowMs(), TouchPhase::Ended);
    deliver(TouchPhase::Ended, touch);
    // Removed only after delivery, so the ending view still finds the touch in the event.
    touches_.erase(id);
    touchStarts_.erase(id);
}

void Window::touchCancel(int64_t id)
{
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    auto touch = it->second;
    touch->moveTo(touch->windowLocation(), Animator::shared()->nowMs(), TouchPhase::Cancelled);
    deliver(TouchPhase::Cancelled, touch);
    touches_.erase(id);
    touchStarts_.erase(id);
}

bool Window::makeFirstResponder(const std::shared_ptr<View>& responder)
{
    auto old = firstResponder_.lock();
    if (responder == old) return true;
    if (responder && !responder->canBecomeFirstResponder()) return false;
    // The new responder is set before the old one is told, so the old one no longer counts as
    // first when notified. Passing null always clears it; a refused candidate leaves the old one
    // in place and returns false.
    firstResponder_ = responder;
    if (old) old->resignedFirstResponder();
    return true;
}

void Window::resignFirstResponder(const View* responder)
{
    // Only the current first responder can resign; any other view is ignored.
    if (responder && responder == firstResponder_.lock().get()) makeFirstResponder(nullptr);
}

void Window::typeText(const std::string& text)
{
    if (auto r = firstResponder_.lock()) r->insertText(text);
    // A redraw is requested even when no responder takes the text.
    markNeedsDisplay();
}

void Window::pressBackspace()
{
    if (auto r = firstResponder_.lock()) r->deleteBackward();
    markNeedsDisplay();
}

void Window::pressReturn()
{
    if (auto r = firstResponder_.lock()) r->returnKeyPressed();
    markNeedsDisplay();
}

}  // namespace platform

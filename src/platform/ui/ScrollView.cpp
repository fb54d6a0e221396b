/*
 * Scrolls by moving the bounds origin, which is the content offset. A touch records where it
 * started; each move sets the offset from the finger's total travel, at half speed past an edge
 * when bouncing. On lift, a drag hands its velocity to endDrag, which picks a resting point (the
 * next page, or a momentum glide) and runs it through a repeating frame timer. moveTo is the one
 * place the offset changes: it flashes the indicators and tells subclasses and the delegate.
 * stopMotion must run before any new motion or drag so only one timer drives the offset.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The glide timer fires this often, about sixty frames a second.
constexpr int64_t kScrollFrameMs = 16;
constexpr int64_t kPageSettleMs = 300;
constexpr int64_t kScrollAnimationMs = 300;
// How a flick slows down: the distance it still travels is velocity times this many seconds.
constexpr float kMomentumSeconds = 0.35f;
constexpr float kFlickVelocity = 200;  // points per second that count as a flick
constexpr float kIndicatorThickness = 3;
constexpr float kIndicatorMargin = 2;
constexpr float kIndicatorMinLength = 7;
// The offset must rest this long before the indicators fade out over 0.2 seconds.
constexpr int64_t kIndicatorRestMs = 500;
}  // namespace

// Clipping keeps content outside the visible window from drawing beyond the view.
ScrollView::ScrollView(Rect frame) : View(frame) { setClipsToBounds(true); }

// Cancels a pending glide frame and indicator fade so neither runs after the view is gone.
ScrollView::~ScrollView()
{
    if (timer_) RunLoop::main().cancel(timer_);
    if (indicatorFade_) RunLoop::main().cancel(indicatorFade_);
}

// The offset is not clamped here, so shrinking the content can leave it past the new maximum until
// something moves it.
void ScrollView::setContentSize(Size size)
{
    contentSize_ = size;
    setNeedsLayout();
}

void ScrollView::setContentInset(EdgeInsets inset)
{
    // Content resting at its start edge stays there: the first row shows below the new top inset.
    const Point start = minimumOffset();
    const Point offset = contentOffset();
    inset_ = inset;
    // Example: top inset 0 becomes 64 while y is 0, the old minimum, so y becomes -64; at y 100
    // the offset stays 100. Only an exact float match counts as resting at the start.
    const Point moved{offset.x == start.x ? -inset.left : offset.x, offset.y == start.y ? -inset.top : offset.y};
    // Moved quietly: the owner is often still being built; the next layout shows what became visible.
    Rect b = bounds();
    b.origin = moved;
    setBounds(b);
    setNeedsLayout();
}

Point ScrollView::minimumOffset() const { return {-inset_.left, -inset_.top}; }

// Example: content 1000 high, bounds 400, top inset 64, bottom 0 gives a maximum y of 600; with
// content 200 high, max(-64, -200) gives -64, equal to the minimum, so the axis cannot scroll. The
// max keeps the maximum at or above the minimum, which clamp's std::clamp requires.
Point ScrollView::maximumOffset() const
{
    Size b = bounds().size;
    return {std::max(-inset_.left, contentSize_.width + inset_.right - b.width),
            std::max(-inset_.top, contentSize_.height + inset_.bottom - b.height)};
}

Point ScrollView::clamp(Point p) const
{
    Point lo = minimumOffset(), hi = maximumOffset();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

// The alwaysBounce flags make an axis draggable even when the content fits; clamp then holds it at
// the minimum, and only the bounce lets it stretch.
bool ScrollView::canScrollX() const { return alwaysBounceHorizontal || maximumOffset().x > minimumOffset().x; }
bool ScrollView::canScrollY() const { return alwaysBounceVertical || maximumOffset().y > minimumOffset().y; }

// An unchanged offset returns early, so nothing is notified for no-op moves. The bounds are set
// before notifying, so handlers read the new offset, and each real move restarts the indicator
// fade.
void ScrollView::moveTo(Point offset)
{
    Rect b = bounds();
    if (b.origin == offset) return;
    b.origin = offset;
    setBounds(b);
    flashScrollIndicators();
    contentOffsetDidChange();
}

// The vertical bar shows only when the content is taller than the bounds, and the horizontal bar
// only when it is wider. Each call replaces the pending fade, so the bars stay lit while moves
// keep coming.
void ScrollView::flashScrollIndicators()
{
    placeIndicator(verticalIndicator_, showsVerticalScrollIndicator && contentSize_.height > bounds().height(), true);
    placeIndicator(horizontalIndicator_, showsHorizontalScrollIndicator && contentSize_.width > bounds().width(), false);
    if (indicatorFade_) RunLoop::main().cancel(indicatorFade_);
    std::weak_ptr<View> weakSelf = weak_from_this();
    // The callback captures a raw this, so the weak pointer is checked first; while a drag or
    // glide is still going it reschedules instead of fading.
    indicatorFade_ = RunLoop::main().after(kIndicatorRestMs, [this, weakSelf] {
        if (!weakSelf.lock()) return;
        indicatorFade_ = 0;
        if (dragging_ || motion_ != Motion::None) {
            flashScrollIndicators();  // still moving: look again later
            return;
        }
        for (auto* indicator : {verticalIndicator_.get(), horizontalIndicator_.get()})
            if (indicator) View::animate(0.2, [indicator] { indicator->setAlpha(0); });
    });
}

// Creates the bar on first use. Example: bounds 400 high, content 1000, margin 2 give a track of
// 396 and a length of max(7, 396 * 400 / 1000) = 158.4. An offset of 300 gives 300 / 600 = 0.5, so
// travel is 0.5 * (396 - 158.4) = 118.8. shown already requires content larger than the view, so
// content - visible is never zero here.
void ScrollView::placeIndicator(std::shared_ptr<View>& indicator, bool shown, bool vertical)
{
    if (!shown) {
        if (indicator) indicator->setAlpha(0);
        return;
    }
    if (!indicator) {
        indicator = std::make_shared<View>();
        indicator->setBackgroundColor(Color::black(0.35f));
        indicator->setCornerRadius(kIndicatorThickness / 2);
        indicator->setUserInteractionEnabled(false);
    }
    // The bar's length is the visible share of the content, its position the offset's share.
    Rect b = bounds();
    float track = (vertical ? b.height() : b.width()) - 2 * kIndicatorMargin;
    float content = vertical ? contentSize_.height : contentSize_.width;
    float visible = vertical ? b.height() : b.width();
    float length = std::max(kIndicatorMinLength, track * visible / content);
    float offset = vertical ? b.y() : b.x();
    // The clamp keeps the bar inside its track while a bounce carries the offset past an edge.
    float travel = std::clamp(offset / (content - visible), 0.f, 1.f) * (track - length);
    // Frames are set in bounds coordinates, which shift with the offset, so the bar stays at the
    // visible edge. Doing this without animation keeps an enclosing animation from making it trail
    // behind.
    View::performWithoutAnimation([&] {
        if (vertical)
            indicator->setFrame({b.maxX() - kIndicatorThickness - kIndicatorMargin, b.y() + kIndicatorMargin + travel,
                                 kIndicatorThickness, length});
        else
            indicator->setFrame({b.x() + kIndicatorMargin + travel, b.maxY() - kIndicatorThickness - kIndicatorMargin, length,
                                 kIndicatorThickness});
        indicator->setAlpha(1);
    });
    // Re-fronting keeps the bar above content subviews added since it was placed.
    if (indicator->superview() != this) addSubview(indicator);
    else bringSubviewToFront(indicator.get());
}

// The base only forwards to the delegate; an override that does not call it silences
// scrollViewDidScroll.
void ScrollView::contentOffsetDidChange()
{
    if (auto d = delegate.lock()) d->scrollViewDidScroll(*this);
}

// Any glide or animation stops first. The offset is not clamped. The animated path eases in and
// out over 300 ms and ends with scrollViewDidEndScrollingAnimation.
void ScrollView::setContentOffset(Point offset, bool animated)
{
    stopMotion();
    if (!animated) {
        moveTo(offset);
        return;
    }
    startMotion(offset, kScrollAnimationMs, Motion::Animating, false);
}

// Moves as little as needed. Example: visible y 0 and height 400 with rect y 500 and height 50
// give maxY 550 > 400, so the target is 150. When the rect is taller than the view, its top edge
// wins.
void ScrollView::scrollRectToVisible(Rect rect, bool animated)
{
    Rect visible = bounds();
    Point target = visible.origin;
    if (rect.maxX() > visible.maxX()) target.x = rect.maxX() - visible.width();
    if (rect.minX() < target.x) target.x = rect.minX();
    if (rect.maxY() > visible.maxY()) target.y = rect.maxY() - visible.height();
    if (rect.minY() < target.y) target.y = rect.minY();
    setContentOffset(clamp(target), animated);
}

// Sends no end callback, so a touch that stops a glide ends it silently.
void ScrollView::stopMotion()
{
    if (timer_) RunLoop::main().cancel(timer_);
    timer_ = 0;
    motion_ = Motion::None;
    decelerating_ = false;
}

// Holding the duration at 1 ms or more keeps step from dividing by zero. The timer holds only a
// weak pointer, so it never keeps the view alive.
void ScrollView::startMotion(Point target, int64_t durationMs, Motion kind, bool easeOut)
{
    stopMotion();
    motion_ = kind;
    decelerating_ = kind == Motion::Decelerating;
    motionFrom_ = contentOffset();
    motionTo_ = target;
    motionStartMs_ = Animator::shared()->nowMs();
    motionDurationMs_ = std::max<int64_t>(1, durationMs);
    motionEaseOut_ = easeOut;
    timer_ = RunLoop::main().addTimer(kScrollFrameMs, true, [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<ScrollView>(weak.lock())) self->step();
    }, Owner::of(shared_from_this()));
}

void ScrollView::step()
{
    // Measured on the animator's clock; t reaches exactly 1 on the last frame, so the content
    // lands on the target.
    float t = std::min(1.f, static_cast<float>(Animator::shared()->nowMs() - motionStartMs_) / static_cast<float>(motionDurationMs_));
    // A flick slows down like friction (ease out); programmatic scrolling eases in and out.
    float k = motionEaseOut_ ? 1 - (1 - t) * (1 - t) * (1 - t) : applyCurve(AnimationCurve::EaseInOut, t);
    moveTo(Point{motionFrom_.x + (motionTo_.x - motionFrom_.x) * k, motionFrom_.y + (motionTo_.y - motionFrom_.y) * k});
    if (t < 1) return;
    // The kind is saved because stopMotion resets it, and stopping first lets the delegate see
    // isDecelerating() as false.
    Motion ended = motion_;
    stopMotion();
    if (auto d = delegate.lock()) {
        if (ended == Motion::Decelerating) d->scrollViewDidEndDecelerating(*this);
        else d->scrollViewDidEndScrollingAnimation(*this);
    }
}

void ScrollView::touchesBegan(const TouchSet& touches, const Event& event)
{
    // With scrolling off, the touch is only a tap candidate, measured in this view's coordinates.
    if (!scrollEnabled_) {
        // A fixed table still takes taps on its rows.
        tracking_ = true;
        tapStart_ = touches.front()->locationInView(this);
        View::touchesBegan(touches, event);
        return;
    }
    // A touch stops a running glide at once, and velocity restarts from zero.
    stopMotion();
    tracking_ = true;
    dragging_ = false;
    touchStart_ = lastLocation_ = touches.front()->locationInView(superview());
    offsetStart_ = contentOffset();
    lastMoveMs_ = touches.front()->timestampMs();
    velocity_ = {};
}

void ScrollView::touchesMoved(const TouchSet& touches, const Event& event)
{
    if (!tracking_ || !scrollEnabled_) return;
    // Measured in the superview: the content moves under the finger.
    Point p = touches.front()->locationInView(superview());
    // The first move of any size starts a drag; there is no distance threshold.
    if (!dragging_) {
        dragging_ = true;
        if (auto d = delegate.lock()) d->scrollViewWillBeginDragging(*this);
    }
    int64_t now = touches.front()->timestampMs();
    // Equal timestamps would divide by zero, so the last velocity is kept. Example: the finger
    // moves up 20 points in 16 ms, giving a velocity y of -(-20) / 0.016 = 1250; the offset moves
    // opposite to the finger.
    if (now > lastMoveMs_) {
        float dt = static_cast<float>(now - lastMoveMs_) / 1000.f;
        velocity_ = {-(p.x - lastLocation_.x) / dt, -(p.y - lastLocation_.y) / dt};
    }
    lastMoveMs_ = now;
    lastLocation_ = p;
    Point wanted{canScrollX() ? offsetStart_.x - (p.x - touchStart_.x) : contentOffset().x,
                 canScrollY() ? offsetStart_.y - (p.y - touchStart_.y) : contentOffset().y};
    Point held = clamp(wanted);
    // Past an edge the content follows the finger at half speed when it bounces.
    if (bounces) held = {held.x + (wanted.x - held.x) * 0.5f, held.y + (wanted.y - held.y) * 0.5f};
    moveTo(held);
}

void ScrollView::touchesEnded(const TouchSet& touches, const Event& event)
{
    if (!scrollEnabled_ && tracking_) {
        tracking_ = false;
        dragging_ = false;
        Point end = touches.front()->locationInView(this);
        // Moving less than 10 points on each axis still counts as a tap.
        if (std::abs(end.x - tapStart_.x) < 10 && std::abs(end.y - tapStart_.y) < 10) didTap(end);
        View::touchesEnded(touches, event);
        return;
    }
    if (!tracking_) {
        View::touchesEnded(touches, event);
        return;
    }
    tracking_ = false;
    // A touch that never moved is a tap; View::touchesEnded is not called on this path.
    if (!dragging_) {
        didTap(touches.front()->locationInView(this));
        return;
    }
    // A finger that rested before lifting throws nothing.
    if (touches.front()->timestampMs() - lastMoveMs_ > 100) velocity_ = {};
    endDrag(velocity_);
}

void ScrollView::touchesCancelled(const TouchSet& touches, const Event& event)
{
    if (!tracking_) return;
    tracking_ = false;
    // Zero velocity brings a stretched offset back inside its limits without throwing it.
    if (dragging_) endDrag({});
}

// The delegate learns whether a glide will follow before it starts; a target within half a point
// is jumped to directly, with no didEndDecelerating.
void ScrollView::endDrag(Point velocity)
{
    dragging_ = false;
    Point offset = contentOffset();
    Point target;
    int64_t duration;
    if (pagingEnabled) {
        Size page = bounds().size;
        // Example: page width 320, position 400, velocity 500 gives round(1.25) = 1; 320 <= 400,
        // so the index goes to 2 and the result is 640. At rest the result is 320.
        auto settle = [](float pos, float size, float v) {
            if (size <= 0) return pos;
            float index = std::round(pos / size);
            if (v > kFlickVelocity && index * size <= pos) index += 1;
            if (v < -kFlickVelocity && index * size >= pos) index -= 1;
            return index * size;
        };
        target = clamp({settle(offset.x, page.width, velocity.x), settle(offset.y, page.height, velocity.y)});
        duration = kPageSettleMs;
    } else {
        // Example: velocity y 1250 carries the offset 437.5 points further, over a glide of 1250
        // ms, since the duration in ms is the speed held to 300–2000.
        target = clamp({offset.x + velocity.x * kMomentumSeconds, offset.y + velocity.y * kMomentumSeconds});
        float speed = std::hypot(velocity.x, velocity.y);
        duration = static_cast<int64_t>(std::clamp(speed, 300.f, 2000.f));  // faster flicks glide longer
    }
    bool moves = std::fabs(target.x - offset.x) > 0.5f || std::fabs(target.y - offset.y) > 0.5f;
    if (auto d = delegate.lock()) d->scrollViewDidEndDragging(*this, moves);
    if (!moves) {
        moveTo(target);
        return;
    }
    startMotion(target, duration, Motion::Decelerating, true);
}

}  // namespace platform

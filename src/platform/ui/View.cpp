/*
 * A tree of views with geometry (center, bounds, anchor point, transform), appearance, hit testing
 * and animations. Each setter of an animatable property calls willChange before it assigns. Inside
 * an animate body, willChange records the old and new value in the innermost block, and commit
 * turns those records into PropertyAnimations tracked by the Animator. Views own their subviews
 * through shared pointers and point back to their superview with a raw pointer; the window is
 * found by walking to the root. finishDueAnimations, called from outside with the current time,
 * starts and ends animations and gathers their callbacks. The presentation getters return values
 * with running animations applied.
 */
#include "platform/ui/View.h"

#include "platform/ui/Animator.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

// The animation blocks being built: changes made in their bodies are collected, then animated.
class AnimationTransaction {
public:
    // The view is held weakly, so a view destroyed before commit is skipped.
    struct Change {
        std::weak_ptr<View> view;
        AnimatedProperty property;
        std::string customKey;
        AnimationValue from, to;
    };
    struct Block {
        AnimationTiming timing;
        bool beginFromCurrentState = false;
        // Set only by performWithoutAnimation; a disabled block records nothing.
        bool disabled = false;
        std::vector<Change> changes;
    };
    static std::vector<Block>& blocks()
    {
        // One stack shared by all views. Nested animate calls push and pop on it, and changes go
        // to the innermost block.
        static std::vector<Block> stack;
        return stack;
    }
    static Block* current() { return blocks().empty() ? nullptr : &blocks().back(); }

    static void commit(Block block, std::function<void(bool)> completion)
    {
        // All animations of one block share this completion. pending counts them, and onStop runs
        // when the count reaches zero.
        auto done = std::make_shared<AnimationCompletion>();
        done->onStop = std::move(completion);
        int64_t now = Animator::shared()->nowMs();
        std::vector<std::pair<std::shared_ptr<View>, PropertyAnimation>> created;
        // With zero duration nothing is animated: the setters already applied the values, and the
        // completion is still posted below with true.
        if (block.timing.duration > 0) {
            for (auto& change : block.changes) {
                auto view = change.view.lock();
                if (!view) continue;
                PropertyAnimation a;
                a.key = keyFor(change.property, change.customKey);
                a.property = change.property;
                a.customKey = change.customKey;
                a.values = {change.from, change.to};
                a.timing = block.timing;
                // The delay is in seconds; 0.25 starts the animation 250 ms from now.
                a.beginMs = now + static_cast<int64_t>(block.timing.delay * 1000.0);
                a.completion = done;
                ++done->pending;
                created.emplace_back(view, std::move(a));
            }
        }
        // addPropertyAnimation interrupts any animation under the same key, so an earlier block
        // animating the same property ends with finished false.
        for (auto& [view, a] : created) view->addPropertyAnimation(std::move(a));
        // With nothing animated, the completion still runs later from the run loop, reporting
        // true.
        if (done->pending == 0 && done->onStop) {
            auto callback = done->onStop;
            RunLoop::main().post([callback] { callback(true); });
        }
    }

    static std::string keyFor(AnimatedProperty p, const std::string& customKey)
    {
        switch (p) {
        case AnimatedProperty::Position: return "position";
        case AnimatedProperty::Bounds: return "bounds";
        case AnimatedProperty::Opacity: return "opacity";
        case AnimatedProperty::Transform: return "transform";
        case AnimatedProperty::BackgroundColor: return "backgroundColor";
        case AnimatedProperty::Contents: return "contents";
        // The remaining properties use customKey as their animation key.
        default: return customKey;
        }
    }
};

View::View(Rect frame) { setFrame(frame); }

View::~View()
{
    // A subview kept alive elsewhere would otherwise hold a pointer to this destroyed view; the
    // same holds for the mask view below.
    for (auto& sub : subviews_) sub->superview_ = nullptr;
    if (maskView_) maskView_->maskOwner_ = nullptr;
}

// ---- Geometry

Rect View::frame() const
{
    // The local rect is placed so the anchor point sits at the origin. Example: 100x50 bounds with
    // anchor (0.5, 0.5) gives (-50, -25, 100, 50), which is then transformed and moved to the
    // center.
    Rect local(-anchor_.x * bounds_.size.width, -anchor_.y * bounds_.size.height, bounds_.size.width, bounds_.size.height);
    if (transform_.isIdentity()) return local.offsetBy(center_.x, center_.y);
    return transform_.applyToRect(local).offsetBy(center_.x, center_.y);
}

void View::setFrame(Rect frame)
{
    // Example: frame (10, 20, 100, 50) with anchor 0.5 gives center (60, 45). The bounds origin is
    // kept, and both go through their setters so an animation block records both.
    setCenter({frame.origin.x + anchor_.x * frame.size.width, frame.origin.y + anchor_.y * frame.size.height});
    setBounds({bounds_.origin, frame.size});
}

void View::setBounds(Rect bounds)
{
    // Layout is requested only when the size changes; moving the bounds origin only redraws.
    bool resized = bounds.size != bounds_.size;
    // Called before the assignment so the current value can still be read as the animation's
    // start.
    willChange(AnimatedProperty::Bounds, bounds);
    bounds_ = bounds;
    if (resized) setNeedsLayout();
    setNeedsDisplay();
}

void View::setCenter(Point center)
{
    willChange(AnimatedProperty::Position, center);
    center_ = center;
    setNeedsDisplay();
}

void View::setTransform(const AffineTransform& transform)
{
    willChange(AnimatedProperty::Transform, transform);
    transform_ = transform;
    setNeedsDisplay();
}

void View::setAnchorPoint(Point anchor)
{
    // The anchor isn't animated. Since the center stays, changing the anchor moves the frame.
    anchor_ = anchor;
    setNeedsDisplay();
}

// ---- Appearance

void View::setAlpha(float alpha)
{
    // Clamped before willChange, so an animation's target stays within 0 to 1.
    alpha = std::clamp(alpha, 0.f, 1.f);
    willChange(AnimatedProperty::Opacity, alpha);
    alpha_ = alpha;
    setNeedsDisplay();
}

void View::setHidden(bool hidden)
{
    hidden_ = hidden;
    setNeedsDisplay();
}

void View::setClipsToBounds(bool clips)
{
    clips_ = clips;
    setNeedsDisplay();
}

void View::setBackgroundColor(const Color& color)
{
    willChange(AnimatedProperty::BackgroundColor, color);
    background_ = color;
    setNeedsDisplay();
}

void View::setCornerRadius(float radius)
{
    cornerRadius_ = std::max(0.f, radius);
    setNeedsDisplay();
}

void View::setBorder(float width, const Color& color)
{
    borderWidth_ = std::max(0.f, width);
    borderColor_ = color;
    setNeedsDisplay();
}

void View::setShadow(const Shadow& shadow)
{
    shadow_ = shadow;
    setNeedsDisplay();
}

void View::setMaskImage(ImagePtr mask, Rect frame)
{
    // The one-argument overload clears maskFrame_, so the frame must be stored after it.
    setMaskImage(std::move(mask));
    maskFrame_ = frame;
}

void View::setMaskImage(ImagePtr mask)
{
    maskFrame_.reset();
    mask_ = std::move(mask);
    setNeedsDisplay();
}

void View::setMaskView(std::shared_ptr<View> mask)
{
    // The old mask's back pointer is cleared so it no longer refers to this view.
    if (maskView_) maskView_->maskOwner_ = nullptr;
    if (mask) mask->maskOwner_ = this;
    maskView_ = std::move(mask);
    setNeedsDisplay();
}

// ---- Tree

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, size_t index)
{
    // Refuses null, the view itself and any of its ancestors, since any of these would make a
    // cycle.
    if (!view || view.get() == this || isDescendantOf(view.get())) return;
    Window* oldWindow = view->window();
    // Reordering under the same parent runs no hooks and no window change.
    if (view->superview_ == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        size_t old = static_cast<size_t>(it - subviews_.begin());
        subviews_.erase(it);
        // The index counts positions before removal. Example: moving b to index 3 in [a, b, c, d]
        // removes b, leaving [a, c, d], and inserts at 2, giving [a, c, b, d].
        if (index > old) --index;
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
        setNeedsDisplay();
        return;
    }
    // oldWindow was read before any change. The order is: willMove hook, leave the old parent,
    // insert, set superview_, then didMove hook.
    view->willMoveToSuperview(this);
    // detach runs no hooks, so the old parent's removal isn't reported a second time.
    if (view->superview_) view->detach();
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
    view->superview_ = this;
    view->didMoveToSuperview();
    Window* newWindow = window();
    // Notified only when the window actually changes; moving between parents in the same window
    // sends nothing.
    if (newWindow != oldWindow) view->moveToWindow(newWindow);
    setNeedsLayout();
    setNeedsDisplay();
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const View* sibling)
{
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == sibling; });
    // An unknown sibling puts the view on top.
    insertSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<size_t>(it - subviews_.begin()));
}

void View::insertSubviewAbove(const std::shared_ptr<View>& view, const View* sibling)
{
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == sibling; });
    // One past the sibling puts it just above.
    insertSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<size_t>(it - subviews_.begin()) + 1);
}

void View::bringSubviewToFront(const View* view)
{
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    // keep holds ownership while the entry is erased and re-added.
    auto keep = *it;
    subviews_.erase(it);
    subviews_.push_back(keep);
    setNeedsDisplay();
}

void View::sendSubviewToBack(const View* view)
{
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    auto keep = *it;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), keep);
    setNeedsDisplay();
}

void View::detach()
{
    View* parent = superview_;
    if (!parent) return;
    parent->setNeedsDisplay();
    auto it = std::find_if(parent->subviews_.begin(), parent->subviews_.end(), [&](auto& v) { return v.get() == this; });
    auto keep = it != parent->subviews_.end() ? *it : nullptr;  // alive until the hooks have run
    if (it != parent->subviews_.end()) parent->subviews_.erase(it);
    superview_ = nullptr;
}

void View::removeFromSuperview()
{
    if (!superview_) return;
    // The parent's shared pointer, dropped in detach, may be the last owner, so this view is kept
    // alive until the end of the method.
    auto keep = shared_from_this();
    // Read before detaching, after which window() finds only this subtree's root.
    Window* oldWindow = window();
    willMoveToSuperview(nullptr);
    detach();
    didMoveToSuperview();
    if (oldWindow) {
        // Views that leave the screen drop their animations, which report finished NO.
        removeAnimationsInTree();
        moveToWindow(nullptr);
    }
}

void View::removeAnimationsInTree()
{
    removeAllAnimations();
    // Walks a copy of subviews, so the list may change during the walk.
    for (auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) sub->removeAnimationsInTree();
}

void View::moveToWindow(Window* window)
{
    // This view is told first, then its descendants. The window isn't stored: window() is computed
    // from the superview chain.
    didMoveToWindow();
    for (auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) sub->moveToWindow(window);
}

View* View::viewWithTag(int tag) { return sharedViewWithTag(tag).get(); }

std::shared_ptr<View> View::sharedViewWithTag(int tag)
{
    // Depth-first, this view first and then subviews in order; the first match wins.
    if (tag_ == tag) return shared_from_this();
    for (auto& sub : subviews_)
        if (auto found = sub->sharedViewWithTag(tag)) return found;
    return nullptr;
}

bool View::isDescendantOf(const View* view) const
{
    // A view counts as its own descendant.
    for (const View* v = this; v; v = v->superview_)
        if (v == view) return true;
    return false;
}

Window* View::window() const
{
    const View* v = this;
    while (v->superview_) v = v->superview_;
    // asWindow on the root, which is null unless the root is a window.
    return const_cast<View*>(v)->asWindow();
}

// ---- Layout and display

void View::setNeedsLayout()
{
    needsLayout_ = true;
    setNeedsDisplay();
}

void View::layoutIfNeeded()
{
    if (needsLayout_) {
        // Cleared before layoutSubviews, so a setNeedsLayout inside it marks the view for the next
        // pass instead of being lost.
        needsLayout_ = false;
        layoutSubviews();
    }
    // Parents lay out before children, so children see the frames their parent just set.
    for (auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) sub->layoutIfNeeded();
}

void View::sizeToFit()
{
    // The fitted size comes from the current size, and the frame origin is kept.
    Size fit = sizeThatFits(bounds_.size);
    Rect f = frame();
    setFrame({f.origin, fit});
}

void View::setNeedsDisplay()
{
    // A view with no window marks nothing, so views off screen don't trigger redraws.
    if (Window* w = window()) w->markNeedsDisplay();
}

// ---- Coordinates

Point View::pointToSuperview(Point local) const
{
    // Example: bounds (0, 0, 100, 50), anchor 0.5, center (200, 100), no transform: local (0, 0)
    // becomes (-50, -25) + center = (150, 75).
    Point rel{local.x - bounds_.origin.x - anchor_.x * bounds_.size.width, local.y - bounds_.origin.y - anchor_.y * bounds_.size.height};
    return transform_.apply(rel) + center_;
}

Point View::pointFromSuperview(Point outer) const
{
    Point rel = transform_.inverted().apply(outer - center_);
    return {rel.x + bounds_.origin.x + anchor_.x * bounds_.size.width, rel.y + bounds_.origin.y + anchor_.y * bounds_.size.height};
}

Point View::convertPointToView(Point point, const View* view) const
{
    const View* v = this;
    // Converts up to the root's coordinates first; a null target returns those.
    while (v->superview_) {
        point = v->pointToSuperview(point);
        v = v->superview_;
    }
    if (!view) return point;
    std::vector<const View*> chain;
    // The chain leaves out the root and is applied from the top down, one level at a time.
    for (const View* t = view; t->superview_; t = t->superview_) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) point = (*it)->pointFromSuperview(point);
    return point;
}

Point View::convertPointFromView(Point point, const View* view) const
{
    // Converting from another view is the same as that view converting into this one.
    if (view) return view->convertPointToView(point, this);
    std::vector<const View*> chain;
    for (const View* t = this; t->superview_; t = t->superview_) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) point = (*it)->pointFromSuperview(point);
    return point;
}

Rect View::convertRectToView(Rect rect, const View* view) const
{
    // All four corners are converted, so a rotated rect yields its bounding box.
    Point a = convertPointToView(rect.origin, view);
    Point b = convertPointToView({rect.maxX(), rect.maxY()}, view);
    Point c = convertPointToView({rect.maxX(), rect.minY()}, view);
    Point d = convertPointToView({rect.minX(), rect.maxY()}, view);
    float x0 = std::min({a.x, b.x, c.x, d.x}), y0 = std::min({a.y, b.y, c.y, d.y});
    return {x0, y0, std::max({a.x, b.x, c.x, d.x}) - x0, std::max({a.y, b.y, c.y, d.y}) - y0};
}

// ---- Touches

bool View::pointInside(Point point) const { return bounds_.contains(point); }

std::shared_ptr<View> View::hitTest(Point point)
{
    // Hidden, non-interactive or nearly transparent views (alpha under 0.01) are never hit, and
    // neither are their subtrees. A point outside the bounds also skips subviews that extend past
    // them.
    if (hidden_ || !interaction_ || alpha_ < 0.01f || !pointInside(point)) return nullptr;
    // The last subviews are drawn on top, so they are tested first.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto sub = *it;
        if (auto hit = sub->hitTest(sub->pointFromSuperview(point))) return hit;
    }
    return shared_from_this();
}

Responder* View::nextResponder() const
{
    // A controller comes before the superview in the chain.
    if (controller_) return controller_;
    return superview_;
}

// ---- Block animations

void View::animate(double duration, const std::function<void()>& body, std::function<void(bool)> completion)
{
    AnimationTiming timing;
    timing.duration = duration;
    animate(timing, body, std::move(completion));
}

void View::animate(const AnimationTiming& timing, const std::function<void()>& body, std::function<void(bool)> completion,
                   bool beginFromCurrentState)
{
    // Push a block, run the body so the setters record into it, pop it, then commit. A nested
    // animate commits its own block separately.
    AnimationTransaction::blocks().push_back({timing, beginFromCurrentState, false, {}});
    if (body) body();
    AnimationTransaction::Block block = std::move(AnimationTransaction::blocks().back());
    AnimationTransaction::blocks().pop_back();
    AnimationTransaction::commit(std::move(block), std::move(completion));
}

void View::performWithoutAnimation(const std::function<void()>& body)
{
    // A disabled block on top hides any enclosing block, so changes in the body aren't animated
    // even inside animate.
    AnimationTransaction::blocks().push_back({{}, false, true, {}});
    if (body) body();
    AnimationTransaction::blocks().pop_back();
}

void View::setAnimationRepeatCount(float count)
{
    // These setters act only inside an animate body and change the innermost block. Outside one
    // they do nothing.
    if (auto* b = AnimationTransaction::current()) b->timing.repeatCount = count;
}
void View::setAnimationRepeatAutoreverses(bool autoreverses)
{
    if (auto* b = AnimationTransaction::current()) b->timing.autoreverses = autoreverses;
}
void View::setAnimationCurve(AnimationCurve curve)
{
    if (auto* b = AnimationTransaction::current()) b->timing.curve = curve;
}
void View::setAnimationDelay(double seconds)
{
    if (auto* b = AnimationTransaction::current()) b->timing.delay = seconds;
}
void View::setAnimationDuration(double seconds)
{
    // Timing is read at commit, so a duration set in the body takes effect.
    if (auto* b = AnimationTransaction::current()) b->timing.duration = seconds;
}

void View::willChange(AnimatedProperty property, const AnimationValue& newValue, const std::string& customKey)
{
    auto* block = AnimationTransaction::current();
    // Outside any block, or in a disabled one, the change is just applied with nothing recorded.
    if (!block || block->disabled) return;
    // weak_from_this fails while no shared pointer owns the view, as in the constructor's
    // setFrame, so those changes are never recorded.
    auto self = weak_from_this().lock();
    if (!self) return;
    // A second change of the same property in one block keeps the first start value and updates
    // only the target: alpha 1 → 0.5 → 0 makes one animation from 1 to 0.
    for (auto& change : block->changes)
        if (change.view.lock() == self && change.property == property && change.customKey == customKey) {
            change.to = newValue;
            return;
        }
    // beginFromCurrentState starts from the on-screen value of an animation in progress instead of
    // the model value.
    AnimationValue from = block->beginFromCurrentState ? presentationValue(property, customKey) : modelValue(property, customKey);
    block->changes.push_back({self, property, customKey, from, newValue});
}

// ---- Layer animations

void View::addAnimation(const std::shared_ptr<LayerAnimation>& animation, const std::string& key)
{
    if (!animation) return;
    static uint64_t anonymous = 0;
    // An empty key gets a unique name, "#1", "#2" and so on, so anonymous animations don't replace
    // each other.
    std::string name = key.empty() ? "#" + std::to_string(++anonymous) : key;
    std::vector<PropertyAnimation> parts;
    animation->expand(*this, animation->timing, parts);
    auto done = std::make_shared<AnimationCompletion>();
    done->onStart = animation->onStart;
    done->onStop = animation->onStop;
    int64_t begin = Animator::shared()->nowMs() + static_cast<int64_t>(animation->timing.delay * 1000.0);
    // Any animation already under this key ends first, reporting finished false.
    interruptAnimations([&](const PropertyAnimation& a) { return a.key == name; });
    double end = static_cast<double>(begin);
    for (auto& part : parts) {
        part.key = name;
        part.beginMs = begin;
        part.completion = done;
        ++done->pending;
        // end is the latest part's end; it is passed to the Animator with the key.
        end = std::max(end, part.endMs());
        animations_.push_back(std::move(part));
    }
    if (!parts.empty()) Animator::shared()->track(shared_from_this(), name, begin, end);
    setNeedsDisplay();
}

void View::addPropertyAnimation(PropertyAnimation animation)
{
    std::string key = animation.key;
    // Replaces any animation under the same key; the replaced one reports finished false.
    interruptAnimations([&](const PropertyAnimation& a) { return a.key == key; });
    animations_.push_back(std::move(animation));
    const auto& added = animations_.back();
    Animator::shared()->track(shared_from_this(), added.key, added.beginMs, added.endMs());
    setNeedsDisplay();
}

void View::interruptAnimations(const std::function<bool(const PropertyAnimation&)>& which)
{
    std::vector<std::shared_ptr<AnimationCompletion>> ended;
    auto it = std::remove_if(animations_.begin(), animations_.end(), [&](PropertyAnimation& a) {
        if (!which(a)) return false;
        // Animations already done have counted down their completion, so only running ones are
        // reported here.
        if (!a.done && a.completion) ended.push_back(a.completion);
        return true;
    });
    // When nothing matched there is no redraw and no callback.
    if (it == animations_.end()) return;
    animations_.erase(it, animations_.end());
    setNeedsDisplay();
    for (auto& c : ended) {
        // One interruption marks the whole group unfinished, so onStop gets false even if its
        // other parts completed.
        c->finished = false;
        if (--c->pending == 0 && c->onStop) {
            // Told on the next pass of the run loop, as the system does, never inside the caller's change.
            auto callback = c->onStop;
            RunLoop::main().post([callback] { callback(false); });
        }
    }
}

void View::removeAnimation(const std::string& key)
{
    interruptAnimations([&](const PropertyAnimation& a) { return a.key == key; });
}

void View::removeAllAnimations()
{
    interruptAnimations([](const PropertyAnimation&) { return true; });
}

bool View::hasAnimation(const std::string& key) const
{
    return std::any_of(animations_.begin(), animations_.end(), [&](auto& a) { return a.key == key; });
}

std::vector<std::string> View::animationKeys() const
{
    std::vector<std::string> keys;
    for (auto& a : animations_)
        if (std::find(keys.begin(), keys.end(), a.key) == keys.end()) keys.push_back(a.key);
    return keys;
}

int64_t View::finishDueAnimations(int64_t nowMs, std::vector<std::function<void()>>& callbacks)
{
    int64_t next = -1;
    // next becomes the earliest future time anything is due, or stays -1 if nothing is.
    auto due = [&](int64_t t) { next = next < 0 ? t : std::min(next, t); };
    std::vector<std::shared_ptr<AnimationCompletion>> stopped;
    for (auto& a : animations_) {
        if (a.done) continue;
        auto& c = a.completion;
        if (c && !c->started) {
            if (nowMs >= a.beginMs) {
                c->started = true;
                // onStart is queued, not called, so callers run it after this walk has finished.
                if (c->onStart) callbacks.push_back(c->onStart);
            } else {
                due(a.beginMs);
            }
        }
        double end = a.endMs();
        if (nowMs >= end) {
            // done is set once, so later passes skip this animation.
            a.done = true;
            if (c) {
                // Each completion is listed once, even when several of its parts end together.
                if (std::find(stopped.begin(), stopped.end(), c) == stopped.end()) stopped.push_back(c);
                --c->pending;
                // One that stays for its last value must not keep what its completion holds.
                c.reset();
            }
        } else if (!std::isinf(end)) {
            // An infinite end, such as endless repetition, never schedules a wake-up.
            due(static_cast<int64_t>(std::ceil(end)));
        }
    }
    // Done animations with removedOnCompletion false stay in the list so they keep showing their
    // last value.
    animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                     [](auto& a) { return a.done && a.timing.removedOnCompletion; }),
                      animations_.end());
    for (auto& c : stopped)
        if (c->pending == 0 && c->onStop) {
            auto callback = c->onStop;
            bool finished = c->finished;
            callbacks.push_back([callback, finished] { callback(finished); });
        }
    if (!stopped.empty()) setNeedsDisplay();
    return next;
}

// ---- Presentation

AnimationValue View::modelValue(AnimatedProperty property, const std::string& customKey) const
{
    switch (property) {
    case AnimatedProperty::Position: return center_;
    case AnimatedProperty::Bounds: return bounds_;
    case AnimatedProperty::Opacity: return alpha_;
    case AnimatedProperty::Transform: return transform_;
    case AnimatedProperty::BackgroundColor: return background_;
    case AnimatedProperty::Contents: return customValue("contents");
    // Scale, rotation and translation have no stored model value. Their identity values apply
    // unless an animation overrides them in presentationTransform.
    case AnimatedProperty::Scale: return 1.f;
    case AnimatedProperty::RotationZ:
    case AnimatedProperty::TranslationX:
    case AnimatedProperty::TranslationY: return 0.f;
    case AnimatedProperty::Custom: return customValue(customKey);
    }
    return 0.f;
}

AnimationValue View::presentationValue(AnimatedProperty property, const std::string& customKey) const
{
    AnimationValue value = modelValue(property, customKey);
    // Without animations the model value is returned directly.
    if (animations_.empty()) return value;
    int64_t now = Animator::shared()->nowMs();
    // Later entries override earlier ones, so the most recently added matching animation wins.
    for (const auto& a : animations_) {
        if (a.property != property || (property == AnimatedProperty::Custom && a.customKey != customKey)) continue;
        // A finished animation that doesn't fill forwards no longer affects the value.
        if (a.done && !a.timing.fillForwards) continue;
        double t = (now - a.beginMs) / 1000.0;
        // An animation past its end that finishDueAnimations hasn't yet marked done, and that will
        // be removed, is skipped, so the model value shows.
        if (!a.done && now >= a.endMs() && a.timing.removedOnCompletion) continue;
        value = a.valueAt(t);
    }
    return value;
}

Point View::presentationCenter() const { return std::get<Point>(presentationValue(AnimatedProperty::Position)); }
Rect View::presentationBounds() const { return std::get<Rect>(presentationValue(AnimatedProperty::Bounds)); }
float View::presentationAlpha() const { return std::get<float>(presentationValue(AnimatedProperty::Opacity)); }
Color View::presentationBackgroundColor() const { return std::get<Color>(presentationValue(AnimatedProperty::BackgroundColor)); }

AffineTransform View::presentationTransform() const
{
    AffineTransform t = std::get<AffineTransform>(presentationValue(AnimatedProperty::Transform));
    if (animations_.empty()) return t;
    auto part = [&](AnimatedProperty p) { return std::get<float>(presentationValue(p)); };
    bool hasParts = std::any_of(animations_.begin(), animations_.end(), [](auto& a) {
        return a.property == AnimatedProperty::RotationZ || a.property == AnimatedProperty::Scale ||
               a.property == AnimatedProperty::TranslationX || a.property == AnimatedProperty::TranslationY;
    });
    // Components are composed only when some animation drives them; otherwise the plain transform
    // is returned.
    if (!hasParts) return t;
    float s = part(AnimatedProperty::Scale);
    // Combined in the order scale, rotation, translation, then the transform property's value.
    return AffineTransform::scale(s, s)
        .concat(AffineTransform::rotation(part(AnimatedProperty::RotationZ)))
        .concat(AffineTransform::translation(part(AnimatedProperty::TranslationX), part(AnimatedProperty::TranslationY)))
        .concat(t);
}

}  // namespace platform

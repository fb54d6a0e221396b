/*
 * Tracks a single touch from begin to end or cancel, keeps the control highlighted while the touch
 * stays inside it, and turns each phase into a ControlEvent bit for sendActions. Each setter
 * changes its flag and calls stateDidChange only on a real change. While closed, sendActions runs
 * only the why-closed action; otherwise it runs every target whose event mask matches and whose
 * owner can still be locked.
 */
#include "platform/ui/Control.h"

#include <algorithm>

namespace platform {

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    stateDidChange();
}

void Control::setSelected(bool selected)
{
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

void Control::setClosed(bool closed)
{
    if (closed_ == closed) return;
    closed_ = closed;
    stateDidChange();
}

// The why-closed action always answers TouchUpInside and replaces any earlier one.
void Control::setWhyClosedAction(Action action, Owner target) { whyClosed_ = {ControlEvent::TouchUpInside, std::move(action), std::move(target)}; }

unsigned Control::state() const
{
    unsigned s = ControlState::Normal;
    if (highlighted_) s |= ControlState::Highlighted;
    // Closed sets the disabled bit too, although a closed control still tracks touches.
    if (!enabled_ || closed_) s |= ControlState::Disabled;
    if (selected_) s |= ControlState::Selected;
    return s;
}

void Control::addTarget(unsigned events, Action action, Owner target)
{
    // Targets without an action are dropped at once.
    if (action) targets_.push_back({events, std::move(action), std::move(target)});
}

void Control::removeTargets(const void* targetKey)
{
    // Removes every target whose owner has that key.
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [&](auto& t) { return t.owner.key() == targetKey; }),
                   targets_.end());
}

void Control::sendActions(unsigned events)
{
    auto keep = weak_from_this().lock();  // an action may remove this control from the screen
    // Loops over a copy, so an action may add or remove targets while the loop runs.
    for (auto target : closed_ ? std::vector<Target>{whyClosed_} : std::vector<Target>(targets_)) {
        if (!(target.events & events) || !target.action) continue;
        std::shared_ptr<const void> holder;
        // Owners that cannot be locked are skipped; holder stays in scope for the whole call.
        if (!target.owner.lock(holder)) continue;
        target.action(*this);
    }
}

void Control::touchesBegan(const TouchSet& touches, const Event& event)
{
    // Only a disabled control hands the touch on to View; a closed one tracks it.
    if (!enabled_) {
        View::touchesBegan(touches, event);
        return;
    }
    tracking_ = true;
    wasInside_ = true;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const TouchSet& touches, const Event& event)
{
    if (!tracking_) {
        View::touchesMoved(touches, event);
        return;
    }
    // Only the first touch's position counts.
    bool inside = pointInside(touches.front()->locationInView(this));
    wasInside_ = inside;
    setHighlighted(inside);
    sendActions(inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside);
}

void Control::touchesEnded(const TouchSet& touches, const Event& event)
{
    if (!tracking_) {
        View::touchesEnded(touches, event);
        return;
    }
    tracking_ = false;
    // Where the touch ends decides inside or outside, not wasInside_.
    bool inside = pointInside(touches.front()->locationInView(this));
    setHighlighted(false);
    sendActions(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Control::touchesCancelled(const TouchSet& touches, const Event& event)
{
    if (!tracking_) {
        View::touchesCancelled(touches, event);
        return;
    }
    tracking_ = false;
    setHighlighted(false);
    sendActions(ControlEvent::TouchCancel);
}

}  // namespace platform

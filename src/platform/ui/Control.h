#pragma once

#include "platform/foundation/Owner.h"
#include "platform/ui/View.h"

#include <functional>
#include <vector>

namespace platform {

namespace ControlEvent {
enum : unsigned {
    TouchDown = 1u << 0,
    TouchDragInside = 1u << 2,
    TouchDragOutside = 1u << 3,
    TouchUpInside = 1u << 6,
    TouchUpOutside = 1u << 7,
    TouchCancel = 1u << 8,
    ValueChanged = 1u << 12,
    EditingDidBegin = 1u << 16,
    EditingChanged = 1u << 17,
    EditingDidEnd = 1u << 18,
    EditingDidEndOnExit = 1u << 19,
};
}

namespace ControlState {
enum : unsigned { Normal = 0, Highlighted = 1u << 0, Disabled = 1u << 1, Selected = 1u << 2 };
}

// A view that tracks a touch and sends actions to its targets: touch down, drags, and touch up
// inside or outside its bounds. It is highlighted while the finger is on it.
// A disabled control takes no touch. A closed one is drawn as a disabled one but still takes a
// tap, so that it can say why it is closed: the tap runs only its why-closed action, never the
// actions of its targets.
class Control : public View {
public:
    using Action = std::function<void(Control& sender)>;

    explicit Control(Rect frame = {}) : View(frame) {}

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isClosed() const { return closed_; }
    void setClosed(bool closed);
    // Runs for a tap while the control is closed; with a guarded target it is skipped once the
    // target is gone.
    void setWhyClosedAction(Action action, Owner target = {});
    // A closed control reports the disabled state, so that it is drawn as one.
    unsigned state() const;
    bool isTracking() const { return tracking_; }

    // The action runs for the events in the mask; with a guarded target it is skipped once the
    // target is gone.
    void addTarget(unsigned events, Action action, Owner target = {});
    void removeTargets(const void* targetKey);
    void removeAllTargets() { targets_.clear(); }
    void sendActions(unsigned events);

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;

protected:
    virtual void stateDidChange() { setNeedsLayout(); }

private:
    struct Target {
        unsigned events;
        Action action;
        Owner owner;
    };
    std::vector<Target> targets_;
    Target whyClosed_{ControlEvent::TouchUpInside, nullptr, {}};
    bool enabled_ = true;
    bool closed_ = false;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool wasInside_ = false;
};

}  // namespace platform

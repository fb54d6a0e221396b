#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

namespace platform {

class View;
class Window;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger (or the mouse) from touch-down to lift; locations are kept in window points.
class Touch {
public:
    Touch(int64_t id, Window* window, Point location, int64_t timestampMs);

    int64_t identifier() const { return id_; }
    TouchPhase phase() const { return phase_; }
    int tapCount() const { return tapCount_; }
    int64_t timestampMs() const { return timestampMs_; }
    std::shared_ptr<View> view() const { return view_.lock(); }
    Window* window() const { return window_; }
    // Location in a view's coordinates; nullptr gives window coordinates.
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;

    // Driven by the window.
    void setView(const std::shared_ptr<View>& view) { view_ = view; }
    void moveTo(Point location, int64_t timestampMs, TouchPhase phase);
    void setTapCount(int count) { tapCount_ = count; }
    Point windowLocation() const { return location_; }

private:
    int64_t id_;
    Window* window_;
    std::weak_ptr<View> view_;
    Point location_, previous_;
    TouchPhase phase_ = TouchPhase::Began;
    int tapCount_ = 1;
    int64_t timestampMs_;
};

using TouchSet = std::vector<std::shared_ptr<Touch>>;

struct Event {
    TouchSet allTouches;
    int64_t timestampMs = 0;
};

// Receives touches; unhandled touches travel to the next responder (superview or controller).
class Responder {
public:
    virtual ~Responder() = default;
    virtual Responder* nextResponder() const { return nullptr; }
    virtual void touchesBegan(const TouchSet& touches, const Event& event);
    virtual void touchesMoved(const TouchSet& touches, const Event& event);
    virtual void touchesEnded(const TouchSet& touches, const Event& event);
    virtual void touchesCancelled(const TouchSet& touches, const Event& event);
    // Keyboard focus (text fields).
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual void insertText(const std::string&) {}
    virtual void deleteBackward() {}
    virtual void returnKeyPressed() {}
    // Told by the window when the focus moved elsewhere.
    virtual void resignedFirstResponder() {}
};

}  // namespace platform

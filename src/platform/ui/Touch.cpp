/*
 * A Touch keeps its current and previous location in window points and converts them to a view's
 * coordinates on request. moveTo shifts the current location into previous before storing the new
 * one. Responder's default touch handlers pass each event unchanged to nextResponder, so an
 * unhandled touch climbs the chain until some responder overrides it or the chain returns null.
 */
#include "platform/ui/Touch.h"

#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace platform {

Touch::Touch(int64_t id, Window* window, Point location, int64_t timestampMs)
    : id_(id), window_(window), location_(location), previous_(location), timestampMs_(timestampMs)
{
}

Point Touch::locationInView(const View* view) const
{
    // A null view or a touch with no window returns window coordinates unchanged.
    return view && window_ ? view->convertPointFromView(location_, window_) : location_;
}

Point Touch::previousLocationInView(const View* view) const
{
    return view && window_ ? view->convertPointFromView(previous_, window_) : previous_;
}

void Touch::moveTo(Point location, int64_t timestampMs, TouchPhase phase)
{
    // The old current location becomes previous, so the difference between the two is the movement
    // since the last moveTo.
    previous_ = location_;
    location_ = location;
    timestampMs_ = timestampMs;
    phase_ = phase;
}

void Responder::touchesBegan(const TouchSet& touches, const Event& event)
{
    if (auto* next = nextResponder()) next->touchesBegan(touches, event);
}
void Responder::touchesMoved(const TouchSet& touches, const Event& event)
{
    if (auto* next = nextResponder()) next->touchesMoved(touches, event);
}
void Responder::touchesEnded(const TouchSet& touches, const Event& event)
{
    if (auto* next = nextResponder()) next->touchesEnded(touches, event);
}
void Responder::touchesCancelled(const TouchSet& touches, const Event& event)
{
    if (auto* next = nextResponder()) next->touchesCancelled(touches, event);
}

}  // namespace platform

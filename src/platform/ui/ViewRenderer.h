#pragma once

#include "platform/ui/Painter.h"

#include <optional>

namespace platform {

class View;

// Draws a view and its subviews with their drawn (presentation) values.
class ViewRenderer {
public:
    // The view's bounds land at the device origin, scaled by `scale` pixels per point. With an area
    // (device pixels), only what lies inside it is drawn again.
    static void render(View& view, Painter& painter, float scale, std::optional<Rect> area = std::nullopt);
    // Draws the view (and its subviews) alone where it lies in its window drawn at `scale`.
    static void renderInWindow(View& view, Painter& painter, float scale);
    // As above with an explicit transform from the view's superview coordinates to device pixels.
    static void renderInSuperview(View& view, Painter& painter, const AffineTransform& toDevice);
};

}  // namespace platform

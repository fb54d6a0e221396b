#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
#include <vector>

namespace platform {

class View;
class Window;

// Decides what a window's next frame draws again, in device pixels, for a window whose last frame
// is kept: all of it after any change, nothing while nothing moves, and while only animations move,
// just where their views were drawn in the last frame and where they are drawn now.
class RedrawRegion {
public:
    // The rectangles to draw for the window drawn at `scale` now (none: the kept frame stands);
    // call once per frame, just before drawing it.
    std::vector<Rect> next(Window& window, float scale);
    // The kept frame is lost (or was never drawn): the next frame draws the whole window.
    void invalidate() { whole_ = true; }

private:
    struct Drawn {
        std::weak_ptr<View> view;
        Rect extent;
    };
    std::vector<Drawn> drawn_;
    bool whole_ = true;
};

}  // namespace platform

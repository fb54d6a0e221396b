#pragma once

#include "platform/ui/Geometry.h"

namespace platform {

// The device screen the game lays itself out for: 320x568 points (a tall phone) or 320x480, at twice scale.
class Screen {
public:
    static Rect bounds() { return {{0, 0}, size()}; }
    static Size size() { return current().size; }
    static float scale() { return current().scale; }
    static void setSize(Size size, float scale = 2) { current() = {size, scale}; }

private:
    struct State {
        Size size{320, 568};
        float scale = 2;
    };
    static State& current()
    {
        static State state;
        return state;
    }
};

}  // namespace platform

#pragma once

#include "platform/ui/Painter.h"

#include <SDL.h>

#include <vector>

namespace platform {

// Draws a turned picture straight into a canvas of four bytes a pixel (red or blue first, as a window's
// is). The software renderer's own turned copy makes a turned copy of the picture for every draw and
// blends it through its generic tinted path, several times slower than sampling the picture once per
// covered pixel. Four pixels of a row go through each step together, one vector lane each.
class SoftwareBlit {
public:
    // Whether the canvas's pixel layout is one drawn into: RGBA or BGRA, the fourth byte alpha or unused.
    static bool drawsInto(const SDL_Surface& canvas);
    // The picture mapped onto the parallelogram of the four corners (top left, top right, bottom
    // right, bottom left; device pixels and texture coordinates), sampled bilinearly, tinted and faded
    // by the corners' colour, blended over the canvas ("over", straight alpha) inside the clip.
    static void drawParallelogram(SDL_Surface& canvas, const SDL_Rect& clip, const Image& picture, const std::vector<Vertex>& corners);
};

}  // namespace platform

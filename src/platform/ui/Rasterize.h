#pragma once

#include "platform/ui/Image.h"

#include <cmath>

namespace platform {

// A picture of a size (points) at twice scale, like the screen, each pixel the colour at its centre.
template <class ColorAt>
ImagePtr rasterize(Size size, ColorAt colorAt)
{
    constexpr float kScale = 2;
    int w = std::max(1, static_cast<int>(std::ceil(size.width * kScale)));
    int h = std::max(1, static_cast<int>(std::ceil(size.height * kScale)));
    auto image = std::make_shared<Image>(w, h, kScale);
    uint8_t* p = image->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            Color c = colorAt(Point{(x + 0.5f) / kScale, (y + 0.5f) / kScale});
            p[0] = Color::byte(c.r); p[1] = Color::byte(c.g); p[2] = Color::byte(c.b); p[3] = Color::byte(c.a);
        }
    return image;
}

}  // namespace platform

#pragma once

#include "platform/ui/ImageView.h"

#include <cstdint>
#include <vector>

// Fills an image view with the frames of GIF data and plays them for ever.
class AnimatedGIF {
public:
    // NO when the data is no readable GIF.
    static bool setImageViewGif(const std::vector<uint8_t>& data, platform::ImageView& imgView);
};

#pragma once

#include "platform/ui/Image.h"

#include <algorithm>

// The size a product picture takes in the mall's cells and owned-items strip. Their layout is made
// for pictures of 36 points (a cell's icon ends where its bonus ribbon starts; five strip items end
// before the info button); a larger picture is drawn smaller to fit, keeping its proportions.
inline platform::Size mallIconSize(const platform::ImagePtr& image)
{
    constexpr float side = 36;
    if (!image) return {};
    const auto size = image->size();
    const float scale = std::min({1.0f, side / std::max(size.width, 1.0f), side / std::max(size.height, 1.0f)});
    return {size.width * scale, size.height * scale};
}

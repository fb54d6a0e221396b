#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <string>

// Text measuring for laying out labels (the text helpers of the general function set that need
// fonts). Sizes are in points, rounded up to whole points like the platform's bounding boxes.
class TextMeasure {
public:
    // One unbounded line box.
    static platform::Size getTextSize(const std::string& text, const platform::Font& font);
    // getTextSize plus room for an outline (2 points each way).
    static platform::Size getTextSizeWithStroke(const std::string& text, const platform::Font& font);
    // The height of the text wrapped at the width; 0 for an empty text.
    static int32_t getTextHeight(const std::string& text, const platform::Font& font, int32_t maxWitdh);
    // Wrapped at the width within a height of 2000.
    static platform::Size stringcgSize(const std::string& text, const platform::Font& font, float width);
    // One line within a height of 2000 (the width is not used).
    static platform::Size maxcgSize(const std::string& text, const platform::Font& font, double width);
    // The largest size from the preferred one down, in steps of 1, at which the text fits the width.
    static float getSimpleFontFixSize(const std::string& text, float maxWidth, float preferFontSize);
};

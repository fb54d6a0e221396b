#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"

#include <functional>

namespace platform {

struct TextStyle {
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Left;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;  // points; the outline lies under the filled letters
    bool strikethrough = false;
    float lineSpacing = 0;  // extra points between lines
    // Per-character fill colours (line, index in line); unset: color for all.
    std::function<Color(size_t line, size_t index)> colorAt;
};

// A laid-out text drawn into a picture at the layout scale.
struct RenderedText {
    ImagePtr image;  // nullptr for an empty text
    Point offset;    // where the picture's origin lies relative to the text box's origin, in points
};

class TextRenderer {
public:
    // Lines are placed in a box of boxWidth points (0: the widest line) according to the alignment.
    static RenderedText render(const TextLayout& layout, const TextStyle& style, float boxWidth = 0);
};

}  // namespace platform

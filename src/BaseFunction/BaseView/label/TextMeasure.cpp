/*
 * Measures text for label layout by handing it to the platform's text layout and rounding each
 * width and height up to whole points; the outline, wrapped-height and fitting-size helpers all
 * build on these two measurements.
 */
#include "BaseFunction/BaseView/label/TextMeasure.h"

#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/TextLayout.h"

#include <cmath>

using platform::Font;
using platform::Size;
using platform::TextLayout;

namespace {
constexpr float kMaxHeight = 2000;

Size roundedUp(Size size) { return {std::ceil(size.width), std::ceil(size.height)}; }
}  // namespace

Size TextMeasure::getTextSize(const std::string& text, const Font& font)
{
    return roundedUp(TextLayout::measure(text, font));
}

Size TextMeasure::getTextSizeWithStroke(const std::string& text, const Font& font)
{
    Size size = getTextSize(text, font);
    return {size.width + 2, size.height + 2};
}

int32_t TextMeasure::getTextHeight(const std::string& text, const Font& font, int32_t maxWitdh)
{
    // Returns 0 before measuring anything, so an empty text takes no height.
    if (text.empty()) return 0;
    return static_cast<int32_t>(stringcgSize(text, font, static_cast<float>(maxWitdh)).height);
}

Size TextMeasure::stringcgSize(const std::string& text, const Font& font, float width)
{
    return roundedUp(TextLayout::measure(text, font, {width, kMaxHeight}));
}

Size TextMeasure::maxcgSize(const std::string& text, const Font& font, double)
{
    return roundedUp(TextLayout::measure(text, font, {0, kMaxHeight}));
}

float TextMeasure::getSimpleFontFixSize(const std::string& text, float maxWidth, float preferFontSize)
{
    float size = preferFontSize;
    // Tries each whole step down from the preferred size. With a preferred 14, a text 120 wide at
    // 14 and 112 at 13, and a limit of 115, the loop returns 13. If nothing fits, the loop stops
    // once the size is 1 or less and returns that size, whether it fits or not.
    while (size > 1) {
        Font font = UiEdition::font(size);
        if (getTextSize(text, font).width <= maxWidth) break;
        size -= 1;
    }
    return size;
}

/*
 * Draws a linear gradient by rasterizing colorAt over the bounds into an image, kept until the
 * colours, points or bounds size change. colorAt projects a point onto the start-to-end axis in
 * the bounds' own points and blends the two stops around it.
 */
#include "platform/ui/GradientView.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/Rasterize.h"

#include <cmath>

namespace platform {

GradientView::GradientView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void GradientView::setColors(std::vector<Color> colors, std::vector<float> locations)
{
    colors_ = std::move(colors);
    locations_ = std::move(locations);
    cached_.reset();
    setNeedsDisplay();
}

void GradientView::setPoints(Point start, Point end)
{
    start_ = start;
    end_ = end;
    cached_.reset();
    setNeedsDisplay();
}

Color GradientView::colorAt(Point point) const
{
    if (colors_.empty()) return Color::clear();
    if (colors_.size() == 1) return colors_[0];
    Size s = bounds().size;
    // Position in unit coordinates of the bounds; a zero dimension pins that coordinate to 0.
    Point u{s.width > 0 ? point.x / s.width : 0, s.height > 0 ? point.y / s.height : 0};
    Point axis{(end_.x - start_.x) * s.width, (end_.y - start_.y) * s.height};
    float len2 = axis.x * axis.x + axis.y * axis.y;
    // With the default points (0.5, 0) to (0.5, 1) and height 100, a point at y 25 gives t =
    // 0.25*100*100/10000 = 0.25.
    float t = len2 > 0 ? ((u.x - start_.x) * s.width * axis.x + (u.y - start_.y) * s.height * axis.y) / len2 : 0;
    t = std::clamp(t, 0.f, 1.f);
    size_t n = colors_.size();
    // Locations count only when there is one per colour; otherwise the stops spread evenly, 0, 0.5
    // and 1 for three colours.
    auto location = [&](size_t i) { return locations_.size() == n ? locations_[i] : static_cast<float>(i) / static_cast<float>(n - 1); };
    if (t <= location(0)) return colors_[0];
    for (size_t i = 1; i < n; ++i)
        if (t <= location(i)) {
            float span = location(i) - location(i - 1);
            // Two stops at the same location take the later colour outright.
            return Color::lerp(colors_[i - 1], colors_[i], span > 0 ? (t - location(i - 1)) / span : 1);
        }
    return colors_.back();
}

void GradientView::drawContent(DrawContext& context) const
{
    Rect b = bounds();
    if (colors_.empty() || b.isEmpty()) return;
    // Only a change of size forces a new raster; moving the view keeps the cached image.
    if (!cached_ || cachedFor_ != b.size) {
        cached_ = rasterize(b.size, [this](Point p) { return colorAt(p); });
        cachedFor_ = b.size;
    }
    context.drawImage(*cached_, b);
}

}  // namespace platform

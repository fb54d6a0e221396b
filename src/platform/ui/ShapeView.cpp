/*
 * Draws a fill over a list of optionally rounded rectangles. Every change drops the cached image
 * and asks for a redraw. Drawing rasterizes containsPoint over the bounds size, and the image is
 * reused until the size changes.
 */
#include "platform/ui/ShapeView.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/Rasterize.h"

#include <cmath>

namespace platform {

ShapeView::ShapeView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void ShapeView::addRect(Rect rect, float cornerRadius)
{
    parts_.push_back({rect, cornerRadius});
    cached_.reset();
    setNeedsDisplay();
}

void ShapeView::clearPath()
{
    parts_.clear();
    cached_.reset();
    setNeedsDisplay();
}

void ShapeView::setFillColor(const Color& color)
{
    fill_ = color;
    cached_.reset();
    setNeedsDisplay();
}

void ShapeView::setEvenOdd(bool evenOdd)
{
    evenOdd_ = evenOdd;
    cached_.reset();
    setNeedsDisplay();
}

bool ShapeView::containsPoint(Point p) const
{
    int inside = 0;
    for (const auto& part : parts_) {
        const Rect& r = part.rect;
        if (!r.contains(p)) continue;
        // The radius is capped at half the shorter side; outside the inner core, a point must lie
        // within the radius of its nearest corner centre.
        float rad = std::min(part.radius, std::min(r.width(), r.height()) / 2);
        float cx = std::clamp(p.x, r.minX() + rad, r.maxX() - rad), cy = std::clamp(p.y, r.minY() + rad, r.maxY() - rad);
        if (rad > 0 && std::hypot(p.x - cx, p.y - cy) > rad) continue;
        ++inside;
    }
    // Example: a rectangle inside another, with a point in the inner one, gives a count of 2, so
    // even-odd leaves a hole there.
    return evenOdd_ ? inside % 2 == 1 : inside > 0;
}

void ShapeView::drawContent(DrawContext& context) const
{
    Rect b = bounds();
    if (parts_.empty() || b.isEmpty() || fill_.isClear()) return;
    if (!cached_ || cachedFor_ != b.size) {
        // Sample points are shifted by the bounds origin to bounds coordinates. The cache is keyed
        // on size only.
        cached_ = rasterize(b.size, [this, origin = b.origin](Point p) {
            return containsPoint(p + origin) ? fill_ : Color::clear();
        });
        cachedFor_ = b.size;
    }
    context.drawImage(*cached_, b);
}

}  // namespace platform

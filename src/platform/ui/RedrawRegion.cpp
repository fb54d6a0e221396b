#include "platform/ui/RedrawRegion.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ViewRenderer.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Pixels around a drawn rectangle that filtering and rounding may still touch.
constexpr float kMarginPixels = 2;
// Past this many separate rectangles, one rectangle around them all is cheaper to draw.
constexpr size_t kMaxRectangles = 8;

// Draws nothing; gathers the device rectangle that the drawing covers inside its clip.
class ExtentPainter : public Painter {
public:
    void setClip(const std::optional<Rect>& deviceRect) override { clip_ = deviceRect; }
    void drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>&, const Image*) override
    {
        if (vertices.empty()) return;
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        Rect covered(x0, y0, x1 - x0, y1 - y0);
        if (clip_) covered = covered.intersection(*clip_);
        if (!covered.isEmpty()) extent = extent.unionWith(covered);
    }
    Rect extent;

private:
    std::optional<Rect> clip_;
};

Rect drawnExtent(View& view, float scale)
{
    ExtentPainter painter;
    ViewRenderer::renderInWindow(view, painter, scale);
    return painter.extent;
}

float area(const Rect& r) { return r.size.width * r.size.height; }

// Whole pixels, with the margin, inside the window.
Rect snapped(const Rect& r, const Rect& window)
{
    const float x0 = std::floor(r.minX() - kMarginPixels), y0 = std::floor(r.minY() - kMarginPixels);
    const float x1 = std::ceil(r.maxX() + kMarginPixels), y1 = std::ceil(r.maxY() + kMarginPixels);
    return Rect(x0, y0, x1 - x0, y1 - y0).intersection(window);
}

// Joins rectangles whose joint rectangle is no larger than the two apart (overlapping or touching
// ones), and all of them into one when many remain.
std::vector<Rect> merged(std::vector<Rect> rects)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
                const Rect joint = rects[i].unionWith(rects[j]);
                if (area(joint) > area(rects[i]) + area(rects[j])) continue;
                rects[i] = joint;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
    }
    if (rects.size() <= kMaxRectangles) return rects;
    Rect all;
    for (const Rect& r : rects) all = all.unionWith(r);
    return {all};
}
}  // namespace

std::vector<Rect> RedrawRegion::next(Window& window, float scale)
{
    const Rect whole(0, 0, window.bounds().width() * scale, window.bounds().height() * scale);
    std::vector<Drawn> now;
    for (auto& view : Animator::shared()->movingViews(window)) now.push_back({view, drawnExtent(*view, scale)});
    // A view that starts or stops moving has no kept place to compare with: draw it all once.
    const bool sameViews = std::equal(now.begin(), now.end(), drawn_.begin(), drawn_.end(),
                                      [](const Drawn& a, const Drawn& b) { return a.view.lock() == b.view.lock(); });
    const bool all = whole_ || window.needsDisplay() || !sameViews;
    std::vector<Rect> rects;
    for (size_t i = 0; !all && i < now.size(); ++i) {
        for (const Rect& r : {drawn_[i].extent, now[i].extent}) {
            if (r.isEmpty()) continue;
            const Rect pixels = snapped(r, whole);
            if (!pixels.isEmpty()) rects.push_back(pixels);
        }
    }
    drawn_ = std::move(now);
    whole_ = false;
    if (all) return {whole};
    return merged(std::move(rects));
}

}  // namespace platform

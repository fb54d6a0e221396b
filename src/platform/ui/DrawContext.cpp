/*
 * Turns rectangles, rounded rectangles, outlines and images into triangle lists for the Painter,
 * mapping every point through transform_ and multiplying each colour's alpha by alpha_.
 * roundedOutline gives a polygon of 4 or 28 points: fills fan it from its first point, and strokes
 * pair an outer and an inner outline into a band. drawImage splits a stretchable image into nine
 * parts, each drawn by drawImagePart as two textured triangles.
 */
#include "platform/ui/DrawContext.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

std::vector<Point> roundedOutline(const Rect& r, float radius)
{
    // The radius is capped at half the shorter side: a 40 by 20 rectangle with radius 15 uses 10.
    radius = std::min(radius, std::min(r.width(), r.height()) * 0.5f);
    if (radius <= 0) return {r.origin, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    std::vector<Point> pts;
    // Seven points per corner, so a rounded outline always has 28 points.
    const int steps = 6;
    Point centres[4] = {{r.maxX() - radius, r.minY() + radius}, {r.maxX() - radius, r.maxY() - radius},
                        {r.minX() + radius, r.maxY() - radius}, {r.minX() + radius, r.minY() + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner's arc starts a quarter turn after the previous one, matching the order of
        // the centres.
        float start = -std::numbers::pi_v<float> / 2 + corner * std::numbers::pi_v<float> / 2;
        for (int i = 0; i <= steps; ++i) {
            float a = start + (std::numbers::pi_v<float> / 2) * i / steps;
            pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return pts;
}

Color faded(Color c, float alpha) { return c.withAlpha(c.a * alpha); }
}  // namespace

void DrawContext::fillRect(const Rect& rect, const Color& color) const
{
    fillPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}}, color);
}

void DrawContext::fillRoundedRect(const Rect& rect, float radius, const Color& color) const
{
    fillPolygon(roundedOutline(rect, radius), color);
}

void DrawContext::strokeRoundedRect(const Rect& rect, float radius, float width, const Color& color) const
{
    if (width <= 0 || color.isClear()) return;
    auto outer = roundedOutline(rect, radius);
    auto inner = roundedOutline(rect.insetBy(width, width), std::max(0.f, radius - width));
    // Sizes differ when only one outline is rounded, for example when the stroke width is at least
    // the radius, so the inner radius becomes 0.
    if (outer.size() != inner.size()) {
        // Square outer corners with a rounded inner edge cannot pair up; draw four bands instead.
        fillRect({rect.minX(), rect.minY(), rect.width(), width}, color);
        fillRect({rect.minX(), rect.maxY() - width, rect.width(), width}, color);
        fillRect({rect.minX(), rect.minY() + width, width, rect.height() - 2 * width}, color);
        fillRect({rect.maxX() - width, rect.minY() + width, width, rect.height() - 2 * width}, color);
        return;
    }
    std::vector<Vertex> v;
    std::vector<int> idx;
    Color c = faded(color, alpha_);
    for (size_t i = 0; i < outer.size(); ++i) {
        v.push_back({transform_.apply(outer[i]), {}, c});
        v.push_back({transform_.apply(inner[i]), {}, c});
    }
    int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        // Each neighbouring pair of outer and inner points makes two triangles; the modulo closes
        // the ring back to the first pair.
        int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        idx.insert(idx.end(), {a, b, c2, b, d, c2});
    }
    painter_.drawTriangles(v, idx, nullptr);
}

void DrawContext::fillPolygon(const std::vector<Point>& points, const Color& color) const
{
    // Fewer than three points, or a colour fully transparent after alpha_, draws nothing.
    if (points.size() < 3 || color.a * alpha_ <= 0) return;
    std::vector<Vertex> v;
    std::vector<int> idx;
    Color c = faded(color, alpha_);
    for (auto& p : points) v.push_back({transform_.apply(p), {}, c});
    // A fan around point 0: n points give n - 2 triangles.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    painter_.drawTriangles(v, idx, nullptr);
}

void DrawContext::drawImagePart(const Image& image, const Rect& src, const Rect& dst, const Color& tint) const
{
    if (dst.isEmpty() || src.isEmpty() || image.pixelWidth() == 0 || image.pixelHeight() == 0) return;
    float iw = static_cast<float>(image.pixelWidth()), ih = static_cast<float>(image.pixelHeight());
    // Texture coordinates are the source pixels divided by the image's pixel size.
    float u0 = src.minX() / iw, v0 = src.minY() / ih, u1 = src.maxX() / iw, v1 = src.maxY() / ih;
    Color c = faded(tint, alpha_);
    std::vector<Vertex> v = {{transform_.apply(dst.origin), {u0, v0}, c},
                             {transform_.apply({dst.maxX(), dst.minY()}), {u1, v0}, c},
                             {transform_.apply({dst.maxX(), dst.maxY()}), {u1, v1}, c},
                             {transform_.apply({dst.minX(), dst.maxY()}), {u0, v1}, c}};
    painter_.drawTriangles(v, {0, 1, 2, 0, 2, 3}, &image);
}

void DrawContext::drawImage(const Image& image, const Rect& dst, const Color& tint) const
{
    if (!image.isStretchable()) {
        drawImagePart(image, {0, 0, static_cast<float>(image.pixelWidth()), static_cast<float>(image.pixelHeight())}, dst, tint);
        return;
    }
    // Nine parts: the caps keep their size (shrunk evenly when the target is smaller), the middle stretches.
    const EdgeInsets& caps = image.capInsets();
    float s = image.scale();
    Size size = image.size();
    float left = caps.left, right = caps.right, top = caps.top, bottom = caps.bottom;
    // Caps shrink evenly when they exceed the target: caps of 20 and 20 in a 30-wide target give
    // kx = 0.75, two caps of 15 and no middle.
    float kx = left + right > dst.width() && left + right > 0 ? dst.width() / (left + right) : 1;
    float ky = top + bottom > dst.height() && top + bottom > 0 ? dst.height() / (top + bottom) : 1;
    // Caps are in points; multiplying by the image scale turns them into pixels for the source
    // rectangles.
    float sx[4] = {0, left * s, (size.width - right) * s, size.width * s};
    float sy[4] = {0, top * s, (size.height - bottom) * s, size.height * s};
    float dx[4] = {dst.minX(), dst.minX() + left * kx, dst.maxX() - right * kx, dst.maxX()};
    float dy[4] = {dst.minY(), dst.minY() + top * ky, dst.maxY() - bottom * ky, dst.maxY()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect src(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            Rect to(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            drawImagePart(image, src, to, tint);
        }
}

}  // namespace platform

#pragma once

#include "platform/ui/Painter.h"

#include <optional>

namespace platform {

// Drawing in a view's own coordinates (points): the current transform maps them to device pixels.
class DrawContext {
public:
    DrawContext(Painter& painter, AffineTransform toDevice, float alpha) : painter_(painter), transform_(toDevice), alpha_(alpha) {}

    Painter& painter() const { return painter_; }
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& t) { transform_ = t; }
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

    void fillRect(const Rect& rect, const Color& color) const;
    void fillRoundedRect(const Rect& rect, float radius, const Color& color) const;
    void strokeRoundedRect(const Rect& rect, float radius, float width, const Color& color) const;
    // A convex polygon (or a fan around its first point).
    void fillPolygon(const std::vector<Point>& points, const Color& color) const;
    // The picture stretched into dst; a stretchable picture keeps its caps.
    void drawImage(const Image& image, const Rect& dst, const Color& tint = Color::white()) const;
    // A part of the picture (in pixels) into dst.
    void drawImagePart(const Image& image, const Rect& srcPixels, const Rect& dst, const Color& tint = Color::white()) const;

private:
    Painter& painter_;
    AffineTransform transform_;
    float alpha_;
};

}  // namespace platform

#pragma once

#include "platform/ui/Image.h"

namespace platform {

// New pictures made from pictures, on plain pixel buffers (no renderer needed).
namespace ImageOps {

// Gaussian blur with the given radius (standard deviation, in pixels). The result is larger than the
// source by three radii on every side, so the edges fade out instead of being cut.
ImagePtr gaussianBlur(const Image& source, float radius);
int blurMargin(float radius);
// Grey copy that keeps the source's transparency.
ImagePtr grayCopy(const Image& source);
// The source's shape filled with one colour.
ImagePtr silhouette(const Image& source, Color color);
// The silhouette in the glow colour blurred by radius (points), drawn depth times; with the source
// on top unless glowOnly. The result is the source's size plus 2 * radius points each way.
ImagePtr glow(const Image& source, float radius, Color color, int depth, bool glowOnly);
// The source drawn centred into size (points) and clipped to a rounded rectangle; fit scales it to
// cover the size first.
ImagePtr roundedClip(const Image& source, Size size, float cornerRadius, bool fit);
// Whether the pixel under the point (in points) has alpha 0; points outside count as transparent.
bool isTransparentAt(const Image& source, int x, int y);
// The rectangle (points) of pixels with alpha above 0, optionally widened to keep it centred.
Rect visibleBounds(const Image& source, bool keepXCenter, bool keepYCenter);
// Source-over of src onto dst at pixel offset (dx, dy), src scaled by factor with bilinear sampling.
void composite(Image& dst, const Image& src, float dx, float dy, float factor = 1, float alpha = 1);

}  // namespace ImageOps
}  // namespace platform

#include "platform/sdl/SoftwareBlit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Four lanes, red, green, blue and alpha, worked on at once where the processor can.
using Lanes = float __attribute__((vector_size(16)));

// A texel's colour premultiplied by its alpha, all lanes 0..255 squared.
Lanes premultipliedTexel(const uint8_t* p)
{
    const Lanes c = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]), 255.f};
    return c * static_cast<float>(p[3]);
}

// Rounds a value in 0..255 (and a little beyond, clamped) to a byte.
uint8_t blendedByte(float v) { return static_cast<uint8_t>(std::min(255.f, v) + 0.5f); }

// floor for the small values that texel positions take (a conversion, not a library call).
int texelFloor(float v) { return static_cast<int>(v + 65536.f) - 65536; }

// Narrows [from, to) to the steps x where start + x * step lies in [low, high).
void narrowSpan(float start, float step, float low, float high, int& from, int& to)
{
    if (from >= to) return;
    if (step == 0) {
        if (start < low || start >= high) to = from;
        return;
    }
    float first = (low - start) / step, last = (high - start) / step;
    if (step < 0) std::swap(first, last);
    // A step near zero puts the bounds far beyond any int: they are held to the span before converting.
    const float spanFrom = static_cast<float>(from), spanTo = static_cast<float>(to);
    from = std::max(from, static_cast<int>(std::clamp(std::floor(first), spanFrom, spanTo)));
    to = std::min(to, static_cast<int>(std::clamp(std::ceil(last), spanFrom - 1, spanTo - 1)) + 1);
}
}  // namespace

void SoftwareBlit::drawParallelogram(SDL_Surface& canvas, const SDL_Rect& clip, const Image& picture, const std::vector<Vertex>& corners)
{
    if (corners.size() != 4 || picture.pixelWidth() <= 0 || picture.pixelHeight() <= 0) return;
    const Point p0 = corners[0].position;
    const float e1x = corners[1].position.x - p0.x, e1y = corners[1].position.y - p0.y;  // along the top
    const float e3x = corners[3].position.x - p0.x, e3y = corners[3].position.y - p0.y;  // down the left
    const float det = e1x * e3y - e1y * e3x;
    if (std::fabs(det) < 1e-6f) return;
    const float w = static_cast<float>(picture.pixelWidth()), h = static_cast<float>(picture.pixelHeight());
    const Point t0 = corners[0].uv, t1 = corners[1].uv, t3 = corners[3].uv;
    const float umin = std::min({t0.x, t1.x, corners[2].uv.x}), umax = std::max({t0.x, t1.x, corners[2].uv.x});
    const float vmin = std::min({t0.y, t3.y, corners[2].uv.y}), vmax = std::max({t0.y, t3.y, corners[2].uv.y});
    // The texels the texture coordinates select; samples past their edge take the edge's texel.
    const int tx0 = static_cast<int>(std::lround(umin * w)), ty0 = static_cast<int>(std::lround(vmin * h));
    const int tx1 = std::max(tx0 + 1, static_cast<int>(std::lround(umax * w))), ty1 = std::max(ty0 + 1, static_cast<int>(std::lround(vmax * h)));

    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (const Vertex& v : corners) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(minX))});
    const int x1 = std::min({clip.x + clip.w, canvas.w, static_cast<int>(std::ceil(maxX))});
    const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(minY))});
    const int y1 = std::min({clip.y + clip.h, canvas.h, static_cast<int>(std::ceil(maxY))});
    if (x0 >= x1 || y0 >= y1) return;

    // A device point d maps to the parallelogram's coordinates (a, b) with d = p0 + a e1 + b e3 (a fixed
    // step per pixel along a row), and those to the picture's texture coordinates.
    const float du = t1.x - t0.x, dv = t1.y - t0.y, eu = t3.x - t0.x, ev = t3.y - t0.y;
    const float aPerX = e3y / det, bPerX = -e1y / det, aPerY = -e3x / det, bPerY = e1x / det;
    const float sxPerX = (aPerX * du + bPerX * eu) * w, syPerX = (aPerX * dv + bPerX * ev) * h;
    const Color tint = corners[0].color;
    // Texel sums are in 0..255 squared: the tint takes them to 0..255 (multiplications, not divisions, per pixel).
    const Lanes tinted = {tint.r * tint.a / 255, tint.g * tint.a / 255, tint.b * tint.a / 255, tint.a / 255};
    const int stride = picture.pixelWidth() * 4;
    SDL_LockSurface(&canvas);
    for (int y = y0; y < y1; ++y) {
        const float dx = x0 + 0.5f - p0.x, dy = y + 0.5f - p0.y;
        const float rowA = dx * aPerX + dy * aPerY, rowB = dx * bPerX + dy * bPerY;
        const float rowX = (t0.x + rowA * du + rowB * eu) * w - 0.5f, rowY = (t0.y + rowA * dv + rowB * ev) * h - 0.5f;
        // The pixels whose centres lie inside the parallelogram: 0 <= a < 1 and 0 <= b < 1.
        int from = 0, to = x1 - x0;
        narrowSpan(rowA, aPerX, 0, 1, from, to);
        narrowSpan(rowB, bPerX, 0, 1, from, to);
        from = std::max(0, from), to = std::min(x1 - x0, to);
        uint8_t* d = static_cast<uint8_t*>(canvas.pixels) + static_cast<size_t>(y) * canvas.pitch + static_cast<size_t>(x0 + from) * 4;
        for (int i = from; i < to; ++i, d += 4) {
            const float a = rowA + i * aPerX, b = rowB + i * bPerX;
            if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
            const float sx = rowX + i * sxPerX, sy = rowY + i * syPerX;
            const int ix = texelFloor(sx), iy = texelFloor(sy);
            const float wx = sx - static_cast<float>(ix), wy = sy - static_cast<float>(iy);
            const int xa = std::clamp(ix, tx0, tx1 - 1), xb = std::clamp(ix + 1, tx0, tx1 - 1);
            const uint8_t* rowA0 = picture.pixels() + static_cast<size_t>(std::clamp(iy, ty0, ty1 - 1)) * stride;
            const uint8_t* rowB0 = picture.pixels() + static_cast<size_t>(std::clamp(iy + 1, ty0, ty1 - 1)) * stride;
            const Lanes source = (premultipliedTexel(rowA0 + xa * 4) * ((1 - wx) * (1 - wy)) + premultipliedTexel(rowA0 + xb * 4) * (wx * (1 - wy)) +
                                  premultipliedTexel(rowB0 + xa * 4) * ((1 - wx) * wy) + premultipliedTexel(rowB0 + xb * 4) * (wx * wy)) *
                                 tinted;
            if (source[3] <= 0) continue;
            const Lanes below = {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]), static_cast<float>(d[3])};
            const Lanes over = source + below * (1 - source[3] * (1.f / 255));
            for (int c = 0; c < 4; ++c) d[c] = blendedByte(over[c]);
        }
    }
    SDL_UnlockSurface(&canvas);
}

}  // namespace platform

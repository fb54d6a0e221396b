#include "platform/sdl/SoftwareBlit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
// Four pixels side by side, one lane each: every step of the blend is worked on four pixels at once.
using Lanes = float __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Words = uint32_t __attribute__((vector_size(16)));

// Where the processor has the newer vector instructions the same steps run in them, about a tenth
// faster; the pixels are the same (no fused multiply-adds, which would round differently).
#if defined(__x86_64__)
#define BRINHOLD_NEWER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define BRINHOLD_NEWER_VECTORS
#endif

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

Lanes splat(float v) { return Lanes{v, v, v, v}; }
Ints splat(int v) { return Ints{v, v, v, v}; }

// One byte of each of four RGBA pixels (0 red .. 3 alpha).
Lanes channel(Ints pixels, int byte) { return __builtin_convertvector((pixels >> (8 * byte)) & 0xFF, Lanes); }

Ints clampLanes(Ints v, int low, int high)
{
    v = v < splat(low) ? splat(low) : v;
    return v > splat(high) ? splat(high) : v;
}

// floor for the small values that texel positions take (a conversion, not a library call).
Ints texelFloor(Lanes v) { return __builtin_convertvector(v + 65536.f, Ints) - 65536; }

// Rounds lanes in 0..255 (and a little beyond, clamped) to bytes.
Words blendedBytes(Lanes v) { return reinterpret_cast<Words>(__builtin_convertvector((v > splat(255.f) ? splat(255.f) : v) + 0.5f, Ints)); }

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

int32_t texel(const uint8_t* p)
{
    int32_t bytes;
    std::memcpy(&bytes, p, 4);
    return bytes;
}

// Colours premultiplied by their alpha, 0..255 squared in every lane.
struct Premultiplied {
    Lanes r{}, g{}, b{}, a{};

    void add(Ints texels, Lanes weight)
    {
        const Lanes alpha = channel(texels, 3);
        r += channel(texels, 0) * alpha * weight;
        g += channel(texels, 1) * alpha * weight;
        b += channel(texels, 2) * alpha * weight;
        a += 255.f * alpha * weight;
    }
};

// The texels of the picture that texture coordinates select; samples past their edge take the edge's texel.
struct Texels {
    const uint8_t* pixels;
    int stride;
    int x0, y0, x1, y1;

    // Four points (in texels, centres at half steps) sampled bilinearly.
    Premultiplied sample(Lanes x, Lanes y) const
    {
        const Ints column = texelFloor(x), row = texelFloor(y);
        const Lanes wx = x - __builtin_convertvector(column, Lanes), wy = y - __builtin_convertvector(row, Lanes);
        const Ints left = clampLanes(column, x0, x1 - 1) * 4, right = clampLanes(column + 1, x0, x1 - 1) * 4;
        const Ints top = clampLanes(row, y0, y1 - 1), bottom = clampLanes(row + 1, y0, y1 - 1);
        Ints topLeft, topRight, bottomLeft, bottomRight;
        for (int k = 0; k < 4; ++k) {
            const uint8_t* upper = pixels + static_cast<size_t>(top[k]) * stride;
            const uint8_t* lower = pixels + static_cast<size_t>(bottom[k]) * stride;
            topLeft[k] = texel(upper + left[k]), topRight[k] = texel(upper + right[k]);
            bottomLeft[k] = texel(lower + left[k]), bottomRight[k] = texel(lower + right[k]);
        }
        Premultiplied sum;
        sum.add(topLeft, (1 - wx) * (1 - wy));
        sum.add(topRight, wx * (1 - wy));
        sum.add(bottomLeft, (1 - wx) * wy);
        sum.add(bottomRight, wx * wy);
        return sum;
    }
};

// Where red lies in a canvas pixel's four bytes (0, or 2 where blue comes first), or -1 for other layouts.
// The fourth byte is alpha, or unused.
int redByte(const SDL_PixelFormat& format)
{
    if (format.BytesPerPixel != 4 || format.Gmask != 0xFF00 || (format.Amask != 0 && format.Amask != 0xFF000000)) return -1;
    if (format.Rmask == 0xFF && format.Bmask == 0xFF0000) return 0;
    if (format.Rmask == 0xFF0000 && format.Bmask == 0xFF) return 2;
    return -1;
}

// SoftwareBlit::drawParallelogram's work, called only from this file: clang 14 gives a function with
// clones no name that other files can link to (the sanitizer and fuzzing builds use it).
BRINHOLD_NEWER_VECTORS void blendParallelogram(SDL_Surface& canvas, const SDL_Rect& clip, const Image& picture, const std::vector<Vertex>& corners)
{
    const Point p0 = corners[0].position;
    const float e1x = corners[1].position.x - p0.x, e1y = corners[1].position.y - p0.y;  // along the top
    const float e3x = corners[3].position.x - p0.x, e3y = corners[3].position.y - p0.y;  // down the left
    const float det = e1x * e3y - e1y * e3x;
    if (std::fabs(det) < 1e-6f) return;
    const float w = static_cast<float>(picture.pixelWidth()), h = static_cast<float>(picture.pixelHeight());
    const Point t0 = corners[0].uv, t1 = corners[1].uv, t3 = corners[3].uv;
    const float umin = std::min({t0.x, t1.x, corners[2].uv.x}), umax = std::max({t0.x, t1.x, corners[2].uv.x});
    const float vmin = std::min({t0.y, t3.y, corners[2].uv.y}), vmax = std::max({t0.y, t3.y, corners[2].uv.y});
    Texels texels{picture.pixels(), picture.pixelWidth() * 4, static_cast<int>(std::lround(umin * w)), static_cast<int>(std::lround(vmin * h)), 0, 0};
    texels.x1 = std::max(texels.x0 + 1, static_cast<int>(std::lround(umax * w)));
    texels.y1 = std::max(texels.y0 + 1, static_cast<int>(std::lround(vmax * h)));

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
    const float tintR = tint.r * tint.a / 255, tintG = tint.g * tint.a / 255, tintB = tint.b * tint.a / 255, tintA = tint.a / 255;
    const int red = redByte(*canvas.format), blue = 2 - red;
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
        uint8_t* row = static_cast<uint8_t*>(canvas.pixels) + static_cast<size_t>(y) * canvas.pitch + static_cast<size_t>(x0) * 4;
        for (int i = from; i < to; i += 4) {
            const Lanes step = Lanes{0, 1, 2, 3} + static_cast<float>(i);
            const Lanes a = rowA + step * aPerX, b = rowB + step * bPerX;
            const Ints inside = a >= 0 && a < 1 && b >= 0 && b < 1 && step < static_cast<float>(to);
            const Premultiplied sum = texels.sample(rowX + step * sxPerX, rowY + step * syPerX);
            const Lanes alpha = sum.a * tintA;
            // The last few pixels of a span are blended in a copy: the four lanes must not reach past the row.
            uint8_t* pixels = row + static_cast<size_t>(i) * 4;
            uint8_t tail[16] = {};
            const size_t tailBytes = to - i < 4 ? static_cast<size_t>(to - i) * 4 : 0;
            uint8_t* target = tailBytes ? tail : pixels;
            std::memcpy(tail, pixels, tailBytes);
            Ints below;
            std::memcpy(&below, target, 16);
            const Lanes fade = 1 - alpha * (1.f / 255);
            const Words over = blendedBytes(sum.r * tintR + channel(below, red) * fade) << (8 * red) |
                               blendedBytes(sum.g * tintG + channel(below, 1) * fade) << 8 |
                               blendedBytes(sum.b * tintB + channel(below, blue) * fade) << (8 * blue) |
                               blendedBytes(alpha + channel(below, 3) * fade) << 24;
            const Ints blended = inside ? reinterpret_cast<Ints>(over) : below;
            std::memcpy(target, &blended, 16);
            std::memcpy(pixels, tail, tailBytes);
        }
    }
    SDL_UnlockSurface(&canvas);
}
}  // namespace

bool SoftwareBlit::drawsInto(const SDL_Surface& canvas) { return redByte(*canvas.format) >= 0; }

void SoftwareBlit::drawParallelogram(SDL_Surface& canvas, const SDL_Rect& clip, const Image& picture, const std::vector<Vertex>& corners)
{
    if (corners.size() != 4 || picture.pixelWidth() <= 0 || picture.pixelHeight() <= 0 || !drawsInto(canvas)) return;
    blendParallelogram(canvas, clip, picture, corners);
}

}  // namespace platform

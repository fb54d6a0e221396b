#include "platform/sdl/SoftwareBlit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using namespace platform;

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes that look random but are the same in every run.
uint8_t scrambled(uint32_t i)
{
    i = i * 2654435761u + 12345u;
    return static_cast<uint8_t>((i ^ (i >> 13)) >> 7);
}

// A picture whose texels vary in colour and alpha, with fully clear and fully opaque ones among them.
ImagePtr speckledPicture(int width, int height)
{
    auto picture = std::make_shared<Image>(width, height, 1);
    uint8_t* p = picture->mutablePixels();
    for (int i = 0; i < width * height; ++i, p += 4) {
        for (int c = 0; c < 3; ++c) p[c] = scrambled(static_cast<uint32_t>(i * 4 + c));
        const uint8_t alpha = scrambled(static_cast<uint32_t>(i * 4 + 3));
        p[3] = alpha < 40 ? 0 : alpha > 200 ? 255 : alpha;
    }
    return picture;
}

// A canvas that is not one colour, partly transparent, so every lane's blend shows.
Surface patternedCanvas(int width, int height, uint32_t format)
{
    Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = static_cast<uint8_t*>(canvas->pixels) + static_cast<size_t>(y) * canvas->pitch;
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(x * 3), p[1] = static_cast<uint8_t>(y * 5), p[2] = static_cast<uint8_t>((x + y) * 2);
            p[3] = static_cast<uint8_t>(120 + (x * y) % 136);
        }
    }
    return canvas;
}

struct Expected {
    bool decided = false;  // false where the pixel's centre lies on the edge (either answer is right)
    bool covered = false;
    double rgba[4] = {};
};

// What one pixel should show (red, green, blue, alpha), worked out plainly: the centre mapped into the
// parallelogram, the picture sampled bilinearly between premultiplied texels (clamped to the texels the
// coordinates select), tinted and faded, laid over what was there (in canvas byte order, red at `red`).
Expected expectedPixel(int x, int y, const Image& picture, const std::vector<Vertex>& corners, const uint8_t* canvasBytes, int red)
{
    const uint8_t below[4] = {canvasBytes[red], canvasBytes[1], canvasBytes[2 - red], canvasBytes[3]};
    const double px = x + 0.5 - corners[0].position.x, py = y + 0.5 - corners[0].position.y;
    const double e1x = corners[1].position.x - corners[0].position.x, e1y = corners[1].position.y - corners[0].position.y;
    const double e3x = corners[3].position.x - corners[0].position.x, e3y = corners[3].position.y - corners[0].position.y;
    const double det = e1x * e3y - e1y * e3x;
    const double a = (px * e3y - py * e3x) / det, b = (py * e1x - px * e1y) / det;
    Expected out;
    constexpr double edge = 1e-3;
    auto near = [&](double v, double limit) { return std::fabs(v - limit) < edge; };
    if (near(a, 0) || near(a, 1) || near(b, 0) || near(b, 1)) return out;
    out.decided = true;
    out.covered = a > 0 && a < 1 && b > 0 && b < 1;
    for (int c = 0; c < 4; ++c) out.rgba[c] = below[c];
    if (!out.covered) return out;

    const double w = picture.pixelWidth(), h = picture.pixelHeight();
    const Point t0 = corners[0].uv, t1 = corners[1].uv, t2 = corners[2].uv, t3 = corners[3].uv;
    const int tx0 = static_cast<int>(std::lround(std::min({t0.x, t1.x, t2.x}) * w));
    const int tx1 = std::max(tx0 + 1, static_cast<int>(std::lround(std::max({t0.x, t1.x, t2.x}) * w)));
    const int ty0 = static_cast<int>(std::lround(std::min({t0.y, t3.y, t2.y}) * h));
    const int ty1 = std::max(ty0 + 1, static_cast<int>(std::lround(std::max({t0.y, t3.y, t2.y}) * h)));
    const double sx = (t0.x + a * (t1.x - t0.x) + b * (t3.x - t0.x)) * w - 0.5;
    const double sy = (t0.y + a * (t1.y - t0.y) + b * (t3.y - t0.y)) * h - 0.5;
    const double fx = std::floor(sx), fy = std::floor(sy);
    double premultiplied[4] = {};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int tx = std::clamp(static_cast<int>(fx) + dx, tx0, tx1 - 1), ty = std::clamp(static_cast<int>(fy) + dy, ty0, ty1 - 1);
            const double weight = (dx ? sx - fx : 1 - (sx - fx)) * (dy ? sy - fy : 1 - (sy - fy));
            const uint8_t* texel = picture.pixels() + (static_cast<size_t>(ty) * picture.pixelWidth() + tx) * 4;
            const double alpha = texel[3] / 255.0;
            for (int c = 0; c < 3; ++c) premultiplied[c] += weight * alpha * texel[c];
            premultiplied[3] += weight * alpha * 255;
        }
    const Color tint = corners[0].color;
    const double tints[4] = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    const double coverage = premultiplied[3] * tint.a / 255;
    for (int c = 0; c < 4; ++c) out.rgba[c] = std::min(255.0, premultiplied[c] * tints[c] + below[c] * (1 - coverage));
    return out;
}

struct Case {
    std::string name;
    float angle;  // radians, about the picture's centre
    Point centre;
    Size size;    // device pixels
    Rect uv;      // the part of the picture drawn, in texture coordinates
    Color tint;
    SDL_Rect clip;
};
}  // namespace

struct Layout {
    uint32_t format;
    int red;  // the byte red lies in
};

// The blend works four pixels at a time; every pixel of the canvas must still come out as the
// plain per-pixel definition says, in the middle of spans, at their ends and outside them, on a
// canvas of red first (a picture's own layout) or blue first (a window's, its fourth byte unused).
TEST(SoftwareBlitTest, TurnedPicturesMatchAPlainPerPixelBlendEverywhereOnTheCanvas)
{
    const Layout layouts[] = {{SDL_PIXELFORMAT_RGBA32, 0}, {SDL_PIXELFORMAT_BGRA32, 2}, {SDL_PIXELFORMAT_XRGB8888, 2}};
    const int canvasWidth = 150, canvasHeight = 120;
    const SDL_Rect whole{0, 0, canvasWidth, canvasHeight};
    const Case cases[] = {
        {"faded half turn", 0.5f, {60, 60}, {64, 64}, {0, 0, 1, 1}, Color::white(0.4f), whole},
        {"nearly upright", 1e-4f, {40, 50}, {33, 47}, {0, 0, 1, 1}, Color::rgb(255, 128, 64), whole},
        {"cut by a clip mid-span", 2.3f, {75, 60}, {70, 50}, {0, 0, 1, 1}, Color::white(0.8f), {37, 21, 61, 77}},
        {"part of the picture, stretched", 1.2f, {70, 55}, {90, 30}, {0.25f, 0.25f, 0.5f, 0.5f}, Color::rgb(200, 220, 255, 0.9f), whole},
        {"narrower than four pixels", 0.3f, {20, 30}, {3, 40}, {0, 0, 1, 1}, Color::white(), whole},
        {"partly off the canvas", -0.7f, {140, 110}, {50, 40}, {0, 0, 1, 1}, Color::white(0.6f), whole},
    };
    auto picture = speckledPicture(16, 12);
    for (const Layout& layout : layouts) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name + " on " + SDL_GetPixelFormatName(layout.format));
            const float c = std::cos(test.angle), s = std::sin(test.angle);
            auto corner = [&](float along, float down, float u, float v) {
                const float x = (along - 0.5f) * test.size.width, y = (down - 0.5f) * test.size.height;
                return Vertex{{test.centre.x + x * c - y * s, test.centre.y + x * s + y * c},
                              {test.uv.minX() + u * test.uv.width(), test.uv.minY() + v * test.uv.height()},
                              test.tint};
            };
            const std::vector<Vertex> corners = {corner(0, 0, 0, 0), corner(1, 0, 1, 0), corner(1, 1, 1, 1), corner(0, 1, 0, 1)};
            Surface before = patternedCanvas(canvasWidth, canvasHeight, layout.format), canvas = patternedCanvas(canvasWidth, canvasHeight, layout.format);
            ASSERT_TRUE(SoftwareBlit::drawsInto(*canvas));
            SoftwareBlit::drawParallelogram(*canvas, test.clip, *picture, corners);

            int covered = 0, wrong = 0;
            for (int y = 0; y < canvasHeight; ++y)
                for (int x = 0; x < canvasWidth; ++x) {
                    const size_t offset = static_cast<size_t>(y) * canvas->pitch + static_cast<size_t>(x) * 4;
                    const uint8_t* drawn = static_cast<uint8_t*>(canvas->pixels) + offset;
                    const uint8_t* below = static_cast<uint8_t*>(before->pixels) + offset;
                    const SDL_Point point{x, y};
                    if (!SDL_PointInRect(&point, &test.clip)) {
                        wrong += std::memcmp(drawn, below, 4) != 0;
                        continue;
                    }
                    const Expected expected = expectedPixel(x, y, *picture, corners, below, layout.red);
                    if (!expected.decided) continue;
                    covered += expected.covered;
                    const int bytes[4] = {layout.red, 1, 2 - layout.red, 3};
                    for (int k = 0; k < 4; ++k) {
                        const uint8_t value = drawn[bytes[k]];
                        if (std::fabs(value - expected.rgba[k]) >= 3 || (!expected.covered && value != below[bytes[k]])) {
                            if (++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " channel " << k << ": " << int(value) << " against " << expected.rgba[k];
                            break;
                        }
                    }
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(covered, 30);
        }
    }
}

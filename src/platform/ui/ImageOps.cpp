/*
 * Pixel operations on Images run on the CPU and either return a new Image or draw into a
 * destination with composite. All of them blend and filter in premultiplied floats and store
 * straight-alpha bytes back. gaussianBlur is separable: it blurs rows, then columns, one strip of
 * columns at a time. glow is built from the other operations: a coloured silhouette is blurred,
 * the crisp silhouette goes over it, and the result is composited `depth` times under the source.
 * roundedClip and composite both map destination pixel centres back into the source and sample it
 * bilinearly.
 */
#include "platform/ui/ImageOps.h"

#include <algorithm>
#include <cmath>

namespace platform::ImageOps {

namespace {
// Builds Gaussian taps reaching blurMargin(sigma) to each side, normalised so they sum to 1. For
// example, sigma 1 gives a reach of 3 and seven taps.
std::vector<float> kernel(float sigma)
{
    int reach = blurMargin(sigma);
    std::vector<float> k(2 * reach + 1);
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        k[i + reach] = std::exp(-(i * i) / (2 * sigma * sigma));
        sum += k[i + reach];
    }
    for (auto& v : k) v /= sum;
    return k;
}

// Columns blurred together: the rows' blur of a strip this wide is kept for the columns' blur, so a
// whole screen blurs in well under a megabyte of scratch space.
constexpr int kStripColumns = 32;

// The source's colour at a pixel premultiplied by its alpha, as floats.
void premultiplied(const uint8_t* p, float* d)
{
    float a = p[3] / 255.f;
    d[0] = p[0] / 255.f * a; d[1] = p[1] / 255.f * a; d[2] = p[2] / 255.f * a; d[3] = a;
}

// The kernel's weighted sum around pixel i of a line of len premultiplied pixels lying `step` floats
// apart, clipped at the line's ends.
void convolve(const float* line, int i, int len, size_t step, const std::vector<float>& k, float acc[4])
{
    // The kernel has an odd length, so half its size, rounded down, is the reach.
    const int reach = static_cast<int>(k.size() / 2);
    acc[0] = acc[1] = acc[2] = acc[3] = 0;
    for (int j = -reach; j <= reach; ++j) {
        int s = i + j;
        // Taps past the line's ends are skipped, not renormalised. gaussianBlur pads with
        // transparent pixels, so those taps would add nothing anyway.
        if (s < 0 || s >= len) continue;
        const float* v = line + static_cast<size_t>(s) * step;
        float kv = k[j + reach];
        for (int c = 0; c < 4; ++c) acc[c] += v[c] * kv;
    }
}

// Coverage of a pixel centre by a rounded rectangle, smoothed over one pixel.
float roundedCoverage(float px, float py, float w, float h, float r)
{
    // Signed distance to the rounded rectangle's edge, negative inside.
    r = std::min(r, std::min(w, h) * 0.5f);
    // qx and qy measure how far the point lies beyond the inner rectangle on whose corners the
    // rounding circles are centred.
    float qx = std::fabs(px - w * 0.5f) - (w * 0.5f - r), qy = std::fabs(py - h * 0.5f) - (h * 0.5f - r);
    float dist = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
    // Coverage is 1 from half a pixel inside the edge, 0.5 on the edge and 0 from half a pixel
    // outside.
    return std::clamp(0.5f - dist, 0.f, 1.f);
}

void sampleBilinear(const Image& src, float x, float y, float out[4])
{
    // Converts from pixel-centre coordinates, so x = 0.5 lands exactly on pixel 0 with no
    // blending.
    x -= 0.5f; y -= 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    for (int c = 0; c < 4; ++c) out[c] = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // Samples past the edges repeat the nearest edge pixel.
            int sx = std::clamp(x0 + i, 0, src.pixelWidth() - 1), sy = std::clamp(y0 + j, 0, src.pixelHeight() - 1);
            float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const uint8_t* p = src.pixelAt(sx, sy);
            float a = p[3] / 255.f;
            out[0] += p[0] / 255.f * a * wgt; out[1] += p[1] / 255.f * a * wgt;
            out[2] += p[2] / 255.f * a * wgt; out[3] += a * wgt;
        }
}

// Source-over blend of a premultiplied colour, weighted by alpha, onto a straight-alpha pixel.
// Dividing by outA stores the result as straight alpha again.
void blendPixel(uint8_t* d, const float premul[4], float alpha)
{
    float sa = premul[3] * alpha;
    // A source with no coverage leaves the pixel untouched, which also keeps outA from ever being
    // zero below.
    if (sa <= 0) return;
    float da = d[3] / 255.f, outA = sa + da * (1 - sa);
    for (int c = 0; c < 3; ++c) {
        float v = (premul[c] * alpha + d[c] / 255.f * da * (1 - sa)) / outA;
        d[c] = Color::byte(v);
    }
    d[3] = Color::byte(outA);
}
}  // namespace

// Three deviations hold nearly all of a Gaussian's weight; for example, radius 1.2 gives ceil(3.6)
// = 4 pixels.
int blurMargin(float radius) { return radius <= 0 ? 0 : static_cast<int>(std::ceil(radius * 3)); }

ImagePtr gaussianBlur(const Image& source, float radius)
{
    int m = blurMargin(radius);
    // The output grows by the margin on every side so the blur's spread fits. A 10 by 10 source at
    // radius 1 becomes 16 by 16.
    int w = source.pixelWidth() + 2 * m, h = source.pixelHeight() + 2 * m;
    // A picture with nothing visible in it blurs to nothing.
    const uint8_t* end = source.pixels() + static_cast<size_t>(source.pixelWidth()) * source.pixelHeight() * 4;
    bool blank = true;
    // Scans only the alpha bytes, starting at offset 3 and stepping one pixel at a time.
    for (const uint8_t* p = source.pixels() + 3; p < end && blank; p += 4) blank = *p == 0;
    if (blank) return std::make_shared<Image>(w, h, source.scale());
    // At radius 0 the kernel is a single tap of 1, so the blur only copies the source.
    const std::vector<float> k = m > 0 ? kernel(radius) : std::vector<float>{1.f};
    auto out = std::make_shared<Image>(w, h, source.scale());
    uint8_t* o = out->mutablePixels();
    // The padded source row by row, premultiplied; then for each strip of columns, the rows' blur,
    // then the columns' blur of that into the picture.
    std::vector<float> row(static_cast<size_t>(w) * 4), strip(static_cast<size_t>(h) * kStripColumns * 4);
    const int reach = static_cast<int>(k.size() / 2);
    for (int x0 = 0; x0 < w; x0 += kStripColumns) {
        const int columns = std::min(kStripColumns, w - x0);
        // Only columns within reach of the strip feed its horizontal blur, so each row is filled
        // only over from..to. The rest of `row` keeps stale values that are never read.
        const int from = std::max(0, x0 - reach), to = std::min(w, x0 + columns + reach);
        for (int y = 0; y < h; ++y) {
            const int sy = y - m;
            for (int x = from; x < to; ++x) {
                float* d = &row[static_cast<size_t>(x) * 4];
                const int sx = x - m;
                if (sy >= 0 && sy < source.pixelHeight() && sx >= 0 && sx < source.pixelWidth()) premultiplied(source.pixelAt(sx, sy), d);
                else d[0] = d[1] = d[2] = d[3] = 0;
            }
            for (int i = 0; i < columns; ++i)
                convolve(row.data(), x0 + i, w, 4, k, &strip[(static_cast<size_t>(y) * kStripColumns + i) * 4]);
        }
        for (int i = 0; i < columns; ++i)
            for (int y = 0; y < h; ++y) {
                float acc[4];
                // A step of kStripColumns * 4 floats moves one row down within the strip, so this
                // is the vertical pass over column i.
                convolve(&strip[static_cast<size_t>(i) * 4], y, h, kStripColumns * 4, k, acc);
                uint8_t* p = o + (static_cast<size_t>(y) * w + x0 + i) * 4;
                float a = acc[3];
                // Converts back to straight alpha; fully transparent pixels get black colour
                // bytes.
                for (int c = 0; c < 3; ++c) p[c] = a > 0 ? Color::byte(acc[c] / a) : 0;
                p[3] = Color::byte(a);
            }
    }
    return out;
}

ImagePtr grayCopy(const Image& source)
{
    auto out = std::make_shared<Image>(source.pixelWidth(), source.pixelHeight(), source.scale());
    const uint8_t* s = source.pixels();
    uint8_t* d = out->mutablePixels();
    size_t n = static_cast<size_t>(source.pixelWidth()) * source.pixelHeight() * 4;
    for (size_t i = 0; i < n; i += 4) {
        // Integer luma with weights 0.299, 0.587 and 0.114, rounded by adding 500. Pure red 255
        // gives (76245 + 500) / 1000 = 76. Alpha is kept as it is.
        auto grey = static_cast<uint8_t>((s[i] * 299 + s[i + 1] * 587 + s[i + 2] * 114 + 500) / 1000);
        d[i] = d[i + 1] = d[i + 2] = grey;
        d[i + 3] = s[i + 3];
    }
    return out;
}

ImagePtr silhouette(const Image& source, Color color)
{
    auto out = std::make_shared<Image>(source.pixelWidth(), source.pixelHeight(), source.scale());
    const uint8_t* s = source.pixels();
    uint8_t* d = out->mutablePixels();
    size_t n = static_cast<size_t>(source.pixelWidth()) * source.pixelHeight() * 4;
    uint8_t r = Color::byte(color.r), g = Color::byte(color.g), b = Color::byte(color.b);
    for (size_t i = 0; i < n; i += 4) {
        d[i] = r; d[i + 1] = g; d[i + 2] = b;
        // Every pixel takes the given colour, and its alpha is the source's alpha scaled by
        // color.a.
        d[i + 3] = Color::byte(s[i + 3] / 255.f * color.a);
    }
    return out;
}

ImagePtr glow(const Image& source, float radius, Color color, int depth, bool glowOnly)
{
    float scale = source.scale();
    // The margin in pixels: radius 4 at scale 2 gives 8.
    int margin = static_cast<int>(std::lround(radius * scale));
    int w = source.pixelWidth() + 2 * margin, h = source.pixelHeight() + 2 * margin;
    auto shadowPass = std::make_shared<Image>(w, h, scale);
    if (depth >= 1) {
        // The shadow's blur is the drawing system's, whose blur reaches about twice its deviation.
        auto blurred = gaussianBlur(*silhouette(source, color), radius * scale * 0.5f);
        int bm = blurMargin(radius * scale * 0.5f);
        // The blurred image carries its own margin bm, so it is drawn bm to the upper left to line
        // up with the source. With radius 4 at scale 2, sigma is 4, bm is 12 and the offset is -4;
        // composite clips what falls outside.
        composite(*shadowPass, *blurred, static_cast<float>(margin - bm), static_cast<float>(margin - bm));
        // Laying the crisp silhouette over the blur keeps the glow at full strength under the
        // source's own shape.
        composite(*shadowPass, *silhouette(source, color), static_cast<float>(margin), static_cast<float>(margin));
    }
    auto out = std::make_shared<Image>(w, h, scale);
    // Each pass adds the glow again and strengthens it. With depth 0 nothing is drawn here and the
    // output holds only the source.
    for (int i = 0; i < depth; ++i) composite(*out, *shadowPass, 0, 0);
    if (!glowOnly) composite(*out, source, static_cast<float>(margin), static_cast<float>(margin));
    return out;
}

ImagePtr roundedClip(const Image& source, Size size, float cornerRadius, bool fit)
{
    float scale = source.scale();
    // The output is the given size in points times the source's scale, in pixels.
    int w = static_cast<int>(std::lround(size.width * scale)), h = static_cast<int>(std::lround(size.height * scale));
    auto out = std::make_shared<Image>(w, h, scale);
    Size src = source.size();
    float factor = 1;
    // With fit, the source is scaled to cover the area and centred. A 100 by 50 source into 50 by
    // 50 gets max(0.5, 1) = 1 and is cropped equally on both sides. Without fit, the source is
    // drawn at its own size, centred.
    if (fit && src.width > 0 && src.height > 0) factor = std::max(size.width / src.width, size.height / src.height);
    float drawW = src.width * factor * scale, drawH = src.height * factor * scale;
    float ox = (w - drawW) * 0.5f, oy = (h - drawH) * 0.5f;
    uint8_t* d = out->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float cov = roundedCoverage(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), cornerRadius * scale);
            // drawW equals pixelWidth * factor, so sx and sy are in the source's pixel
            // coordinates.
            float sx = (x + 0.5f - ox) / factor, sy = (y + 0.5f - oy) / factor;
            // Pixels outside the rounded shape or outside the source stay transparent.
            if (cov <= 0 || sx < 0 || sy < 0 || sx >= source.pixelWidth() || sy >= source.pixelHeight()) continue;
            float px[4];
            sampleBilinear(source, sx, sy, px);
            blendPixel(d + (static_cast<size_t>(y) * w + x) * 4, px, cov);
        }
    return out;
}

bool isTransparentAt(const Image& source, int x, int y)
{
    Size s = source.size();
    // x and y are in points; anything outside the image counts as transparent.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return true;
    float fx = source.pixelWidth() / s.width, fy = source.pixelHeight() / s.height;
    // Converts points to pixels by the size ratio. The min calls keep the result on the last
    // column or row.
    int px = static_cast<int>(x * fx), py = static_cast<int>(y * fy);
    return source.pixelAt(std::min(px, source.pixelWidth() - 1), std::min(py, source.pixelHeight() - 1))[3] == 0;
}

Rect visibleBounds(const Image& source, bool keepXCenter, bool keepYCenter)
{
    int w = source.pixelWidth(), h = source.pixelHeight();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (source.pixelAt(x, y)[3] != 0) {
                left = std::min(left, x); right = std::max(right, x);
                top = std::min(top, y); bottom = std::max(bottom, y);
            }
    // An image with no visible pixel gives an empty Rect.
    if (right < 0) return {};
    float s = source.scale();
    Rect r(left / s, top / s, (right - left) / s, (bottom - top) / s);
    Size size = source.size();
    // Example: width 100 with visible x 10 and width 60 leaves margins of 10 and 30. The smaller
    // margin, 10, is used on both sides, giving x 10 and width 80 and keeping the box centred.
    if (keepXCenter) {
        float m = std::min(r.origin.x, size.width - (r.origin.x + r.size.width));
        r.origin.x = m;
        r.size.width = size.width - 2 * m;
    }
    if (keepYCenter) {
        float m = std::min(r.origin.y, size.height - (r.origin.y + r.size.height));
        r.origin.y = m;
        r.size.height = size.height - 2 * m;
    }
    return r;
}

void composite(Image& dst, const Image& src, float dx, float dy, float factor, float alpha)
{
    // A factor of zero or less draws nothing.
    if (factor <= 0) return;
    // Only destination pixels that the scaled source can reach inside dst are visited.
    int x0 = std::max(0, static_cast<int>(std::floor(dx))), y0 = std::max(0, static_cast<int>(std::floor(dy)));
    int x1 = std::min(dst.pixelWidth(), static_cast<int>(std::ceil(dx + src.pixelWidth() * factor)));
    int y1 = std::min(dst.pixelHeight(), static_cast<int>(std::ceil(dy + src.pixelHeight() * factor)));
    // A whole-pixel offset at factor 1 reads source pixels directly. The clipped range keeps x -
    // dx and y - dy inside the source.
    bool exact = factor == 1 && dx == std::floor(dx) && dy == std::floor(dy);
    uint8_t* d = dst.mutablePixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px[4];
            if (exact) {
                const uint8_t* p = src.pixelAt(x - static_cast<int>(dx), y - static_cast<int>(dy));
                float a = p[3] / 255.f;
                px[0] = p[0] / 255.f * a; px[1] = p[1] / 255.f * a; px[2] = p[2] / 255.f * a; px[3] = a;
            } else {
                // Otherwise each destination pixel centre maps back into the source and is sampled
                // bilinearly; centres that fall outside the source are skipped.
                float sx = (x + 0.5f - dx) / factor, sy = (y + 0.5f - dy) / factor;
                if (sx < 0 || sy < 0 || sx >= src.pixelWidth() || sy >= src.pixelHeight()) continue;
                sampleBilinear(src, sx, sy, px);
            }
            // alpha scales the whole source's coverage.
            blendPixel(d + (static_cast<size_t>(y) * dst.pixelWidth() + x) * 4, px, alpha);
        }
}

}  // namespace platform::ImageOps

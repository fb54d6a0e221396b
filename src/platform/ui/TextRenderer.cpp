/*
 * Draws a TextLayout into an RGBA picture at the layout scale, using SDL_ttf. render sizes the
 * picture from the box width and line count, plus a margin for the outline. It then draws in up to
 * two passes: an outline pass in outlineColor when an outline is set, then a fill pass with
 * per-character colours and an optional strikethrough. drawLine splits each line into runs that
 * share one face and one colour. drawRun renders a run in white with SDL_ttf and blends its alpha
 * coverage into the picture in the run's colour. The returned offset puts the margin outside the
 * text box.
 */
#include "platform/ui/TextRenderer.h"

#include "platform/ui/FontFace.h"

#include <SDL_ttf.h>

#include <cmath>

namespace platform {

namespace {
// Coverage of a run of glyphs in one face, blended into the picture in one colour.
void drawRun(Image& out, FontFace* face, const std::u32string& run, int x, int y, int outlinePx, Color color)
{
    if (!face->handle() || run.empty()) return;
    // The outline is a setting on the face's shared handle, so it is set only for this render and
    // reset right after.
    TTF_SetFontOutline(face->handle(), outlinePx);
    std::string utf8 = encodeUtf8(run);
    // Rendering in white means only the alpha is used; the colour is applied while blending below.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face->handle(), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(face->handle(), 0);
    if (!surface) return;
    // Conversion to RGBA32 puts alpha at byte 3 of every pixel, whatever format SDL_ttf returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    uint8_t cr = Color::byte(color.r), cg = Color::byte(color.g), cb = Color::byte(color.b);
    for (int sy = 0; sy < rgba->h; ++sy) {
        // An outlined render is outlinePx larger on each side; subtracting it keeps the glyphs at
        // the same place as the unoutlined fill.
        int dy = y + sy - outlinePx;
        if (dy < 0 || dy >= out.pixelHeight()) continue;
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(sy) * rgba->pitch;
        for (int sx = 0; sx < rgba->w; ++sx) {
            int dx = x + sx - outlinePx;
            if (dx < 0 || dx >= out.pixelWidth()) continue;
            // Glyph coverage is scaled by the colour's alpha.
            float a = row[sx * 4 + 3] / 255.f * color.a;
            if (a <= 0) continue;
            uint8_t* d = out.mutablePixels() + (static_cast<size_t>(dy) * out.pixelWidth() + dx) * 4;
            // Source-over blending of non-premultiplied pixels: oa = a + da(1 - a), and each
            // channel is the weighted sum divided by oa. Example: a = 0.5 over an opaque pixel
            // gives oa = 1 and an even mix. oa is above 0 because a is.
            float da = d[3] / 255.f, oa = a + da * (1 - a);
            d[0] = Color::byte((cr / 255.f * a + d[0] / 255.f * da * (1 - a)) / oa);
            d[1] = Color::byte((cg / 255.f * a + d[1] / 255.f * da * (1 - a)) / oa);
            d[2] = Color::byte((cb / 255.f * a + d[2] / 255.f * da * (1 - a)) / oa);
            d[3] = Color::byte(oa);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// Draws one line, splitting it into runs of one face and one colour.
void drawLine(Image& out, const Font& font, const std::u32string& text, int x, int y, int outlinePx, Color color,
              const std::function<Color(size_t)>& colorAt = {})
{
    size_t i = 0;
    while (i < text.size()) {
        FontFace* face = FontFace::forCodepoint(font, text[i]);
        Color runColor = colorAt ? colorAt(i) : color;
        size_t j = i + 1;
        while (j < text.size() && FontFace::forCodepoint(font, text[j]) == face && (!colorAt || colorAt(j) == runColor)) ++j;
        std::u32string run = text.substr(i, j - i);
        // Runs in the fallback face sit on the primary face's baseline.
        int baselineShift = FontFace::primary(font)->ascent() - face->ascent();
        drawRun(out, face, run, x, y + baselineShift, outlinePx, runColor);
        // The pen moves by unscaled face advances, which are picture pixels, matching the scaled
        // x.
        for (char32_t c : run) x += face->advance(c);
        i = j;
    }
}
}  // namespace

RenderedText TextRenderer::render(const TextLayout& layout, const TextStyle& style, float boxWidth)
{
    const float scale = FontFace::kLayoutScale;
    Size textSize = layout.size();
    // Empty text, or text whose lines have no width (only spaces), gives an empty RenderedText
    // with no picture.
    if (layout.lines().empty() || textSize.width <= 0) return {};
    float width = boxWidth > 0 ? boxWidth : textSize.width;
    // Half the outline width in pixels, at least 1. Example: 2 points at scale 2 gives 2 pixels.
    int outlinePx = style.outlineWidth > 0 && !style.outlineColor.isClear()
                        ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale * 0.5f)))
                        : 0;
    // One pixel beyond the outline on each side.
    int margin = outlinePx + 1;
    float lineStep = layout.lineHeight() + style.lineSpacing;
    // At least as wide as the widest line, even when boxWidth is narrower.
    int pw = static_cast<int>(std::ceil(std::max(width, textSize.width) * scale)) + 2 * margin;
    // Spacing goes between lines only: n lines take n line heights plus n - 1 spacings.
    int ph = static_cast<int>(std::ceil((lineStep * layout.lines().size() - style.lineSpacing) * scale)) + 2 * margin;
    auto image = std::make_shared<Image>(pw, ph, scale);
    // Pass 0 (outline) runs only when outlinePx > 0; drawing it first keeps the outline under the
    // filled letters.
    for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
        for (size_t n = 0; n < layout.lines().size(); ++n) {
            const TextLine& line = layout.lines()[n];
            // Alignment uses line widths without trailing spaces, so a wrapped line's break space
            // doesn't shift it.
            float lx = style.alignment == TextAlignment::Center ? (width - line.width) * 0.5f
                       : style.alignment == TextAlignment::Right ? width - line.width
                                                                 : 0;
            int x = margin + static_cast<int>(std::lround(lx * scale));
            int y = margin + static_cast<int>(std::lround(n * lineStep * scale));
            if (pass == 0) {
                drawLine(*image, layout.font(), line.text, x, y, outlinePx, style.outlineColor);
                continue;
            }
            std::function<Color(size_t)> colorAt;
            // The line index is captured by value; style is captured by reference and is only used
            // during this call.
            if (style.colorAt) colorAt = [&style, n](size_t index) { return style.colorAt(n, index); };
            drawLine(*image, layout.font(), line.text, x, y, 0, style.color, colorAt);
            if (style.strikethrough && line.width > 0) {
                // The bar sits at 55% of the line height from the line's top and is font size / 14
                // pixels thick, at least 1. It overwrites pixels instead of blending.
                int sy = y + static_cast<int>(layout.lineHeight() * scale * 0.55f);
                int thickness = std::max(1, static_cast<int>(layout.font().size() * scale / 14));
                for (int ty = sy; ty < sy + thickness && ty < ph; ++ty)
                    for (int tx = x; tx < x + static_cast<int>(line.width * scale) && tx < pw; ++tx) {
                        uint8_t* d = image->mutablePixels() + (static_cast<size_t>(ty) * pw + tx) * 4;
                        d[0] = Color::byte(style.color.r); d[1] = Color::byte(style.color.g);
                        d[2] = Color::byte(style.color.b); d[3] = Color::byte(style.color.a);
                    }
            }
        }
    }
    // The offset is the margin in points, negated, so the picture's origin lies up and left of the
    // text box.
    return {image, {-margin / scale, -margin / scale}};
}

}  // namespace platform

#pragma once

#include "platform/ui/Font.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// One shipped face file opened at one pixel size, with its glyph advances cached.
class FontFace {
public:
    // Text is laid out at twice scale, so that layout does not depend on the screen drawing it.
    static constexpr float kLayoutScale = 2.f;

    // The face for a font (primary) or the CJK fallback face, at the font's size times the layout scale.
    static FontFace* primary(const Font& font);
    static FontFace* fallback(const Font& font);
    // The face that draws a code point: the primary when it has the glyph, else the fallback.
    static FontFace* forCodepoint(const Font& font, char32_t cp);
    static std::filesystem::path fontsDirectory();
    static void setFontsDirectory(std::filesystem::path dir);

    TTF_Font* handle() const { return font_; }
    int pixelSize() const { return pixelSize_; }
    bool hasGlyph(char32_t cp);
    // Advance in layout pixels.
    int advance(char32_t cp);
    int lineSkip() const;
    int ascent() const;
    int height() const;

    ~FontFace();

private:
    FontFace(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}
    static FontFace* open(const std::string& file, int pixelSize);
    TTF_Font* font_;
    int pixelSize_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, bool> provided_;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace platform

/*
 * Opens shipped font files through SDL_ttf and caches one FontFace per file and pixel size for the
 * life of the program, so every Font of the same size and weight shares one face. primary and
 * fallback turn the font's points into pixels at kLayoutScale and call open; forCodepoint tries
 * the primary face first and the fallback only for non-ASCII code points the primary lacks. Each
 * face caches glyph presence and advances per code point. UTF-8 decode and encode helpers follow.
 */
#include "platform/ui/FontFace.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <memory>

namespace platform {

namespace {
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
constexpr const char* kFallbackFile = "wqy-microhei.ttc";

// Empty until setFontsDirectory is called; once set it replaces the bundle's fonts folder.
std::filesystem::path& fontsDirOverride()
{
    static std::filesystem::path dir;
    return dir;
}

std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>>& faces()
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> all;
    return all;
}

// A 17-point font at scale 2 opens at 34 pixels; the floor of 1 keeps tiny sizes openable.
int pixelSizeFor(const Font& font) { return std::max(1, static_cast<int>(std::lround(font.size() * FontFace::kLayoutScale))); }
}  // namespace

std::filesystem::path FontFace::fontsDirectory()
{
    if (!fontsDirOverride().empty()) return fontsDirOverride();
    return Bundle::main().root() / "fonts";
}

void FontFace::setFontsDirectory(std::filesystem::path dir) { fontsDirOverride() = std::move(dir); }

FontFace* FontFace::open(const std::string& file, int pixelSize)
{
    auto key = std::make_pair(file, pixelSize);
    auto it = faces().find(key);
    if (it != faces().end()) return it->second.get();
    // SDL_ttf is started on first use; a failure is logged and opening still goes ahead.
    if (!TTF_WasInit() && TTF_Init() != 0) Log::error(std::string("Text drawing could not start: ") + TTF_GetError());
    TTF_Font* handle = TTF_OpenFont((fontsDirectory() / file).string().c_str(), pixelSize);
    // A missing file is still cached as a face with no handle, so the error is logged once and
    // later metrics fall back to the pixel size.
    if (!handle) Log::error("Font missing from the bundle: " + file);
    else TTF_SetFontKerning(handle, 0);  // widths are sums of advances, so measuring and drawing agree
    auto* face = new FontFace(handle, pixelSize);
    // The map owns each face; the raw pointers handed out stay valid while it holds them.
    faces()[key].reset(face);
    return face;
}

FontFace::~FontFace()
{
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

FontFace* FontFace::primary(const Font& font) { return open(font.isBold() ? kBoldFile : kRegularFile, pixelSizeFor(font)); }

FontFace* FontFace::fallback(const Font& font) { return open(kFallbackFile, pixelSizeFor(font)); }

FontFace* FontFace::forCodepoint(const Font& font, char32_t cp)
{
    FontFace* face = primary(font);
    // ASCII always stays with the primary face, even without the glyph, so Latin text never
    // switches faces.
    if (face->hasGlyph(cp) || cp < 0x80) return face;
    FontFace* alt = fallback(font);
    return alt->hasGlyph(cp) ? alt : face;
}

bool FontFace::hasGlyph(char32_t cp)
{
    if (!font_) return false;
    // Both yes and no answers are cached, so each code point is asked of SDL_ttf once.
    auto it = provided_.find(cp);
    if (it != provided_.end()) return it->second;
    bool has = TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
    provided_[cp] = has;
    return has;
}

int FontFace::advance(char32_t cp)
{
    auto it = advances_.find(cp);
    if (it != advances_.end()) return it->second;
    int adv = 0;
    // A failed metrics lookup is cached as an advance of 0.
    if (font_ && TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &adv) != 0) adv = 0;
    advances_[cp] = adv;
    return adv;
}

// Without a loaded file, line skip, ascent and height all report the pixel size.
int FontFace::lineSkip() const { return font_ ? TTF_FontLineSkip(font_) : pixelSize_; }
int FontFace::ascent() const { return font_ ? TTF_FontAscent(font_) : pixelSize_; }
int FontFace::height() const { return font_ ? TTF_FontHeight(font_) : pixelSize_; }

std::u32string decodeUtf8(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte sets the length: 0xxxxxxx one, 110xxxxx two, 1110xxxx three, 11110xxx
        // four; anything else, such as a stray continuation byte, is invalid.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The lead byte's payload bits; for é (C3 A9) this is 0x03, and the continuation then
        // gives 0x03<<6 | 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A bad sequence becomes one U+FFFD and skips only its lead byte, so the next byte is
        // tried as a fresh start.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t cp : text) {
        // Length follows the range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
        // else four.
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12)); out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18)); out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>

namespace platform {

class FontFace;

// A font by the name the screens ask for, at a size in points. The names map to the shipped faces:
// bold names to DejaVu Sans Bold, every other Latin name to DejaVu Sans; glyphs those lack (Chinese
// text) come from WenQuanYi Micro Hei.
class Font {
public:
    Font() : Font(systemFontName(), 17) {}
    Font(std::string name, float size);
    static Font systemFont(float size) { return Font(systemFontName(), size); }
    static Font boldSystemFont(float size) { return Font(boldSystemFontName(), size); }
    static const std::string& systemFontName();
    static const std::string& boldSystemFontName();

    const std::string& name() const { return name_; }
    float size() const { return size_; }
    bool isBold() const { return bold_; }
    Font withSize(float size) const { return Font(name_, size); }
    friend bool operator==(const Font& a, const Font& b) { return a.name_ == b.name_ && a.size_ == b.size_; }

    // Line height and ascent in points.
    float lineHeight() const;
    float ascender() const;

private:
    std::string name_;
    float size_;
    bool bold_;
};

}  // namespace platform

/*
 * Keeps a font's name and size, with a size of zero or less becoming 1 and boldness taken from
 * "Bold" or "bold" in the name. Its line metrics come from the face FontFace opens for it, divided
 * by the layout scale back to points.
 */
#include "platform/ui/Font.h"

#include "platform/ui/FontFace.h"

#include <algorithm>

namespace platform {

const std::string& Font::systemFontName()
{
    static const std::string name = "System";
    return name;
}

const std::string& Font::boldSystemFontName()
{
    static const std::string name = "System-Bold";
    return name;
}

Font::Font(std::string name, float size) : name_(std::move(name)), size_(size > 0 ? size : 1)
{
    bold_ = name_.find("Bold") != std::string::npos || name_.find("bold") != std::string::npos;
}

float Font::lineHeight() const { return FontFace::primary(*this)->lineSkip() / FontFace::kLayoutScale; }

float Font::ascender() const { return FontFace::primary(*this)->ascent() / FontFace::kLayoutScale; }

}  // namespace platform

#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class LineBreakMode { WordWrap = 0, CharWrap = 1, Clip = 2, TruncateHead = 3, TruncateTail = 4, TruncateMiddle = 5 };

struct TextLine {
    std::u32string text;
    float width = 0;  // points, without trailing spaces
};

// Lines of a text broken to a width: at spaces and between Chinese characters, a word longer than
// the line broken by characters, explicit line breaks kept. A text that needs more lines than allowed
// ends with an ellipsis (or is clipped) according to the break mode.
class TextLayout {
public:
    // maxWidth 0 means unbounded; numberOfLines 0 means as many as needed.
    static TextLayout layout(std::string_view text, const Font& font, float maxWidth, int numberOfLines,
                             LineBreakMode mode = LineBreakMode::WordWrap);
    // The size a text needs within a box (0 = unbounded on that axis): the widest line and the height
    // of the lines that fit.
    static Size measure(std::string_view text, const Font& font, Size constraint = {},
                        LineBreakMode mode = LineBreakMode::WordWrap, int numberOfLines = 0);
    static float widthOf(std::u32string_view text, const Font& font);

    const std::vector<TextLine>& lines() const { return lines_; }
    const Font& font() const { return font_; }
    float lineHeight() const { return lineHeight_; }
    // Widest line and total height, in points.
    Size size() const;
    bool truncated() const { return truncated_; }

private:
    std::vector<TextLine> lines_;
    Font font_;
    float lineHeight_ = 0;
    bool truncated_ = false;
};

}  // namespace platform

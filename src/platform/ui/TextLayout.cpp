/*
 * Breaks UTF-8 text into measured lines. layout decodes the text to code points and splits it at
 * \n, \r or \r\n into paragraphs. It breaks each paragraph greedily with breakParagraph, or keeps
 * it whole when one line is asked for. It then caps the line count and, in truncating modes, folds
 * the overflow into the last kept line and shortens each line with an ellipsis through truncate.
 * Measurer sums per-character advances taken from whichever font face covers each code point, in
 * points. measure turns a height limit into a line limit and always wraps.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/FontFace.h"

#include <cmath>

namespace platform {

namespace {
constexpr char32_t kEllipsis = U'\u2026';

// The ideographic space U+3000 counts as a space, so it can end a unit and hang past the line's
// edge like an ASCII space.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Chinese, Japanese and full-width characters may break anywhere.
bool breaksAround(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

struct Measurer {
    const Font& font;
    // Each code point is measured in the face that covers it, so characters missing from the
    // primary font use the fallback face's advance. Dividing by kLayoutScale turns it into points.
    float advance(char32_t c) const { return FontFace::forCodepoint(font, c)->advance(c) / FontFace::kLayoutScale; }
    float width(std::u32string_view s) const
    {
        float w = 0;
        for (char32_t c : s) w += advance(c);
        return w;
    }
    // Trailing spaces don't count toward fitting: "ab  " measures as "ab".
    float trimmedWidth(std::u32string_view s) const
    {
        size_t end = s.size();
        while (end > 0 && isSpace(s[end - 1])) --end;
        return width(s.substr(0, end));
    }
};

// Greedy breaking of one paragraph (no line breaks inside).
void breakParagraph(std::u32string_view para, float maxWidth, bool byWord, const Measurer& m, std::vector<std::u32string>& out)
{
    // An empty paragraph, such as a blank line between two breaks, still yields one empty line so
    // the line count matches the text.
    if (para.empty()) { out.emplace_back(); return; }
    // A non-positive width means unbounded, so the paragraph is one line.
    if (maxWidth <= 0) { out.emplace_back(para); return; }
    std::u32string line;
    float lineWidth = 0;
    size_t i = 0;
    while (i < para.size()) {
        // The next unit: a word with its trailing spaces, or one character that may break around.
        size_t j = i;
        // In CharWrap mode, or at a Chinese or full-width character, a unit is a single character;
        // trailing spaces are attached below in either case.
        if (!byWord || breaksAround(para[i])) {
            ++j;
        } else {
            while (j < para.size() && !isSpace(para[j]) && !breaksAround(para[j])) ++j;
        }
        while (j < para.size() && isSpace(para[j])) ++j;
        std::u32string_view unit = para.substr(i, j - i);
        float unitTrimmed = m.trimmedWidth(unit);
        // Fitting uses the trimmed width, so a unit's trailing space may hang past the edge.
        // Example: maxWidth 100, line at 70, unit "word " trimmed to 30 still fits, since 100 is
        // not above 100.
        if (!line.empty() && lineWidth + unitTrimmed > maxWidth) {
            out.push_back(line);
            line.clear();
            lineWidth = 0;
        }
        // This also runs right after a flush, so an overlong word starts on a fresh line and is
        // split there.
        if (line.empty() && unitTrimmed > maxWidth) {
            // A word wider than the line is broken between characters.
            for (char32_t c : unit) {
                float a = m.advance(c);
                // A space never triggers a break, so spaces stay at the end of the previous line.
                if (!line.empty() && !isSpace(c) && lineWidth + a > maxWidth) {
                    out.push_back(line);
                    line.clear();
                    lineWidth = 0;
                }
                line += c;
                lineWidth += a;
            }
        } else {
            line += unit;
            // Here the full width, spaces included, is added, so the next unit is placed after
            // them.
            lineWidth += m.width(unit);
        }
        i = j;
    }
    out.push_back(line);
}

std::u32string truncate(std::u32string text, float maxWidth, LineBreakMode mode, const Measurer& m)
{
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    // A non-positive width, or text that already fits, comes back untouched apart from its dropped
    // trailing spaces.
    if (maxWidth <= 0 || m.width(text) <= maxWidth) return text;
    // The ellipsis's own width is reserved first; the kept characters share the remaining room.
    float room = maxWidth - m.advance(kEllipsis);
    std::u32string head, tail;
    size_t lo = 0, hi = text.size();
    float used = 0;
    // Take characters from the kept end(s) while they fit beside the ellipsis.
    while (lo < hi) {
        // TruncateTail keeps only the head and TruncateHead only the tail. TruncateMiddle takes
        // for the head whenever it is no longer than the tail. With room for 5 characters it takes
        // head, tail, head, tail, head, giving 3 before the ellipsis and 2 after.
        bool takeHead = mode == LineBreakMode::TruncateTail || (mode == LineBreakMode::TruncateMiddle && head.size() <= tail.size());
        char32_t c = takeHead ? text[lo] : text[hi - 1];
        float a = m.advance(c);
        // Stops at the first character that doesn't fit, even if a narrower one further on would,
        // so each kept part stays contiguous.
        if (used + a > room) break;
        used += a;
        if (takeHead) { head += c; ++lo; } else { tail.insert(tail.begin(), c); --hi; }
    }
    while (!head.empty() && isSpace(head.back())) head.pop_back();
    // If nothing fits, the result is the ellipsis alone.
    return head + kEllipsis + tail;
}
}  // namespace

float TextLayout::widthOf(std::u32string_view text, const Font& font) { return Measurer{font}.width(text); }

TextLayout TextLayout::layout(std::string_view text, const Font& font, float maxWidth, int numberOfLines, LineBreakMode mode)
{
    TextLayout result;
    result.font_ = font;
    result.lineHeight_ = font.lineHeight();
    Measurer m{font};
    std::u32string all = decodeUtf8(text);
    // WordWrap, CharWrap and Clip don't truncate: extra lines are dropped with no ellipsis.
    bool truncating = mode == LineBreakMode::TruncateHead || mode == LineBreakMode::TruncateTail || mode == LineBreakMode::TruncateMiddle;
    std::vector<std::u32string> raw;
    size_t start = 0;
    // Empty text gives no lines at all. Text ending in a line break gets a final empty paragraph,
    // because start then equals the size.
    while (!all.empty() && start <= all.size()) {
        size_t end = all.find_first_of(U"\n\r", start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string_view para(all.data() + start, end - start);
        // With a single line, each paragraph is kept whole and the width isn't applied; truncate
        // alone shortens it.
        if (numberOfLines == 1) raw.emplace_back(para);
        else breakParagraph(para, maxWidth, mode != LineBreakMode::CharWrap, m, raw);
        if (end == all.size()) break;
        // \r\n counts as one break; a lone \r or a lone \n is one break each.
        start = end + ((all[end] == U'\r' && end + 1 < all.size() && all[end + 1] == U'\n') ? 2 : 1);
    }
    if (numberOfLines > 0 && static_cast<int>(raw.size()) > numberOfLines) {
        result.truncated_ = true;
        if (truncating) {
            // The last shown line carries the rest of the text so that its ending is cut with an ellipsis.
            std::u32string rest;
            for (size_t k = numberOfLines - 1; k < raw.size(); ++k) {
                if (!rest.empty() && !isSpace(rest.back()) && !raw[k].empty()) rest += U' ';
                rest += raw[k];
            }
            raw[numberOfLines - 1] = rest;
        }
        // In non-truncating modes the lines past the limit are simply dropped, though truncated_
        // is still set.
        raw.resize(numberOfLines);
    }
    for (auto& line : raw) {
        std::u32string shown = truncating ? truncate(line, maxWidth, mode, m) : line;
        // A wrapped line ends in the space it broke at: dropping that space cuts nothing.
        if (truncating && shown != line.substr(0, line.find_last_not_of(U" \t\u3000") + 1)) result.truncated_ = true;
        // The stored width leaves out trailing spaces; the renderer aligns lines by it.
        result.lines_.push_back({shown, m.trimmedWidth(shown)});
    }
    return result;
}

Size TextLayout::size() const
{
    float w = 0;
    for (const auto& line : lines_) w = std::max(w, line.width);
    // Height is the line count times the line height, with no extra spacing.
    return {w, lineHeight_ * static_cast<float>(lines_.size())};
}

Size TextLayout::measure(std::string_view text, const Font& font, Size constraint, LineBreakMode mode, int numberOfLines)
{
    int maxLines = numberOfLines;
    if (constraint.height > 0) {
        // At least one line, even in a box shorter than a line. Example: height 50 with line
        // height 20 gives 2 lines.
        int fit = std::max(1, static_cast<int>(std::floor(constraint.height / font.lineHeight())));
        maxLines = maxLines > 0 ? std::min(maxLines, fit) : fit;
    }
    // Truncating and Clip modes are measured as WordWrap, so the size is that of the wrapped
    // lines.
    if (mode != LineBreakMode::CharWrap) mode = LineBreakMode::WordWrap;
    return layout(text, font, constraint.width, maxLines, mode).size();
}

}  // namespace platform

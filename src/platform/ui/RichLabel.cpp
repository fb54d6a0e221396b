/*
 * Parses a small HTML-like mark-up into UTF-32 plain text plus coloured or linked spans over it,
 * and hands the text to Label for layout. Drawing and hit-testing both map each laid-out character
 * back to its span through spansByLine. That method walks the layout lines in step with the plain
 * text.
 */
#include "platform/ui/RichLabel.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/FontFace.h"

#include <cmath>
#include <cstring>
#include <regex>

namespace platform {

namespace {
std::optional<Color> parseColor(const std::string& value)
{
    // Only the #rrggbb form is read: "#ff8000" gives 255, 128, 0. Anything else, or text that
    // stoul rejects, gives no colour.
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    try {
        unsigned long rgb = std::stoul(value.substr(1), nullptr, 16);
        return Color::rgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
    } catch (...) {
        return std::nullopt;
    }
}

std::string attribute(const std::string& tag, const std::string& name)
{
    std::smatch m;
    // Matches case-insensitively, with single or double quotes: for the tag text a HREF='x' and
    // the name "href" it answers x, or "" when the attribute is absent.
    std::regex pattern(name + R"(\s*=\s*["']([^"']*)["'])", std::regex::icase);
    return std::regex_search(tag, m, pattern) ? m[1].str() : std::string();
}

std::string decodeEntities(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    // &amp; comes last, and each search resumes past the replacement, so text is decoded only
    // once: "&amp;lt;" becomes "&lt;", not "<".
    for (auto [from, to] : entities)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) text.replace(at, std::strlen(from), to);
    return text;
}
}  // namespace

RichLabel::RichLabel(Rect frame) : Label(frame)
{
    setNumberOfLines(0);
    setLineBreakMode(LineBreakMode::WordWrap);
    setUserInteractionEnabled(true);
}

void RichLabel::setMarkup(const std::string& markup)
{
    markup_ = markup;
    plain_.clear();
    spans_.clear();
    struct Open {
        std::string tag;
        size_t begin;
        std::optional<Color> color;
        std::string url;
    };
    std::vector<Open> open;
    size_t i = 0;
    while (i < markup.size()) {
        size_t lt = markup.find('<', i);
        // The text before the next tag, with entities decoded and UTF-8 turned into code points.
        plain_ += decodeUtf8(decodeEntities(markup.substr(i, lt == std::string::npos ? std::string::npos : lt - i)));
        if (lt == std::string::npos) break;
        size_t gt = markup.find('>', lt);
        if (gt == std::string::npos) {
            // An unclosed '<' and everything after it stay as text.
            plain_ += decodeUtf8(markup.substr(lt));
            break;
        }
        std::string tag = markup.substr(lt + 1, gt - lt - 1);
        std::string name;
        for (char c : tag) {
            // The name is lowercased up to whitespace or a '/' after its first character, so
            // "</A>" gives "/a" and "<br/>" gives "br".
            if (std::isspace(static_cast<unsigned char>(c)) || (c == '/' && !name.empty())) break;
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (name == "br" || name == "br/") plain_ += U'\n';
        else if (name == "a") open.push_back({"a", plain_.size(), std::nullopt, attribute(tag, "href")});
        else if (name == "font") open.push_back({"font", plain_.size(), parseColor(attribute(tag, "color")), {}});
        else if (name == "/a" || name == "/font") {
            // Closes the innermost open tag of that name. A closing tag with none open is dropped,
            // and tags still open at the end make no span.
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                if (it->tag == name.substr(1)) {
                    spans_.push_back({it->begin, plain_.size(), it->color, it->url});
                    // std::next(it).base() is the forward iterator to the element that it points
                    // at.
                    open.erase(std::next(it).base());
                    break;
                }
        }
        i = gt + 1;
    }
    setText(encodeUtf8(plain_));
}

std::vector<std::vector<int>> RichLabel::spansByLine() const
{
    // Lines are consecutive pieces of the plain text (breaks drop only the newline characters).
    TextLayout layout = layoutFor(bounds(), numberOfLines());
    std::vector<std::vector<int>> out;
    size_t cursor = 0;
    for (const auto& line : layout.lines()) {
        // Skips line-break characters that the layout dropped, unless this line itself begins with
        // one.
        while (cursor < plain_.size() && (plain_[cursor] == U'\n' || plain_[cursor] == U'\r') &&
               (line.text.empty() || plain_[cursor] != line.text[0]))
            ++cursor;
        std::vector<int> spans(line.text.size(), -1);
        for (size_t k = 0; k < line.text.size() && cursor + k < plain_.size(); ++k)
            for (size_t s = 0; s < spans_.size(); ++s)
                if (cursor + k >= spans_[s].begin && cursor + k < spans_[s].end) spans[k] = static_cast<int>(s);
        cursor += line.text.size();
        out.push_back(std::move(spans));
    }
    return out;
}

void RichLabel::drawTextInRect(DrawContext& context, const Rect& rect) const
{
    TextStyle s = style();
    auto byLine = spansByLine();
    // Characters outside any span keep the style colour. Inside a span, its own colour comes
    // first, then the link colour for links.
    s.colorAt = [this, byLine, base = s.color](size_t line, size_t index) {
        if (line >= byLine.size() || index >= byLine[line].size() || byLine[line][index] < 0) return base;
        const Span& span = spans_[byLine[line][index]];
        return span.url.empty() ? span.color.value_or(base) : span.color.value_or(linkColor);
    };
    drawText(context, rect, s);
}

std::string RichLabel::linkAtPoint(Point point) const
{
    Rect r = textRectForBounds(bounds(), numberOfLines());
    TextLayout layout = layoutFor(bounds(), numberOfLines());
    float step = layout.lineHeight() + style().lineSpacing;
    if (step <= 0 || point.y < r.minY()) return {};
    auto line = static_cast<size_t>((point.y - r.minY()) / step);
    if (line >= layout.lines().size()) return {};
    const TextLine& l = layout.lines()[line];
    float x = r.minX();
    if (style().alignment == TextAlignment::Center) x += (r.width() - l.width) / 2;
    else if (style().alignment == TextAlignment::Right) x += r.width() - l.width;
    auto byLine = spansByLine();
    for (size_t k = 0; k < l.text.size(); ++k) {
        // Each character is measured on its own, starting from the alignment offset worked out
        // above.
        float advance = TextLayout::widthOf(std::u32string(1, l.text[k]), layout.font());
        if (point.x >= x && point.x < x + advance) {
            int span = line < byLine.size() && k < byLine[line].size() ? byLine[line][k] : -1;
            return span >= 0 ? spans_[span].url : std::string();
        }
        x += advance;
    }
    return {};
}

void RichLabel::touchesEnded(const TouchSet& touches, const Event& event)
{
    // Only the first touch is checked.
    std::string url = linkAtPoint(touches.front()->locationInView(this));
    if (!url.empty() && onLinkTapped) onLinkTapped(url);
}

}  // namespace platform

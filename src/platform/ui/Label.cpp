/*
 * Lays out and draws label text. Setters mark the cached rendering stale and request a redisplay.
 * drawContent places the text rectangle within the presentation bounds, and drawTextInRect draws
 * an optional uncached shadow pass before drawText. drawText renders through TextRenderer and
 * reuses the image while the rectangle and style stay the same, and shadowShape hands out that
 * cached image. Shrinking to fit applies only to single-line labels and is worked out again on
 * every layout.
 */
#include "platform/ui/Label.h"

#include "platform/ui/DrawContext.h"

#include <cmath>

namespace platform {

namespace {
// These style fields are compared against the cached rendering; text, font and line settings are
// absent because their setters clear renderedValid_.
bool sameStyle(const TextStyle& a, const TextStyle& b)
{
    return a.color == b.color && a.alignment == b.alignment && a.outlineColor == b.outlineColor &&
           a.outlineWidth == b.outlineWidth && a.strikethrough == b.strikethrough && a.lineSpacing == b.lineSpacing;
}
}  // namespace

Label::Label(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void Label::changed()
{
    renderedValid_ = false;
    setNeedsDisplay();
}

void Label::setText(std::string text)
{
    // The same text keeps the cached rendering.
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Label::setFont(const Font& font)
{
    font_ = font;
    changed();
}

void Label::setTextColor(const Color& color)
{
    style_.color = color;
    changed();
}

void Label::setTextAlignment(TextAlignment alignment)
{
    style_.alignment = alignment;
    changed();
}

void Label::setNumberOfLines(int lines)
{
    lines_ = std::max(0, lines);
    changed();
}

void Label::setLineBreakMode(LineBreakMode mode)
{
    breakMode_ = mode;
    changed();
}

void Label::setVerticalAlignment(VerticalAlignment alignment)
{
    vertical_ = alignment;
    changed();
}

void Label::setOutline(const Color& color, float width)
{
    style_.outlineColor = color;
    style_.outlineWidth = width;
    changed();
}

void Label::setStrikethrough(bool on)
{
    style_.strikethrough = on;
    changed();
}

void Label::setLineSpacing(float points)
{
    style_.lineSpacing = points;
    changed();
}

void Label::setAdjustsFontSizeToFitWidth(bool on, float minimumScaleFactor)
{
    shrink_ = on;
    minimumScale_ = minimumScaleFactor;
    changed();
}

void Label::setTextShadow(const Color& color, Point offset)
{
    shadowColor_ = color;
    shadowOffset_ = offset;
    changed();
}

Font Label::effectiveFont() const
{
    if (!shrink_ || lines_ != 1 || text_.empty()) return font_;
    float width = bounds().width();
    float size = font_.size();
    // Without a factor the floor is 4 points, or the font size if that is smaller; 17 pt with
    // factor 0.5 stops at 8.5.
    float minimum = minimumScale_ > 0 ? font_.size() * minimumScale_ : std::min(font_.size(), 4.f);
    Font f = font_;
    // Steps down half a point at a time until the single line fits the width or the floor is
    // reached.
    while (size > minimum && TextLayout::measure(text_, f, {}, LineBreakMode::Clip, 1).width > width) {
        size = std::max(minimum, size - 0.5f);
        f = font_.withSize(size);
    }
    return f;
}

TextLayout Label::layoutFor(const Rect& bounds, int numberOfLines) const
{
    Font f = effectiveFont();
    int maxLines = numberOfLines;
    float lineStep = f.lineHeight() + style_.lineSpacing;
    // One-line labels, zero heights and zero line steps keep the requested count; otherwise a
    // count of 0 becomes as many lines as fit.
    if (numberOfLines != 1 && bounds.height() > 0 && lineStep > 0) {
        // Lines that do not fit the height are left out, the last shown one cut with an ellipsis.
        int fit = std::max(1, static_cast<int>(std::floor((bounds.height() + style_.lineSpacing) / lineStep + 0.001f)));
        maxLines = maxLines > 0 ? std::min(maxLines, fit) : fit;
    }
    return TextLayout::layout(text_, f, bounds.width(), maxLines, breakMode_);
}

bool Label::isTruncated() const
{
    if (text_.empty()) return false;
    TextLayout layout = layoutFor(bounds(), lines_);
    // Clip mode cuts without an ellipsis, so it is found by comparing the laid-out width with the
    // bounds, allowing half a point.
    return layout.truncated() || (breakMode_ == LineBreakMode::Clip && layout.size().width > bounds().width() + 0.5f);
}

Rect Label::textRectForBounds(const Rect& bounds, int numberOfLines) const
{
    TextLayout layout = layoutFor(bounds, numberOfLines);
    Size s = layout.size();
    // Spacing goes between each pair of lines: 3 lines with 4 pt spacing add 8 pt.
    if (!layout.lines().empty()) s.height += style_.lineSpacing * static_cast<float>(layout.lines().size() - 1);
    float x = bounds.minX();
    if (style_.alignment == TextAlignment::Center) x = bounds.midX() - s.width / 2;
    else if (style_.alignment == TextAlignment::Right) x = bounds.maxX() - s.width;
    float y = vertical_ == VerticalAlignment::Top ? bounds.minY()
              : vertical_ == VerticalAlignment::Bottom ? bounds.maxY() - s.height
                                                       : bounds.minY() + (bounds.height() - s.height) * 0.5f;
    return {x, y, s.width, s.height};
}

void Label::drawText(DrawContext& context, const Rect& rect, const TextStyle& style) const
{
    if (!renderedValid_ || renderedFor_ != rect || !sameStyle(renderedStyle_, style)) {
        // The label's full width is used, and a height of at least 1 so the fit-to-height rule in
        // layoutFor applies.
        TextLayout layout = layoutFor(Rect{{0, 0}, {bounds().width(), std::max(rect.height(), 1.f)}}, lines_);
        TextStyle s = style;
        s.alignment = TextAlignment::Left;  // lines are aligned within the text rectangle below
        TextStyle aligned = s;
        aligned.alignment = style.alignment;
        rendered_ = TextRenderer::render(layout, aligned, rect.width());
        renderedFor_ = rect;
        renderedStyle_ = style;
        renderedValid_ = true;
    }
    // A rendering without an image draws nothing but stays cached.
    if (!rendered_.image) return;
    Size size = rendered_.image->size();
    context.drawImage(*rendered_.image, {rect.minX() + rendered_.offset.x, rect.minY() + rendered_.offset.y, size.width, size.height});
}

void Label::drawTextInRect(DrawContext& context, const Rect& rect) const
{
    // A clear shadow colour skips the extra pass.
    if (!shadowColor_.isClear()) {
        TextStyle shadow = style_;
        shadow.color = shadowColor_;
        shadow.outlineColor = Color::clear();
        // The shadow has its own rendering; draw it uncached so it does not evict the text's.
        TextLayout layout = layoutFor(Rect{{0, 0}, {bounds().width(), std::max(rect.height(), 1.f)}}, lines_);
        auto r = TextRenderer::render(layout, shadow, rect.width());
        if (r.image) {
            Size size = r.image->size();
            context.drawImage(*r.image, {rect.minX() + shadowOffset_.x + r.offset.x, rect.minY() + shadowOffset_.y + r.offset.y,
                                         size.width, size.height});
        }
    }
    // The text draws after the shadow so that it lies on top.
    drawText(context, rect, style_);
}

void Label::drawContent(DrawContext& context) const
{
    if (text_.empty()) return;
    drawTextInRect(context, textRectForBounds(presentationBounds(), lines_));
}

ImagePtr Label::shadowShape() const
{
    // Nothing until a draw has rendered the current text.
    if (!renderedValid_) return nullptr;
    return rendered_.image;
}

Size Label::sizeThatFits(Size size) const
{
    // One-line labels are measured without a width limit and others wrap at the given width; the
    // unshrunk font is used.
    float width = lines_ == 1 ? 0 : size.width;
    Size s = TextLayout::measure(text_, font_, {width, 0}, breakMode_, lines_);
    return {std::ceil(s.width), std::ceil(s.height)};
}

}  // namespace platform

#pragma once

#include "platform/ui/TextRenderer.h"
#include "platform/ui/View.h"

namespace platform {

enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

// Text in a font and colour, wrapped to the width when it may use more than one line, optionally
// outlined, struck through, shrunk to fit one line, and placed at the top, middle or bottom.
class Label : public View {
public:
    explicit Label(Rect frame = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return style_.color; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return style_.alignment; }
    void setTextAlignment(TextAlignment alignment);
    int numberOfLines() const { return lines_; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return breakMode_; }
    void setLineBreakMode(LineBreakMode mode);
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void setVerticalAlignment(VerticalAlignment alignment);
    // Outline under the letters.
    void setOutline(const Color& color, float width);
    const Color& outlineColor() const { return style_.outlineColor; }
    float outlineWidth() const { return style_.outlineWidth; }
    void setStrikethrough(bool on);
    void setLineSpacing(float points);
    // One-line labels shrink their font down to this factor of its size to fit the width.
    void setAdjustsFontSizeToFitWidth(bool on, float minimumScaleFactor = 0);
    // A text shadow (offset copy of the letters in a colour).
    void setTextShadow(const Color& color, Point offset);

    // The rectangle the text occupies for the bounds and a line count (lines 0: as many as fit).
    virtual Rect textRectForBounds(const Rect& bounds, int numberOfLines) const;
    // Draws the text into a rectangle (what subclasses move or draw twice).
    virtual void drawTextInRect(DrawContext& context, const Rect& rect) const;
    // The font after shrinking to fit.
    Font effectiveFont() const;
    // Whether the text does not fit the bounds and is drawn cut: ended with an ellipsis, lines left
    // out, or clipped at the edge.
    bool isTruncated() const;

    Size sizeThatFits(Size size) const override;
    void drawContent(DrawContext& context) const override;
    ImagePtr shadowShape() const override;

protected:
    // Draws the laid-out text with a style (subclasses draw outline and fill passes themselves).
    void drawText(DrawContext& context, const Rect& rect, const TextStyle& style) const;
    const TextStyle& style() const { return style_; }
    TextLayout layoutFor(const Rect& bounds, int numberOfLines) const;

private:
    void changed();
    std::string text_;
    Font font_ = Font::systemFont(17);
    TextStyle style_;
    int lines_ = 1;
    LineBreakMode breakMode_ = LineBreakMode::TruncateTail;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    bool shrink_ = false;
    float minimumScale_ = 0;
    Color shadowColor_ = Color::clear();
    Point shadowOffset_{0, -1};
    // The last rendering, kept until something that changes it changes.
    mutable RenderedText rendered_;
    mutable Rect renderedFor_;
    mutable TextStyle renderedStyle_;
    mutable bool renderedValid_ = false;
};

}  // namespace platform

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

using platform::Rect;
using platform::TextAlignment;

UIStrokeLabel::UIStrokeLabel(Rect frame) : Label(frame) { setBackgroundColor(platform::Color::clear()); }

void UIStrokeLabel::setStrokeColor(const platform::Color& color, double)
{
    strokeColor_ = color;
    strokeWidth_ = 2.0;
    setNeedsDisplay();
}

Rect UIStrokeLabel::textRectForBounds(const Rect& bounds, int numberOfLines) const
{
    // Room for the outline on the side the text is pushed against.
    Rect rect = Label::textRectForBounds(bounds, numberOfLines);
    if (textAlignment() == TextAlignment::Left) {
        rect.origin.x += 1;
        rect.size.width += 1;
    } else if (textAlignment() == TextAlignment::Right) {
        rect.origin.x -= 1;
    }
    return rect;
}

void UIStrokeLabel::drawTextInRect(platform::DrawContext& context, const Rect& rect) const
{
    Rect moved = rect;
    moved.origin.x += textAlignment() == TextAlignment::Right ? -1 : 1;
    // The English face sits high in its line; one point down centres it on the pictures.
    if (UiEdition::isEnVersion()) moved.origin.y += 1;
    platform::TextStyle outlined = style();
    outlined.outlineColor = strokeColor_;
    outlined.outlineWidth = static_cast<float>(strokeWidth_);
    drawText(context, moved, outlined);
}

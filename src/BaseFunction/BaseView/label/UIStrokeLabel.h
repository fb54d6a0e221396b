#pragma once

#include "platform/ui/Label.h"

// A label whose letters carry an outline of their own colour: the game's usual look for numbers and
// titles laid on pictures. Whatever width is asked, the outline draws 2 points wide once a colour is set.
class UIStrokeLabel : public platform::Label {
public:
    explicit UIStrokeLabel(platform::Rect frame = {});

    void setStrokeColor(const platform::Color& color, double width);
    const platform::Color& strokeColor() const { return strokeColor_; }
    double strokeWidth() const { return strokeWidth_; }

    platform::Rect textRectForBounds(const platform::Rect& bounds, int numberOfLines) const override;
    void drawTextInRect(platform::DrawContext& context, const platform::Rect& rect) const override;

private:
    platform::Color strokeColor_ = platform::Color::white();
    double strokeWidth_ = 1.0;
};

#pragma once

#include "platform/ui/View.h"

namespace platform {

// A filled path of rectangles (optionally rounded); with the even-odd rule a rectangle inside
// another cuts a hole in it.
class ShapeView : public View {
public:
    explicit ShapeView(Rect frame = {});

    void addRect(Rect rect, float cornerRadius = 0);
    void clearPath();
    void setFillColor(const Color& color);
    void setEvenOdd(bool evenOdd);
    bool containsPoint(Point point) const;

    void drawContent(DrawContext& context) const override;

private:
    struct Part {
        Rect rect;
        float radius;
    };
    std::vector<Part> parts_;
    Color fill_ = Color::black();
    bool evenOdd_ = true;
    mutable ImagePtr cached_;
    mutable Size cachedFor_;
};

}  // namespace platform

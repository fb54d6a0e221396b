#pragma once

#include "platform/ui/View.h"

namespace platform {

// A linear gradient across the bounds, from startPoint to endPoint (unit coordinates of the bounds);
// colours sit at their locations (evenly spread when none are given).
class GradientView : public View {
public:
    explicit GradientView(Rect frame = {});

    void setColors(std::vector<Color> colors, std::vector<float> locations = {});
    void setPoints(Point start, Point end);
    const std::vector<Color>& colors() const { return colors_; }
    // The colour at a point of the bounds.
    Color colorAt(Point point) const;

    void drawContent(DrawContext& context) const override;

private:
    std::vector<Color> colors_;
    std::vector<float> locations_;
    Point start_{0.5f, 0}, end_{0.5f, 1};
    mutable ImagePtr cached_;
    mutable Size cachedFor_;
};

}  // namespace platform

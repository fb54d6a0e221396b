#pragma once

#include "platform/ui/View.h"

// A one-point horizontal line through the middle of the view.
class LineView : public platform::View {
public:
    using platform::View::View;

    void drawContent(platform::DrawContext& context) const override;

    platform::Color fillColor;
};

/*
 * Draws the base content, then a fillColor bar one point tall whose top edge sits at half the
 * height.
 */
#include "BaseFunction/BaseView/controls/LineView.h"

#include "platform/ui/DrawContext.h"

void LineView::drawContent(platform::DrawContext& context) const
{
    platform::View::drawContent(context);
    context.fillRect({0, bounds().height() / 2, bounds().width(), 1}, fillColor);
}

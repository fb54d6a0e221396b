/*
 * Moves the text box the base label computes to the top, middle or bottom of the bounds, keeping
 * its height; a change of alignment redraws the label.
 */
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"

void UIVAlignmentLabel::setVerticalAlignment(int alignment)
{
    verticalAlignment_ = alignment;
    setNeedsDisplay();
}

platform::Rect UIVAlignmentLabel::textRectForBounds(const platform::Rect& bounds, int numberOfLines) const
{
    platform::Rect rect = Label::textRectForBounds(bounds, numberOfLines);
    // Example: bounds at y 0 that are 40 high and text 20 high give 0 for the top, 20 for the
    // bottom and 10 otherwise.
    if (verticalAlignment_ == 0) rect.origin.y = bounds.y();
    else if (verticalAlignment_ == 2) rect.origin.y = bounds.y() + bounds.height() - rect.height();
    else rect.origin.y = bounds.y() + (bounds.height() - rect.height()) * 0.5f;
    return rect;
}

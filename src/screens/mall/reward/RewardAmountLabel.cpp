/*
 * Builds the amount label. It formats "+N", measures that text with its stroke in 18-point
 * Trebuchet, and gives the label exactly that size at the given origin, so callers can move their
 * cursor right by its width.
 */
#include "screens/mall/reward/RewardAmountLabel.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "platform/foundation/Format.h"

std::shared_ptr<UIStrokeLabel> makeRewardAmountLabel(int32_t amount, platform::Point origin)
{
    const auto text = platform::format("+%d", {amount});
    const auto font = UiEdition::font(18, 18, UiEdition::kTrebuchet);
    const auto size = TextMeasure::getTextSizeWithStroke(text, font);
    auto label = std::make_shared<UIStrokeLabel>(platform::Rect{origin.x, origin.y, size.width, size.height});
    label->setFont(font);
    label->setText(text);
    label->setTextColor(platform::Color::white());
    // White text with a dark red 1-point outline, the same style for every reward amount.
    label->setStrokeColor(platform::Color::rgb(161, 52, 54), 1);
    return label;
}

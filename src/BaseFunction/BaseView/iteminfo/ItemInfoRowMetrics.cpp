/*
 * Lays out one item info row from a fixed set of sizes: the icon at its own size on the left, an
 * outlined name and a wrapped description to its right, and a row height from whichever of the
 * icon and the text reaches lower.
 */
#include "BaseFunction/BaseView/iteminfo/ItemInfoRowMetrics.h"

#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace {
const platform::Color kNameOutline = platform::Color::rgb(120, 67, 13);
const platform::Color kDescColor = platform::Color::rgb(107, 55, 24);
}  // namespace

const ItemInfoRowMetrics& ItemInfoRowMetrics::phone()
{
    // The values follow declaration order, so on the phone the name is 15 high and the description
    // starts at 15, directly under it.
    static const ItemInfoRowMetrics metrics{5, 15, 13, 12, 11, 10, 15, 11};
    return metrics;
}

const ItemInfoRowMetrics& ItemInfoRowMetrics::tablet()
{
    static const ItemInfoRowMetrics metrics{10, 24, 24, 23, 21, 20, 25, 21};
    return metrics;
}

std::shared_ptr<platform::View> ItemInfoRowMetrics::makeRow(const ItemInfo& item, int width) const
{
    auto row = std::make_shared<platform::View>();
    auto icon = std::make_shared<platform::ImageView>(item.icon);
    row->addSubview(icon);
    platform::Size iconSize = icon->bounds().size;
    float textX = iconSize.width + textGap;
    // For width 185 and a 30-point icon, textX is 35 and textWidth is 150.
    float textWidth = static_cast<float>(width) - textX;
    bool english = UiEdition::isEnVersion();

    auto name = std::make_shared<UIStrokeLabel>(platform::Rect(textX, 0, textWidth, nameHeight));
    name->setTextColor(platform::Color::white());
    name->setFont(english ? platform::Font(UiEdition::kEnglishFont, nameSizeEn) : platform::Font::systemFont(nameSize));
    name->setText(item.name);
    // Unclipped, so the outline and glyphs may draw past the nameHeight frame.
    name->setClipsToBounds(false);
    name->setStrokeColor(kNameOutline, 1);
    row->addSubview(name);

    platform::Font measuring = english ? platform::Font(UiEdition::kEnglishFont, descSizeEn) : platform::Font::systemFont(descSize);
    // Measured with the descSize fonts at the text width rounded down; this one height sizes both
    // the label frame and the row.
    float descHeight = static_cast<float>(TextMeasure::getTextHeight(item.desc, measuring, static_cast<int32_t>(std::floor(textWidth))));
    auto desc = CreateLable::CreateSimpleLable(platform::Rect(textX, descTop, textWidth, descHeight), kDescColor, static_cast<int>(descLabelSize), item.desc,
                                               false, platform::TextAlignment::Left);
    desc->setNumberOfLines(0);
    row->addSubview(desc);

    // With a 30-point icon and a 28-point description on the phone, the row is max(30, 15 + 28) =
    // 43 high.
    row->setFrame({0, 0, static_cast<float>(width), std::max(iconSize.height, descTop + descHeight)});
    return row;
}

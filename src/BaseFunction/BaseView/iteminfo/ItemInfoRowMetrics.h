#pragma once

#include "BaseFunction/BaseView/iteminfo/ItemInfo.h"
#include "platform/ui/View.h"

#include <memory>

// The sizes of an item info row on the phone and on the tablet, and the row built with them.
struct ItemInfoRowMetrics {
    float textGap;        // between the icon and the texts
    float nameHeight;
    float nameSizeEn, nameSize;
    float descSizeEn, descSize;  // the description's measuring font
    float descTop;
    float descLabelSize;  // the description label's text size

    static const ItemInfoRowMetrics& phone();
    static const ItemInfoRowMetrics& tablet();

    std::shared_ptr<platform::View> makeRow(const ItemInfo& item, int width) const;
};

#pragma once

#include "BaseFunction/BaseView/iteminfo/ItemInfoPopView.h"

#include <cstdint>
#include <memory>
#include <vector>

// The list of what the mall sells, with each product's name and description.
class ProductInfoPopView : public ItemInfoPopView {
public:
    static std::shared_ptr<ProductInfoPopView> create();
    static ItemInfo createItemInfoWithProductType(int64_t productType);
    // The products listed: the invincibility potion only once the player owns one.
    static std::vector<int64_t> productTypes();
};

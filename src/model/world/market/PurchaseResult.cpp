/*
 * Collects a purchase's granted products; each crystal product also sets crystalCount, replacing
 * any earlier one.
 */
#include "model/world/market/PurchaseResult.h"

void PurchaseResult::addProduct(int64_t productType, int32_t count, const std::optional<std::string>& identify)
{
    products.push_back(GameProduct::createGranted(productType, count, identify));
    if (productType == GameProduct::typeCrystal)
        crystalCount_ = count;
}

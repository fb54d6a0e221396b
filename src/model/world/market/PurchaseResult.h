#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/world/market/GameProduct.h"

// What one completed money purchase granted, for the mall to show.
class PurchaseResult {
public:
    std::vector<std::shared_ptr<GameProduct>> products;
    bool isFirstPurchase = false;  // the first money purchase of all: its gifts were given
    int32_t purchaseIndex = -1;    // first ladder step not yet rewarded at the credit; -1 when none

    void addProduct(int64_t productType, int32_t count, const std::optional<std::string>& identify);
    int32_t crystalCount() const { return crystalCount_; }

private:
    int32_t crystalCount_ = 0;
};

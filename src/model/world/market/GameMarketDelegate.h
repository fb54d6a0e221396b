#pragma once

#include <memory>

class PurchaseResult;

// The mall: told what each completed money purchase granted.
class GameMarketDelegate {
public:
    virtual ~GameMarketDelegate() = default;
    virtual void onPurchaseWithResult(const std::shared_ptr<PurchaseResult>& result) = 0;
};

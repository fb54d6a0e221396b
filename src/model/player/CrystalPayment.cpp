/*
 * Checks and takes crystals through GameData's token counter. Prices are summed in 64 bits so a
 * large set cannot wrap, and one negative price refuses the whole set.
 */
#include "model/player/CrystalPayment.h"

#include "model/player/GameData.h"

bool CrystalPayment::canPay(int32_t price) { return canPay({price}); }

bool CrystalPayment::canPay(std::initializer_list<int32_t> prices)
{
    int64_t total = 0;
    for (const int32_t price : prices) {
        if (price < 0)
            return false;
        total += price;
    }
    return GameData::shareInstance()->getToken() >= total;
}

bool CrystalPayment::pay(int32_t price)
{
    if (!canPay(price))
        return false;
    // A zero price passes without calling setToken, so no change is announced.
    if (price >= 1) {
        auto gameData = GameData::shareInstance();
        gameData->setToken(gameData->getToken() - price);
    }
    return true;
}

#include "model/player/CrystalPayment.h"

#include "model/player/GameData.h"

bool CrystalPayment::canPay(int32_t price)
{
    return price >= 0 && GameData::shareInstance()->getToken() >= price;
}

bool CrystalPayment::pay(int32_t price)
{
    if (!canPay(price))
        return false;
    if (price >= 1) {
        auto gameData = GameData::shareInstance();
        gameData->setToken(gameData->getToken() - price);
    }
    return true;
}

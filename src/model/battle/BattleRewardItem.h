#pragma once

#include <cstdint>

// One face of the raffle after a win: a kind, an amount or identifier, and its chance.
class BattleRewardItem {
public:
    int32_t RewardItemType = 0;
    int32_t RewardItemValue = 0;
    float RewardItemRate = 0;
};

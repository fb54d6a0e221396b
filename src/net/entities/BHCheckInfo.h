#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JsonFwd.h"

// The daily check-in state and the seven-day reward track.
class BHCheckInfo {
public:
    struct Reward {
        int32_t productType = 0;  // 0: nothing
        int32_t count = 0;
    };

    static std::shared_ptr<BHCheckInfo> parseFrom(const Json& dic);
    // The reward of day 1 to 7; any other day gives a reward of nothing.
    static Reward getCheckinReward(int32_t day);

    bool canCheckin = false;
    int32_t days = 0;
};

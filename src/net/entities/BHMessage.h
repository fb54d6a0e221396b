#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

class BHUser;

// One message to the player.
class BHMessage {
public:
    // 1 invitation, 2 potion request, 3 potion given, 4 crystals given, 5 thanks with crystals,
    // 6 crystals for the endless-tower ranking.
    static std::shared_ptr<BHMessage> parseFrom(const Json& dic);

    int32_t messageId = 0;
    int32_t messageType = 0;
    std::string messageData;
    int64_t createDate = 0;  // ms since 1970, whole seconds
    std::shared_ptr<BHUser> fromUser;
    int32_t state = 0;  // 0 open, 1 accepted, -1 rejected
    bool isBusy = false;
};

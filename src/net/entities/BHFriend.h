#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JsonFwd.h"

class BHUser;

// One row of the friend list.
class BHFriend {
public:
    static constexpr int32_t kCanRequire = 0;
    static constexpr int32_t kCannotRequire = 1;
    static constexpr int32_t kRequesting = 2;

    static std::shared_ptr<BHFriend> parseFrom(const Json& dic);

    std::shared_ptr<BHUser> user;
    int32_t requireState = kCannotRequire;
    int32_t deleteState = 0;  // kept by the friends screen
};

#pragma once

#include "platform/foundation/Json.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

struct Notification {
    std::string name;
    std::shared_ptr<void> object;
    Json userInfo;
    // Objects handed along with the notification (the user info entries that are objects, not values).
    std::map<std::string, std::shared_ptr<void>> objects;
};

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/Json.h"

// Readers of server answers beside the dictionary readers of Extends: a missing member is told
// apart from a null one, since the entities read them differently (all zero versus nothing).
class ServerReply {
public:
    // The member, or a discarded value when the key is missing or `dic` is not an object.
    static const Json& member(const Json& dic, std::string_view key);
    static bool isMissing(const Json& value) { return value.is_discarded(); }
    // Text as it stands; a number is read as its decimal text; anything else is "".
    static std::string text(const Json& dic, std::string_view key);
    // The member when it is a list, otherwise an empty list.
    static const Json& list(const Json& dic, std::string_view key);
};

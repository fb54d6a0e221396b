#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/JsonFwd.h"

// The user info of a property-change notification: the property's name and, where the change
// carries one, its value. Battles post these several times a round, so the object is built
// directly: JSON's nested initializer lists cost several times as much.
class PropertyChange {
public:
    static Json userInfo(std::string name);
    static Json userInfo(std::string name, int32_t value);
};

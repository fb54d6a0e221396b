#pragma once

#include "platform/foundation/JsonFwd.h"

#include <cstdint>
#include <string_view>

// Readers of dictionary values as the server sends them: numbers may come as numbers or as text,
// and a missing or null value reads as a fixed fallback instead of failing.
class Extends {
public:
    // The value's 32-bit integer reading (numbers truncated, text read like a decimal prefix, both
    // held within the 32-bit range); -1 when the key is missing, null or not a number or text.
    static int32_t getIntValueForKey(const Json& dic, std::string_view key);

    // Milliseconds since 1970 cut to whole seconds: 0 (the moment 1970-01-01 00:00:00 UTC) when the
    // key is missing, the current wall-clock moment when the value is null.
    static int64_t getDateValueForKey(const Json& dic, std::string_view key);

    // The value's boolean reading (a number is YES when not 0; text when it starts with Y, y, T, t or
    // a digit 1 to 9); NO when missing or null.
    static bool getBoolValueForKey(const Json& dic, std::string_view key);

    // The 64-bit integer reading of a number or text, 0 for anything else.
    static int64_t longLongValue(const Json& value);
};

#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.h"

// Reads JSON text into an object or a list.
class JSONTextObject {
public:
    // Nothing for no text or unreadable text; the value otherwise.
    static std::optional<Json> objectWithString(const std::optional<std::string>& text);
    // The same; the error is never filled.
    static std::optional<Json> objectWithString(const std::optional<std::string>& text, std::string* error);
};

/*
 * Reads JSON text with parsing exceptions turned off, so unreadable text yields a discarded value
 * that becomes nothing. The overload taking an error pointer only forwards and never writes to it.
 */
#include "net/JSONTextObject.h"

std::optional<Json> JSONTextObject::objectWithString(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    Json value = Json::parse(*text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<Json> JSONTextObject::objectWithString(const std::optional<std::string>& text, std::string*)
{
    return objectWithString(text);
}

/*
 * Builds property-change user info as a JSON object holding propertyName and, in the second
 * overload, an int propertyValue.
 */
#include "model/PropertyChange.h"

#include "platform/foundation/Json.h"

Json PropertyChange::userInfo(std::string name)
{
    Json::object_t info;
    info.emplace_back("propertyName", std::move(name));
    return Json(std::move(info));
}

Json PropertyChange::userInfo(std::string name, int32_t value)
{
    Json::object_t info;
    // The object's two members are known ahead of time.
    info.reserve(2);
    info.emplace_back("propertyName", std::move(name));
    info.emplace_back("propertyValue", value);
    return Json(std::move(info));
}

/*
 * Answers name-based questions about registered classes. propertyNames caches each list under a
 * mutex and returns a reference into a std::map, whose nodes never move, so the reference stays
 * valid. The other queries look the property up again on every call.
 */
#include "Utitily/VorlithRuntimeHelper.h"

#include <map>
#include <mutex>

#include "Utitily/VorlithClass.h"

namespace {
const VorlithProperty* findProperty(const std::string& className, const std::string& propertyName)
{
    const VorlithClass* cls = VorlithClass::named(className);
    return cls ? cls->property(propertyName) : nullptr;
}
} // namespace

const std::vector<std::string>& VorlithRuntimeHelper::propertyNames(const std::string& className)
{
    static std::mutex lock;
    static std::map<std::string, std::vector<std::string>, std::less<>> cache;
    // The lock covers both the lookup and the insert, so two threads cannot insert the same class
    // twice.
    std::lock_guard guard(lock);
    auto found = cache.find(className);
    if (found != cache.end())
        return found->second;
    std::vector<std::string> names;
    if (const VorlithClass* cls = VorlithClass::named(className)) {
        for (const VorlithProperty* property : cls->properties())
            names.push_back(property->name);
    }
    // An unknown class name is cached as an empty list too.
    return cache.emplace(className, std::move(names)).first->second;
}

bool VorlithRuntimeHelper::isPropertyReadOnly(const std::string& className, const std::string& propertyName)
{
    const VorlithProperty* property = findProperty(className, propertyName);
    return property && property->readOnly;
}

std::string VorlithRuntimeHelper::propertyClassForPropertyName(const std::string& propertyName,
                                                               const std::string& className)
{
    const VorlithProperty* property = findProperty(className, propertyName);
    // Only single-object properties answer; an object array gives empty text here.
    if (!property || !property->valueClass || property->kind != VorlithKind::Object)
        return {};
    return property->valueClass().name();
}

std::string VorlithRuntimeHelper::elementClassForPropertyName(const std::string& propertyName,
                                                              const std::string& className)
{
    const VorlithProperty* property = findProperty(className, propertyName);
    if (!property)
        return {};
    // A declared element class wins, including "dictionary" on a Json property.
    if (!property->elementClass.empty())
        return property->elementClass;
    // Otherwise an object array falls back to its element model class.
    if (property->kind == VorlithKind::ObjectArray)
        return property->valueClass().name();
    return {};
}

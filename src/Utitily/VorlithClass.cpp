/*
 * Holds class metadata and the name registry. The constructor merges own properties with the
 * base's list, and the first declaration of a name wins. byName_ keys are views into property
 * names owned by this class or by its bases, which live for the whole process.
 */
#include "Utitily/VorlithClass.h"

#include <map>

#include "Utitily/Vorlith.h"

namespace {
// Filled by static registration before main runs and only read afterwards.
std::map<std::string, const VorlithClass& (*)(), std::less<>>& registry()
{
    static std::map<std::string, const VorlithClass& (*)(), std::less<>> classes;
    return classes;
}
} // namespace

VorlithClass::VorlithClass(std::string name, const VorlithClass* base, Factory factory,
                           std::vector<VorlithProperty> ownProperties)
    : name_(std::move(name)), base_(base), factory_(factory), own_(std::move(ownProperties))
{
    for (const auto& property : own_) {
        // Own properties go first, so a subclass redeclaring a base name replaces the base entry.
        if (byName_.emplace(property.name, &property).second)
            properties_.push_back(&property);
    }
    if (!base_)
        return;
    for (const auto* property : base_->properties()) {
        if (byName_.emplace(property->name, property).second)
            properties_.push_back(property);
    }
}

const VorlithProperty* VorlithClass::property(std::string_view name) const
{
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

bool VorlithClass::isKindOf(const VorlithClass& other) const
{
    // Walks the base chain up to the root, whose base is null.
    for (const VorlithClass* cls = this; cls; cls = cls->base_) {
        if (cls == &other)
            return true;
    }
    return false;
}

bool VorlithClass::registerClass(const char* name, const VorlithClass& (*getter)())
{
    // emplace keeps the first getter registered under a name; a later duplicate is ignored.
    registry().emplace(name, getter);
    return true;
}

const VorlithClass* VorlithClass::named(const std::string& name)
{
    auto found = registry().find(name);
    // Calling the getter builds the class metadata on first use.
    return found == registry().end() ? nullptr : &found->second();
}

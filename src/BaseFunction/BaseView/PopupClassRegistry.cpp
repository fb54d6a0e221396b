#include "BaseFunction/BaseView/PopupClassRegistry.h"

#include <map>

namespace {
// Filled by static initialisers before main, so it is a function-local static (no order problem)
// and is never reset between tests: registrations happen once per process.
std::map<std::string, PopupClassRegistry::Factory>& registry()
{
    static std::map<std::string, PopupClassRegistry::Factory> classes;
    return classes;
}
}  // namespace

bool PopupClassRegistry::registerClass(const std::string& name, Factory factory)
{
    registry()[name] = std::move(factory);
    return true;
}

std::vector<std::string> PopupClassRegistry::classNames()
{
    std::vector<std::string> names;
    for (auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

std::shared_ptr<PopViewBase> PopupClassRegistry::create(const std::string& name)
{
    auto it = registry().find(name);
    return it == registry().end() || !it->second ? nullptr : it->second();
}

POPUP_CLASS_REGISTER(PopViewBase);

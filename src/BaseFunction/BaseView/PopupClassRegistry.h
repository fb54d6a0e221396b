#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every popup class by name with a way to build one, so one test can build them all. A popup
// registers itself in its own source file:
//     POPUP_CLASS_REGISTER(GameMessageView);
// or, when it needs arguments to be built, with a factory:
//     POPUP_CLASS_REGISTER_WITH(ItemInfoView, [] { return PopViewBase::create<ItemInfoView>(7); });
class PopupClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<PopViewBase>()>;

    // Answers true so that registration can initialise a static; a later factory of the same
    // name replaces the earlier one.
    static bool registerClass(const std::string& name, Factory factory);
    template <class T> static bool registerClass(const std::string& name)
    {
        return registerClass(name, [] { return PopViewBase::create<T>(); });
    }

    // The registered names in alphabetical order.
    static std::vector<std::string> classNames();
    // A new popup of the named class, or nullptr for a name nobody registered.
    static std::shared_ptr<PopViewBase> create(const std::string& name);
};

#define POPUP_CLASS_REGISTER(Class) \
    [[maybe_unused]] static const bool popupClassRegistered_##Class = PopupClassRegistry::registerClass<Class>(#Class)
#define POPUP_CLASS_REGISTER_WITH(Class, factory) \
    [[maybe_unused]] static const bool popupClassRegistered_##Class = PopupClassRegistry::registerClass(#Class, factory)

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class ViewController;
}
class ControllerBase;

// A screen class as the factory knows it: how to recognise an instance (subclasses included) and
// how to create one plainly or from an object. An empty creator means "creates nothing".
struct ControllerClass {
    std::string name;
    std::function<bool(const platform::ViewController&)> isKindOf;
    std::function<std::shared_ptr<ControllerBase>()> create;
    std::function<std::shared_ptr<ControllerBase>(const std::any&)> createWithObject;

    template <class T> static ControllerClass of(std::string name)
    {
        return {std::move(name), [](const platform::ViewController& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                [] { return T::template alloc<T>(); }, {}};
    }
};

/*
 * Builds a model class's property list at compile time. add derives each entry's kind from
 * VorlithValue<V> and its model class from VorlithValueClass<V>. It then wraps the getter and
 * setter into type-erased write and assign closures that cast the Vorlith back to T.
 * VorlithPropertyDeclaration's modifiers edit the entry just added. VorlithClass::make runs
 * T::declareProperties, takes the list, and links the class to T::Super's metadata.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Utitily/Vorlith.h"
#include "Utitily/VorlithClass.h"
#include "Utitily/VorlithValue.h"

// Null for non-model types; for a model M it stores the address of M::staticClass, not the class
// itself, so a class may refer to its own class.
template <class V> struct VorlithValueClass {
    static constexpr const VorlithClass& (*get)() = nullptr;
};
template <class M> struct VorlithValueClass<std::shared_ptr<M>> {
    static constexpr const VorlithClass& (*get)() = &M::staticClass;
};
template <class M> struct VorlithValueClass<std::vector<std::shared_ptr<M>>> {
    static constexpr const VorlithClass& (*get)() = &M::staticClass;
};

// Modifiers of the property just added (see Vorlith.h).
template <class T, class V> class VorlithPropertyDeclaration {
public:
    // Holds a reference into the table's vector, so modifiers must be chained before the next add,
    // which may reallocate it.
    explicit VorlithPropertyDeclaration(VorlithProperty& property) : property_(property) {}

    VorlithPropertyDeclaration& readOnly()
    {
        property_.readOnly = true;
        return *this;
    }
    // The "get..." accessor that toDictionary reads instead of the plain getter.
    template <class Getter> VorlithPropertyDeclaration& get(Getter getter)
    {
        // Replaces the write closure; the getter's result is converted with the declared type V's
        // writer, so it must be convertible to V.
        property_.write = [getter](const Vorlith& object) -> std::optional<Json> {
            return VorlithValue<V>::write(std::invoke(getter, static_cast<const T&>(object)));
        };
        return *this;
    }
    VorlithPropertyDeclaration& elementClass(std::string className)
    {
        property_.elementClass = std::move(className);
        return *this;
    }

private:
    VorlithProperty& property_;
};

template <class T> class VorlithPropertyTable {
public:
    // The constraints accept only data members of T or of a base of T; member functions go to the
    // overloads below.
    template <class V, class C>
        requires(std::is_base_of_v<C, T> && !std::is_function_v<V>)
    VorlithPropertyDeclaration<T, V> add(std::string name, V C::*member)
    {
        // Reading returns a reference, so the member is not copied before conversion; assignment
        // moves the converted value in.
        return add<V>(std::move(name), [member](const T& object) -> const V& { return object.*member; },
                      [member](T& object, V value) { object.*member = std::move(value); });
    }

    template <class Getter, class Setter>
        requires std::is_member_function_pointer_v<Getter>
    auto add(std::string name, Getter getter, Setter setter)
    {
        using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        // decltype(auto) keeps a reference if the getter returns one.
        return add<V>(std::move(name), [getter](const T& object) -> decltype(auto) { return std::invoke(getter, object); },
                      [setter](T& object, V value) { std::invoke(setter, object, std::move(value)); });
    }

    // A getter without a setter declares a read-only property.
    template <class Getter>
        requires std::is_member_function_pointer_v<Getter>
    auto add(std::string name, Getter getter)
    {
        using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        // A null Assign produces no assign closure, and readOnly below keeps initFrom from ever
        // calling it.
        auto declaration = add<V>(std::move(name), [getter](const T& object) -> decltype(auto) { return std::invoke(getter, object); },
                                  nullptr);
        declaration.readOnly();
        return declaration;
    }

    std::vector<VorlithProperty> take() { return std::move(properties_); }

private:
    template <class V, class Read, class Assign>
    VorlithPropertyDeclaration<T, V> add(std::string name, Read read, Assign assign)
    {
        VorlithProperty& property = properties_.emplace_back();
        property.name = std::move(name);
        property.kind = VorlithValue<V>::kind;
        property.valueClass = VorlithValueClass<V>::get;
        property.write = [read](const Vorlith& object) -> std::optional<Json> {
            return VorlithValue<V>::write(read(static_cast<const T&>(object)));
        };
        if constexpr (!std::is_null_pointer_v<Assign>) {
            // converted starts value-initialised; when reading fails the setter is skipped,
            // leaving the property unchanged.
            property.assign = [assign](Vorlith& object, const Json& value, const VorlithProperty& self) -> bool {
                V converted{};
                if (!VorlithValue<V>::read(value, converted, self))
                    return false;
                // The cast relies on this table being used only for objects of class T or its
                // subclasses.
                assign(static_cast<T&>(object), std::move(converted));
                return true;
            };
        }
        return VorlithPropertyDeclaration<T, V>(property);
    }

    std::vector<VorlithProperty> properties_;
};

template <class T> VorlithClass VorlithClass::make(const char* name)
{
    VorlithPropertyTable<T> table;
    T::declareProperties(table);
    // Evaluating Super::staticClass here builds the base metadata first; the factory returns a
    // zero-state T without calling init.
    return VorlithClass(name, &T::Super::staticClass(), [] { return std::shared_ptr<Vorlith>(std::make_shared<T>()); },
                        table.take());
}

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/JsonFwd.h"

class Vorlith;
class VorlithClass;
template <class T> class VorlithPropertyTable;

enum class VorlithKind {
    Int32,
    Int64,
    Double,
    Float,
    Bool,
    String,
    OptionalString,
    Json,
    Object,
    ObjectArray,
    ValueArray,
};

// One declared property: how the mapping reads it for a dictionary and assigns a dictionary value.
struct VorlithProperty {
    std::string name;
    VorlithKind kind = VorlithKind::Json;
    bool readOnly = false;
    // Object and object-array properties: the model class of the value or of the elements
    // (reached lazily, so a class may hold objects of its own class).
    const VorlithClass& (*valueClass)() = nullptr;
    // Declared element class of an array when it is not `valueClass`: "dictionary" or a class name.
    std::string elementClass;
    // The value as toDictionary writes it; nothing when the object holds nothing.
    std::function<std::optional<Json>(const Vorlith&)> write;
    // Assigns a dictionary value through the setter; false when the value cannot be held.
    std::function<bool(Vorlith&, const Json&, const VorlithProperty&)> assign;
};

// A model class's metadata: its name, base, ordered property list and zero-state factory.
// Built once per class on first use and kept for the life of the process.
class VorlithClass {
public:
    using Factory = std::shared_ptr<Vorlith> (*)();

    VorlithClass(std::string name, const VorlithClass* base, Factory factory,
                 std::vector<VorlithProperty> ownProperties);
    VorlithClass(const VorlithClass&) = delete;
    VorlithClass& operator=(const VorlithClass&) = delete;

    template <class T> static VorlithClass make(const char* name);

    const std::string& name() const { return name_; }
    const VorlithClass* base() const { return base_; }
    // Own properties in declaration order, then the base's list (a redeclared name counts once).
    const std::vector<const VorlithProperty*>& properties() const { return properties_; }
    const VorlithProperty* property(std::string_view name) const;
    bool isKindOf(const VorlithClass& other) const;
    // A new object in its zero state (the initialiser does not run).
    std::shared_ptr<Vorlith> instantiate() const { return factory_(); }

    static bool registerClass(const char* name, const VorlithClass& (*getter)());
    static const VorlithClass* named(const std::string& name);

private:
    std::string name_;
    const VorlithClass* base_;
    Factory factory_;
    std::vector<VorlithProperty> own_;
    std::vector<const VorlithProperty*> properties_;
    std::unordered_map<std::string_view, const VorlithProperty*> byName_;
};

/*
 * Implements the root model class. It registers itself with no base and no properties, and
 * converts objects by walking the class's property list: own properties first, then the base's.
 * initFrom does the reading for both initWithDictionary (identifier under "id") and initWithCoder
 * (under "objectId"). toDictionary leaves out zero values and keys refused by checkKeyAddToDic,
 * while encodeWithCoder keeps every written value. Equality and description rest on objectId_.
 */
#include "Utitily/Vorlith.h"

#include "Utitily/VorlithClass.h"
#include "Utitily/VorlithDamage.h"
#include "Utitily/VorlithValue.h"
#include "platform/foundation/Log.h"

const VorlithClass& Vorlith::staticClass()
{
    // A null base ends both the property merge and the isKindOf walk of every subclass.
    static const VorlithClass theClass("Vorlith", nullptr, [] { return std::make_shared<Vorlith>(); }, {});
    return theClass;
}

// Runs during static initialisation, so VorlithClass::named("Vorlith") finds this class.
[[maybe_unused]] static const bool vorlithRegistered_Vorlith = VorlithClass::registerClass("Vorlith", &Vorlith::staticClass);

Vorlith::~Vorlith() = default;

const VorlithClass& Vorlith::vorlithClass() const
{
    return staticClass();
}

std::shared_ptr<Vorlith> Vorlith::create()
{
    auto object = std::make_shared<Vorlith>();
    object->init();
    return object;
}

std::shared_ptr<Vorlith> Vorlith::objectFromDictionary(const Json& dic)
{
    auto object = std::make_shared<Vorlith>();
    object->initWithDictionary(dic);
    return object;
}

const std::string& Vorlith::className() const
{
    return vorlithClass().name();
}

void Vorlith::initWithDictionary(const Json& dic) { initFrom(dic, "id"); }

void Vorlith::initWithCoder(const Json& coder) { initFrom(coder, "objectId"); }

void Vorlith::encodeWithCoder(Json& coder) const
{
    coder = Json::object();
    if (!objectId_.empty())
        coder["objectId"] = objectId_;
    // Unlike toDictionary, zeros, false and read-only properties are kept; only a property whose
    // write yields nothing is skipped.
    for (const VorlithProperty* property : vorlithClass().properties())
        if (auto value = property->write(*this))
            coder[property->name] = std::move(*value);
}

void Vorlith::initFrom(const Json& dic, const char* idKey)
{
    if (!dic.is_object())
        return;
    // Dictionaries are mostly written in property order: try the next member before searching.
    auto next = dic.begin();
    for (const VorlithProperty* property : vorlithClass().properties()) {
        // With properties cid, pid, name and a dictionary ordered the same way, each lookup
        // matches the next member and no search happens; an out-of-order key falls back to find.
        auto found = (next != dic.end() && next.key() == property->name) ? next : dic.find(property->name);
        if (found == dic.end())
            continue;
        // Advanced even for null or read-only values, so the in-order guess keeps following the
        // dictionary.
        next = std::next(found);
        // Read-only properties declared by a getter alone have no assign closure, so skipping them
        // here also keeps an empty function from being called.
        if (found->is_null() || property->readOnly)
            continue;
        // On failure the setter was not called, so the property keeps its previous value.
        if (!property->assign(*this, *found, *property)) {
            VorlithDamage::note();
            platform::Log::warn(className() + "." + property->name + ": value of type " + found->type_name() +
                                " ignored");
        }
    }
    // A missing or null id leaves objectId_ as it was; a boolean id becomes "1" or "0", a number
    // becomes its JSON text, and an array or dictionary is stored as its dump.
    auto id = dic.find(idKey);
    if (id == dic.end() || id->is_null())
        return;
    if (auto text = VorlithReading::text(*id))
        objectId_ = std::move(*text);
    else
        objectId_ = id->dump();
}

Json Vorlith::toDictionary() const
{
    Json dic = Json::object();
    // Names are unique within a property list, so members are appended without a lookup.
    auto& members = static_cast<Json::object_t::Container&>(dic.get_ref<Json::object_t&>());
    if (!objectId_.empty())
        members.emplace_back("id", objectId_);
    for (const VorlithProperty* property : vorlithClass().properties()) {
        if (!checkKeyAddToDic(property->name))
            continue;
        auto value = property->write(*this);
        // Drops null, false and zero, so a property at its zero state is absent; empty text and
        // empty arrays are kept.
        if (value && checkValueAdd(*value))
            members.emplace_back(property->name, std::move(*value));
    }
    return dic;
}

bool Vorlith::checkKeyAddToDic(const std::string&) const
{
    return true;
}

bool Vorlith::checkValueAdd(const Json& value)
{
    if (value.is_null())
        return false;
    if (value.is_boolean())
        return value.get<bool>();
    // Compared as a float, so a tiny double such as 1e-50 rounds to 0.0f and is left out.
    if (value.is_number())
        return static_cast<float>(value.get<double>()) != 0.0f;
    return true;
}

Json Vorlith::map() const
{
    Json names = Json::object();
    for (const VorlithProperty* property : vorlithClass().properties())
        names[property->name] = property->name;
    return names;
}

bool Vorlith::isEqual(const Vorlith* other) const
{
    if (other == this)
        return true;
    // Two distinct objects with an empty objectId_ on this side are never equal.
    if (!other || objectId_.empty())
        return false;
    return objectId_ == other->objectId_;
}

std::string Vorlith::description() const
{
    // Builds a fresh dictionary on each call.
    return "#<" + className() + ": id = " + (objectId_.empty() ? std::string("(null)") : objectId_) + " " +
           toDictionary().dump() + ">";
}

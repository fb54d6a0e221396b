#pragma once

// Vorlith: the root of every model class. It turns a dictionary (parsed JSON) into an object by the
// class's declared properties and an object back into a dictionary; these rules are the format of
// every saved entry and every static data file.
//
// Declaring a model class
// -----------------------
// Header: put VORLITH_CLASS(Class, Base) first in the class body (it leaves the section public).
//
//     class SlotInfo : public GameBase {
//         VORLITH_CLASS(SlotInfo, GameBase)
//         int32_t monsterId = 0;                       // the C++ constructor is the "zero" state
//         std::string name;
//         std::vector<std::shared_ptr<RuneItem>> runes;
//         Json rates;                                   // a number, a dictionary or a plain array
//         int32_t grade = 0;
//         int32_t hp() const;  void setHp(int32_t);     // accessors that do more than store
//         int32_t getHp() const;                        // reads a shadow value when saving
//     };
//
// Source: include "Utitily/VorlithPropertyTable.h" and write the ordered property table, own
// properties only (the base's follow automatically).
//
//     VORLITH_PROPERTIES(SlotInfo)
//     {
//         table.add("monsterId", &SlotInfo::monsterId);
//         table.add("name", &SlotInfo::name);
//         table.add("runes", &SlotInfo::runes);                 // element class RuneItem
//         table.add("rates", &SlotInfo::rates).elementClass("dictionary");
//         table.add("hp", &SlotInfo::hp, &SlotInfo::setHp).get(&SlotInfo::getHp);
//         table.add("grade", &SlotInfo::grade).readOnly();
//     }
//
// `add(name, &C::member)` or `add(name, getter, setter)` or `add(name, getter)` (read-only).
// The kind follows the C++ type: int32_t, int64_t, double, float, bool, std::string,
// std::optional<std::string>, Json, std::shared_ptr<M>, std::vector<std::shared_ptr<M>> (M a model
// class) and std::vector of int32_t/int64_t/double/float/std::string.
// Modifiers: `.readOnly()` (written by toDictionary, never set by initWithDictionary);
// `.get(&C::getX)` (the accessor toDictionary reads in place of the plain getter);
// `.elementClass("Name")` (the class that dictionary elements of an array become: for
// std::vector<std::shared_ptr<M>> it defaults to M and may name a subclass of M; for a Json array
// only "dictionary" keeps dictionary elements, which are otherwise dropped and logged).
//
// Reading: scalars take numbers, booleans and numeric text (out-of-range values saturate); text
// properties take a number as its text form; a value of the wrong shape is ignored and logged.
// Text: a std::string is always written, the empty text too; declare std::optional<std::string>
// where a text may be missing, which is then left out of the dictionary.
//
// The class needs a public default constructor; its table may name private members (the table is
// a static member function of the class).
//
// Life cycle: the C++ constructor leaves every property at zero; `init()` is the system's
// initialiser. `C::create()` = construct + init(); `C::objectFromDictionary(dic)` = construct +
// initWithDictionary(dic) without init(). Classes are registered by name (VORLITH_PROPERTIES), so
// `VorlithClass::named("SlotInfo")` finds them.

#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

class VorlithClass;
template <class T> class VorlithPropertyTable;

#define VORLITH_CLASS(Class, Base)                                                          \
public:                                                                                     \
    using Super = Base;                                                                     \
    static const VorlithClass& staticClass();                                               \
    const VorlithClass& vorlithClass() const override { return staticClass(); }             \
    static void declareProperties(VorlithPropertyTable<Class>& table);                      \
    static std::shared_ptr<Class> create()                                                  \
    {                                                                                       \
        auto object = std::make_shared<Class>();                                            \
        object->init();                                                                     \
        return object;                                                                      \
    }                                                                                       \
    static std::shared_ptr<Class> objectFromDictionary(const Json& dic)                     \
    {                                                                                       \
        auto object = std::make_shared<Class>();                                            \
        object->initWithDictionary(dic);                                                    \
        return object;                                                                      \
    }                                                                                       \
                                                                                            \
public:

#define VORLITH_PROPERTIES(Class)                                                           \
    const VorlithClass& Class::staticClass()                                                \
    {                                                                                       \
        static const VorlithClass theClass = VorlithClass::make<Class>(#Class);             \
        return theClass;                                                                    \
    }                                                                                       \
    [[maybe_unused]] static const bool vorlithRegistered_##Class =                          \
        VorlithClass::registerClass(#Class, &Class::staticClass);                           \
    void Class::declareProperties([[maybe_unused]] VorlithPropertyTable<Class>& table)

class Vorlith : public std::enable_shared_from_this<Vorlith> {
public:
    Vorlith() = default;
    Vorlith(const Vorlith&) = default;
    Vorlith& operator=(const Vorlith&) = default;
    virtual ~Vorlith();

    static const VorlithClass& staticClass();
    virtual const VorlithClass& vorlithClass() const;
    static std::shared_ptr<Vorlith> create();
    static std::shared_ptr<Vorlith> objectFromDictionary(const Json& dic);

    // The system's initialiser; subclasses call their base's first.
    virtual void init() {}

    const std::string& className() const;

    const std::string& objectId() const { return objectId_; }
    void setObjectId(std::string objectId) { objectId_ = std::move(objectId); }

    // Fills the declared properties from `dic` (anything but a dictionary leaves them at zero).
    // Subclasses override it to complete themselves after the base has run.
    virtual void initWithDictionary(const Json& dic);
    Json toDictionary() const;

    // Answers false to leave a property out of this object's dictionary.
    virtual bool checkKeyAddToDic(const std::string& name) const;
    // false for nothing, null and numbers that are 0 as a single-precision float.
    static bool checkValueAdd(const Json& value);
    // Property name -> dictionary key: the identity in this system.
    Json map() const;

    // Archiving: every property under its own name, zero values included, and objectId under
    // "objectId"; reading sets every property that is not read-only and skips null values.
    void encodeWithCoder(Json& coder) const;
    void initWithCoder(const Json& coder);

    bool isEqual(const Vorlith* other) const;
    std::string description() const;

private:
    // Sets the properties from a dictionary and objectId from its member `idKey`.
    void initFrom(const Json& dic, const char* idKey);

    std::string objectId_;
};


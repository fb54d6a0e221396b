#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Utitily/Vorlith.h"
#include "Utitily/VorlithClass.h"

// The base of every model object: a save key (its class name, set by init()), saving as one
// encrypted JSON entry of the key/value store, loading by class name, building from JSON text,
// package text files and localized text.
class GameBase : public Vorlith {
    VORLITH_CLASS(GameBase, Vorlith)

    void init() override;

    // Saves the object; false without a save key. The dictionary is taken here, on the calling
    // thread; an asynchronous save writes it on the entry's own serial queue.
    virtual bool saveObject(bool async);
    virtual Json getSaveDictionary() const;
    // Compact JSON text of toDictionary; nothing when a value cannot be written as JSON.
    std::optional<std::string> getObjectJsonString() const;

    static bool checkLocalObject(const std::string& className);
    // The saved object of that class; nothing when there is none or it cannot be read (then the
    // entry is kept aside, see AppDataHelper).
    static std::shared_ptr<Vorlith> genLocalObject(const std::string& className);
    template <class T> static std::shared_ptr<T> genLocalObject()
    {
        return std::dynamic_pointer_cast<T>(genLocalObject(T::staticClass().name()));
    }
    // A new object of the named class built from the JSON text; nothing for an unknown class or
    // text that is not a JSON object.
    static std::shared_ptr<Vorlith> genLocalObjectFromString(const std::string& className, const std::string& objJson);
    template <class T> static std::shared_ptr<T> genLocalObjectFromString(const std::string& objJson)
    {
        return std::dynamic_pointer_cast<T>(genLocalObjectFromString(T::staticClass().name(), objJson));
    }
    static std::optional<std::string> getStringFromFile(const std::string& fileName);
    // The localized text of the key; a key without a text answers itself.
    static std::string getLocalString(const std::string& key);
    // The text of the key for a count of things: its singular or plural form where it has them.
    static std::string getLocalString(const std::string& key, int64_t count);

    std::string objectKey;
};

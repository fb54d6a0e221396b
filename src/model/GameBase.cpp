/*
 * Saves and restores game objects as JSON dictionaries keyed by class name. Saving hands the
 * object's dictionary to the save writer. Loading reads the stored text, parses it, builds the
 * named registered class and fills it from the dictionary. A stored entry that fails to parse or
 * loses values is set aside with a reason, while text passed in directly is only logged.
 */
#include "model/GameBase.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithClass.h"
#include "Utitily/VorlithDamage.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/GameSaveWriter.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/LocalizedStrings.h"
#include "platform/foundation/Log.h"

VORLITH_PROPERTIES(GameBase) {}

namespace {
std::optional<Json> parsedObject(const std::string& text)
{
    // A parse failure and valid JSON that is not an object, such as an array or a number, both
    // give nullopt.
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
}

std::shared_ptr<Vorlith> build(const std::string& className, const Json& dic)
{
    // A class name that is not registered gives null, so callers treat it as no object.
    const VorlithClass* cls = VorlithClass::named(className);
    if (!cls)
        return nullptr;
    auto object = cls->instantiate();
    object->initWithDictionary(dic);
    return object;
}
} // namespace

void GameBase::init()
{
    Vorlith::init();
    // The key is the class name, which is the same key checkLocalObject and genLocalObject look
    // up.
    objectKey = className();
}

bool GameBase::saveObject(bool async)
{
    if (objectKey.empty())
        return false;
    // True only means the dictionary was handed to the writer; with async set, the write may not
    // have happened yet.
    GameSaveWriter::shareInstance()->save(objectKey, getSaveDictionary(), async);
    return true;
}

Json GameBase::getSaveDictionary() const
{
    return toDictionary();
}

std::optional<std::string> GameBase::getObjectJsonString() const
{
    return GameSaveWriter::jsonText(toDictionary());
}

bool GameBase::checkLocalObject(const std::string& className)
{
    if (className.empty())
        return false;
    auto stored = platform::KeyValueStore::standard().stringForKey(className);
    // A stored empty string counts as no object.
    return stored && !stored->empty();
}

std::shared_ptr<Vorlith> GameBase::genLocalObject(const std::string& className)
{
    if (className.empty())
        return nullptr;
    auto helper = AppDataHelper::shareInstance();
    auto text = helper->getGameDataString(className);
    if (!text || text->empty())
        return nullptr;
    auto dic = parsedObject(*text);
    if (!dic) {
        helper->keepEntryAside(className, "is not a JSON object");
        return nullptr;
    }
    // What loading drops or clamps is gone at the next save: the entry as it was is kept first.
    const uint64_t damageBefore = VorlithDamage::count();
    auto object = build(className, *dic);
    if (VorlithDamage::count() != damageBefore)
        helper->keepEntryAside(className, "had values dropped or clamped while loading");
    return object;
}

std::shared_ptr<Vorlith> GameBase::genLocalObjectFromString(const std::string& className, const std::string& objJson)
{
    // The class is checked before parsing, so an unknown class gives null without a warning;
    // unlike genLocalObject, nothing is set aside here.
    if (!VorlithClass::named(className))
        return nullptr;
    auto dic = parsedObject(objJson);
    if (!dic) {
        platform::Log::warn("text for " + className + " is not a JSON object");
        return nullptr;
    }
    return build(className, *dic);
}

std::optional<std::string> GameBase::getStringFromFile(const std::string& fileName)
{
    return platform::Bundle::main().readText(fileName);
}

std::string GameBase::getLocalString(const std::string& key)
{
    return platform::LocalizedStrings::shared().text(key);
}

std::string GameBase::getLocalString(const std::string& key, int64_t count)
{
    return platform::LocalizedStrings::shared().text(key, count);
}

/*
 * Encrypts and decrypts every stored piece of game data through the AES text cipher and keeps the
 * save key. Saves go through getGameKey, which on an installation's first call stores a
 * device-derived key built by genKeyFor but still hands back the older password. getGameDataString
 * then tries the current, older and device-derived passwords in turn. On that first load it
 * re-saves the entry under the stored key, and it copies unreadable entries aside. Static tables
 * decrypt under the data-file password. The developer writer rebuilds plain bundle files, strips
 * their localizable texts and encrypts them into the documents folder.
 */
#include "BaseFunction/AppDataHelper.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/GameBase.h"
#include "platform/crypto/AesTextCipher.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/services/DeviceIdentifier.h"

namespace {
// The device-derived key is built from the identifier put into this 13-character text.
constexpr std::string_view genKeyFormat = "%@~bH.rv41!x&";

// Dungeon files are numbered 2001 through 2100 inclusive, so both writer loops probe 100 names.
constexpr int firstDungeonFile = 2001;
constexpr int lastDungeonFile = 2100;

std::string dungeonFileName(int number)
{
    // For example, 2001 gives "fb_2001_1.txt". The same name is the dungeonDic key and the
    // documents file name.
    return "fb_" + std::to_string(number) + "_1.txt";
}

// Localizable texts live in the string tables, not in the data files.
void removeLocalizableTexts(Json& value)
{
    static const char* const names[] = {"towerStr", "monsterStr", "monsterDescStr", "skillStr",
                                        "skillDescStr", "runeStr", "runeDescStr"};
    if (value.is_object()) {
        for (const char* name : names)
            value.erase(name);
    }
    // is_structured covers objects and arrays alike, so the names are removed at every depth, for
    // example inside each element of an array of towers.
    if (value.is_structured()) {
        for (auto& element : value)
            removeLocalizableTexts(element);
    }
}

// A plain package file as compact JSON, built by its class when that class exists.
std::string simpleText(const std::string& fileName, const std::string& className)
{
    auto text = GameBase::getStringFromFile(fileName);
    // A missing file gives an empty string, which emptySimpleString and createCryptGameData both
    // treat as a missing source.
    if (!text)
        return {};
    // Parsed without exceptions: bad text comes back as a discarded value instead of throwing.
    Json dic = Json::parse(*text, nullptr, false);
    if (dic.is_discarded()) {
        platform::Log::warn("plain data file " + fileName + " is not JSON; left out");
        return {};
    }
    removeLocalizableTexts(dic);
    // When the class can build an object, the object's own dictionary replaces the parsed text. It
    // is stripped again because that output has not been through removeLocalizableTexts.
    if (auto object = GameBase::genLocalObjectFromString(className, dic.dump())) {
        dic = object->toDictionary();
        removeLocalizableTexts(dic);
    }
    return dic.dump();
}

// A decrypted entry counts only when it is text the game wrote: JSON.
bool isEntryText(const std::optional<std::string>& plain)
{
    // Rejects no result, an empty result and any non-JSON text. Bytes that a wrong password
    // happens to decrypt to are therefore not taken as the entry.
    return plain && !plain->empty() && Json::accept(*plain);
}
} // namespace

// Key/value entry that holds the device-derived save key once getGameKey has stored it.
const char* const AppDataHelper::saveKeyEntryName = "30216!&*";

std::shared_ptr<AppDataHelper> AppDataHelper::shareInstance()
{
    return platform::SharedInstance<AppDataHelper>::get();
}

std::string AppDataHelper::getAppDeviceId()
{
    return platform::DeviceIdentifier::identifier();
}

std::string AppDataHelper::oldPassword()
{
    return platform::Settings::shared().text("oldSavePassword", "Rox.iVault.Qz~k3602#@m.*");
}

std::string AppDataHelper::dataPassword()
{
    return platform::Settings::shared().text("dataFilePassword", "TableKeyQx730216!&*");
}

AppDataHelper::AppDataHelper()
{
    initKey();
}

void AppDataHelper::initKey()
{
    // Read once at construction; getGenKey always derives from this stored value, not from a fresh
    // lookup.
    imei = getAppDeviceId();
}

std::string AppDataHelper::getGenKey() const
{
    return genKeyFor(imei);
}

std::string AppDataHelper::genKeyFor(const std::string& deviceId)
{
    // The device identifier replaces the %@ placeholder, the result is Base64-encoded, and at most
    // 32 characters are kept. A 36-character identifier gives 47 bytes, which encode to 64
    // characters and are cut to 32; an empty identifier gives 11 bytes, or 16 characters, kept
    // whole.
    std::string source(genKeyFormat);
    source.replace(source.find("%@"), 2, deviceId);
    std::string key = platform::Base64::encode(source);
    if (key.size() > 32)
        key.resize(32);
    return key;
}

std::string AppDataHelper::getGameKey()
{
    // Saves on background queues ask at the same time; only one may store the key.
    std::lock_guard guard(keyLock_);
    std::string genKey = getGenKey();
    auto& store = platform::KeyValueStore::standard();
    // A stored non-empty key wins; an empty stored value counts as none and is overwritten.
    auto stored = store.stringForKey(saveKeyEntryName);
    if (stored && !stored->empty())
        return *stored;
    // First call: the device key is stored for every later call and isOldKey is set. This call
    // still answers with the older password, so getGameDataString reads under it and then re-saves
    // under the stored key.
    store.setString(saveKeyEntryName, genKey);
    isOldKey = true;
    return oldPassword();
}

void AppDataHelper::saveGameData(const std::string& name, const std::string& strData)
{
    saveGameEntries({{name, strData}});
}

void AppDataHelper::saveGameEntries(const std::vector<std::pair<std::string, std::string>>& entries,
                                    const platform::KeyValueStore::HeldWrites& held)
{
    // One key fetch for the whole batch, so all entries are sealed under the same password.
    const std::string password = getGameKey();
    std::vector<std::pair<std::string, std::string>> encrypted;
    for (const auto& [name, text] : entries) {
        auto sealed = platform::AesTextCipher::encrypt(password, text);
        // An entry whose encryption fails or yields empty text is dropped; the others are still
        // written.
        if (sealed && !sealed->empty())
            encrypted.emplace_back(name, std::move(*sealed));
    }
    // Nothing is written when every entry failed and no held writes came along, so such a batch
    // leaves the store as it was.
    if (!encrypted.empty() || !held.empty())
        platform::KeyValueStore::standard().setStrings(encrypted, held);
}

std::vector<std::string> AppDataHelper::fallbackPasswords(const std::string& current, const std::string& genKey)
{
    // The current password comes first. The older password and the device key follow only if
    // non-empty and not already listed: with current equal to the older password, the list is
    // [older, device key].
    std::vector<std::string> passwords{current};
    for (std::string candidate : {oldPassword(), genKey}) {
        if (!candidate.empty() && std::find(passwords.begin(), passwords.end(), candidate) == passwords.end())
            passwords.push_back(std::move(candidate));
    }
    return passwords;
}

std::optional<std::string> AppDataHelper::getGameDataString(const std::string& name)
{
    auto stored = platform::KeyValueStore::standard().stringForKey(name);
    // getGameKey runs before the emptiness check, so even a lookup of a missing entry stores the
    // save key on an installation's first call. An empty password answers with empty text rather
    // than nothing.
    const std::string password = getGameKey();
    if (password.empty())
        return std::string();
    if (!stored || stored->empty())
        return std::nullopt;
    // True when getGameKey answered with the older password, as it does on an installation's first
    // call.
    const bool firstCall = password == oldPassword();
    for (const auto& candidate : fallbackPasswords(password, getGenKey())) {
        auto plain = platform::AesTextCipher::decrypt(candidate, *stored);
        if (!isEntryText(plain))
            continue;
        // The first load of an installation moves the entry under the device-derived key at once.
        if (firstCall && candidate == password)
            saveGameData(name, *plain);
        return plain;
    }
    // Reached only when no candidate yields JSON. The stored entry stays where it is; only a copy
    // is made.
    keepEntryAside(name, "opens under no save password or is not JSON");
    return std::nullopt;
}

std::optional<std::string> AppDataHelper::readGameDataString(const std::string& name)
{
    auto& store = platform::KeyValueStore::standard();
    auto stored = store.stringForKey(name);
    if (!stored || stored->empty())
        return std::nullopt;
    // The stored key is read directly instead of through getGameKey, so nothing is written; with
    // no stored key the older password leads. The device key is tried only when an identifier
    // already exists in the data folder.
    auto key = store.stringForKey(saveKeyEntryName);
    auto deviceId = platform::DeviceIdentifier::existing(platform::Paths::dataDir());
    for (const auto& candidate : fallbackPasswords(key && !key->empty() ? *key : oldPassword(),
                                                   deviceId ? genKeyFor(*deviceId) : std::string())) {
        auto plain = platform::AesTextCipher::decrypt(candidate, *stored);
        if (isEntryText(plain))
            return plain;
    }
    return std::nullopt;
}

void AppDataHelper::keepEntryAside(const std::string& name, const std::string& reason) const
{
    auto& store = platform::KeyValueStore::standard();
    auto stored = store.stringForKey(name);
    if (!stored || stored->empty())
        return;
    // Named by content: loading the same unreadable entry again keeps one copy.
    const std::string recoveryKey = "Recovery." + name + "." + platform::Crypto::md5Hex(*stored).substr(0, 12);
    // The suffix is the first 12 hex digits of the stored text's MD5. An existing copy under that
    // key is never replaced.
    if (!store.contains(recoveryKey))
        store.setString(recoveryKey, *stored);
    platform::Log::warn("saved entry \"" + name + "\" " + reason + "; kept under \"" + recoveryKey + "\"");
}

std::string AppDataHelper::encIntegerData(int32_t value)
{
    // Base64 of the decimal text: 42 becomes Base64 of "42", that is "NDI=", which decodedInteger
    // reverses.
    return platform::Base64::encode(std::to_string(value));
}

// Unreadable text reads as 0, so a bad shadow value cannot be told apart from a stored 0.
int32_t AppDataHelper::decIntegerData(const std::string& text) { return decodedInteger(text).value_or(0); }

std::optional<int32_t> AppDataHelper::decodedInteger(const std::string& text)
{
    auto decoded = platform::Base64::decode(text);
    if (!decoded)
        return std::nullopt;
    std::string_view digits = *decoded;
    // Leading white space and one sign are skipped. Digits are read up to the first non-digit, so
    // "12abc" still gives 12, while "abc" gives nothing.
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int64_t value = 0;
    size_t count = 0;
    for (; count < digits.size() && std::isdigit(static_cast<unsigned char>(digits[count])); ++count) {
        value = value * 10 + (digits[count] - '0');
        // The bound is INT32_MAX + 1 so that "-2147483648" can be read before negation.
        // "2147483648" passes here and is refused below as positive.
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;  // out of the 32-bit range reads like other bad text
    }
    if (count == 0)
        return std::nullopt;
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> AppDataHelper::getDecryptString(const std::string& text)
{
    std::string compact;
    compact.reserve(text.size());
    // White space anywhere is removed before decryption, so line-wrapped text in a data file
    // decrypts as if written on one line.
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact),
                 [](unsigned char c) { return !std::isspace(c); });
    return platform::AesTextCipher::decrypt(dataPassword(), compact);
}

std::optional<std::string> AppDataHelper::getEncryptString(const std::string& plain)
{
    return platform::AesTextCipher::encrypt(dataPassword(), plain);
}

std::optional<std::string> AppDataHelper::dataFile(const char* name) const
{
    // A missing bundle file and a failed decryption both give nothing.
    auto text = GameBase::getStringFromFile(name);
    if (!text)
        return std::nullopt;
    return getDecryptString(*text);
}

std::optional<std::string> AppDataHelper::getGameInfoString() const { return dataFile("GC"); }
std::optional<std::string> AppDataHelper::getTowerString() const { return dataFile("TC"); }
std::optional<std::string> AppDataHelper::getNightmareString() const { return dataFile("NC"); }
std::optional<std::string> AppDataHelper::getMonsterString() const { return dataFile("MC"); }
std::optional<std::string> AppDataHelper::getAchievementsString() const { return dataFile("AC"); }
std::optional<std::string> AppDataHelper::getQuestString() const { return dataFile("QC"); }

std::shared_ptr<AppDataString> AppDataHelper::emptySimpleString() const
{
    auto strings = std::make_shared<AppDataString>();
    strings->towerString = simpleText("TowerList", "TowerList");
    strings->nightmareString = simpleText("TowerList_Nightmare", "TowerList");
    strings->monsterString = simpleText("MonsterList", "MonsterList");
    strings->gameString = simpleText("GameInfo", "GameInfo");
    strings->achievementsString = simpleText("Achievements", "Achievements");
    strings->questString = simpleText("Quest", "Quest");
    // All 100 dungeon numbers are tried. Those whose source is missing or not JSON are left out of
    // dungeonDic, while the fixed files keep an empty string instead.
    for (int number = firstDungeonFile; number <= lastDungeonFile; ++number) {
        const std::string name = dungeonFileName(number);
        std::string text = simpleText(name, "DungeonTower");
        if (!text.empty())
            strings->dungeonDic[name] = std::move(text);
    }
    strings->addMonstersString = simpleText("AddMonsters", "DungeonTower");
    return strings;
}

bool AppDataHelper::createCryptGameData(const AppDataString& strings)
{
    auto documents = ServiceManager::getDocumentService();
    // Pointers into strings: they stay valid only while the caller's AppDataString lives, which
    // covers this call.
    std::vector<std::pair<std::string, const std::string*>> files = {
        {"MC", &strings.monsterString},  {"TC", &strings.towerString},        {"GC", &strings.gameString},
        {"AC", &strings.achievementsString}, {"QC", &strings.questString},     {"MD", &strings.addMonstersString},
        {"NC", &strings.nightmareString},
    };
    // Dungeon files follow in numeric order, looked up in dungeonDic by their rebuilt names.
    for (int number = firstDungeonFile; number <= lastDungeonFile; ++number) {
        auto found = strings.dungeonDic.find(dungeonFileName(number));
        if (found != strings.dungeonDic.end())
            files.emplace_back(found->first, &found->second);
    }
    bool written = true;
    for (const auto& [name, text] : files) {
        if (text->empty())
            continue;  // its plain source was missing
        auto encrypted = getEncryptString(*text);
        // written comes last in the chain, so every file is still attempted after a failure. The
        // result is true only if each non-empty text was encrypted and saved; a missing document
        // service fails each one.
        written = encrypted && documents && documents->saveStringFile(name, *encrypted) && written;
    }
    return written;
}

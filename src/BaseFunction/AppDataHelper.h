#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BaseFunction/AppDataString.h"
#include "platform/foundation/KeyValueStore.h"


// The one place where the game's data is encrypted and decrypted (AES text cipher): saved entries
// under the save password with the older password as fallback, the static data files under the
// data-file password, the counter shadow encoding, and the device identifier.
//
// Both fixed passwords are settings ("oldSavePassword", "dataFilePassword") whose defaults are the
// game's values; they are never logged. An entry that no password opens, or whose text is not JSON,
// is copied aside under "Recovery.<name>.<digest>" before anything can write over it.
class AppDataHelper {
public:
    static std::shared_ptr<AppDataHelper> shareInstance();
    static std::string getAppDeviceId();

    AppDataHelper();

    void initKey();
    std::string getGenKey() const;
    static std::string genKeyFor(const std::string& deviceId);
    // The save password to use now: the stored device-derived key, or on the very first call of an
    // installation the older password (storing the device-derived key for every later call).
    std::string getGameKey();

    void saveGameData(const std::string& name, const std::string& strData);
    // Several entries (name, text) encrypted and stored in one store transaction, together with the
    // store writes held for it.
    void saveGameEntries(const std::vector<std::pair<std::string, std::string>>& entries,
                         const platform::KeyValueStore::HeldWrites& held = {});
    // The decrypted text of a saved entry; nothing when there is none or it cannot be read.
    std::optional<std::string> getGameDataString(const std::string& name);
    // The same without writing anything (no save key or device identifier made, nothing migrated
    // or kept aside): for looking into a data folder.
    static std::optional<std::string> readGameDataString(const std::string& name);
    // Copies the stored text of `name` aside under a recovery key and logs it.
    void keepEntryAside(const std::string& name, const std::string& reason) const;

    static std::string encIntegerData(int32_t value);
    static int32_t decIntegerData(const std::string& text);
    // The decoded value; nothing for text that is not Base64 or holds no 32-bit decimal number.
    static std::optional<int32_t> decodedInteger(const std::string& text);

    std::optional<std::string> getGameInfoString() const;
    std::optional<std::string> getTowerString() const;
    std::optional<std::string> getNightmareString() const;
    std::optional<std::string> getMonsterString() const;
    std::optional<std::string> getAchievementsString() const;
    std::optional<std::string> getQuestString() const;
    // Text decrypted under the data-file password (white space such as line breaks is ignored).
    static std::optional<std::string> getDecryptString(const std::string& text);
    static std::optional<std::string> getEncryptString(const std::string& plain);

    // Developer writer: the plain data files of the bundle ("TowerList", "MonsterList", ...,
    // "fb_2001_1.txt" ...) rebuilt by their classes without their localizable texts, and those
    // texts encrypted into the documents folder under the data files' names ("TC", "MC", ...).
    std::shared_ptr<AppDataString> emptySimpleString() const;
    static bool createCryptGameData(const AppDataString& strings);
    // The writer's entry point that writes nothing: the files are made by createCryptGameData.
    void cryptGameData() const {}

    static std::string oldPassword();
    static std::string dataPassword();
    static const char* const saveKeyEntryName;

    std::string imei;
    std::atomic<bool> isOldKey{false};

private:
    std::optional<std::string> dataFile(const char* name) const;
    static std::vector<std::string> fallbackPasswords(const std::string& current, const std::string& genKey);

    std::mutex keyLock_;
};

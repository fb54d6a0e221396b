/*
 * Tests AppDataHelper's save key, its encrypted game-data entries in the platform key-value store,
 * its integer encoding and its encrypted data files. The first getGameKey call of an installation
 * hands out the older password once and stores a key built from the device identifier, so later
 * calls get that key. A load tries one key and falls back to the other, and a save writes under
 * whatever getGameKey answers at that moment. Each test runs on the BrinholdTest fixture's data
 * folder, and restart resets shared instances to act as a new launch on the same data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <thread>

#include "BaseFunction/AppDataHelper.h"
#include "platform/crypto/AesTextCipher.h"
#include "platform/crypto/Base64.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/services/DeviceIdentifier.h"
#include "support/BrinholdTest.h"

namespace {

// The older password that the first getGameKey call of a fresh installation answers; tests compare
// against it and encrypt fixtures under it.
const std::string oldPassword = "Rox.iVault.Qz~k3602#@m.*";
const std::string entry = R"({"count":3})";

class AppDataHelperTest : public BrinholdTest {
protected:
    platform::KeyValueStore& store() { return platform::KeyValueStore::standard(); }
    std::shared_ptr<AppDataHelper> helper() { return AppDataHelper::shareInstance(); }
    // Decrypts the raw stored text under a given password, so a test can tell which key an entry
    // was written with; nullopt means it does not open under that password.
    std::optional<std::string> storedUnder(const std::string& password, const std::string& key)
    {
        return platform::AesTextCipher::decrypt(password, store().stringForKey(key).value_or(""));
    }
    // A new start of the game on the same data folder.
    void restart() { platform::SharedInstances::resetAll(); }
};

// getGenKey alone leaves isOldKey false. The first getGameKey answers the older password, sets
// isOldKey and stores the generated key under the save-key entry, which the second call then reads
// back.
TEST_F(AppDataHelperTest, FirstCallAnswersTheOlderPasswordAndStoresTheDeviceKey)
{
    const std::string genKey = helper()->getGenKey();
    EXPECT_FALSE(helper()->isOldKey);
    EXPECT_EQ(helper()->getGameKey(), oldPassword);
    EXPECT_TRUE(helper()->isOldKey);
    EXPECT_EQ(store().stringForKey("30216!&*"), genKey);
    EXPECT_EQ(helper()->getGameKey(), genKey);
}

// An empty stored value counts as no key: the first call still hands out the older password and
// the next one the generated key.
TEST_F(AppDataHelperTest, EmptyStoredKeyActsAsAFreshInstallation)
{
    store().setString("30216!&*", "");
    EXPECT_EQ(helper()->getGameKey(), oldPassword);
    EXPECT_EQ(helper()->getGameKey(), helper()->getGenKey());
}

// A non-empty stored value is answered unchanged without comparing it to the device key, and
// isOldKey stays false.
TEST_F(AppDataHelperTest, StoredKeyIsUsedAsItIs)
{
    store().setString("30216!&*", "moved from another device");
    EXPECT_EQ(helper()->getGameKey(), "moved from another device");
    EXPECT_FALSE(helper()->isOldKey);
}

// The key depends on imei. With the real identifier it is exactly 32 characters long. With the
// one-character "X" it is shorter, is valid Base64 and decodes to text that contains X, so the key
// is capped at 32 characters rather than padded.
TEST_F(AppDataHelperTest, GenKeyComesFromTheDeviceIdentifierAndIsAtMost32Characters)
{
    const std::string key = helper()->getGenKey();
    EXPECT_EQ(key.size(), 32u);
    helper()->imei = "X";
    const std::string shortKey = helper()->getGenKey();
    EXPECT_LT(shortKey.size(), 32u);
    EXPECT_TRUE(platform::Base64::decode(shortKey).has_value());
    EXPECT_NE(platform::Base64::decode(shortKey)->find('X'), std::string::npos);
}

// The first save is itself the first getGameKey call, so it lands under the older password, and
// migration waits for a later save.
TEST_F(AppDataHelperTest, FreshInstallationMigratesItsFirstEntry)
{
    // First save of the installation: under the older password.
    helper()->saveGameData("GameData", entry);
    EXPECT_EQ(storedUnder(oldPassword, "GameData"), entry);

    // Next start: the stored key does not open it, the fallback does; nothing is re-saved yet.
    restart();
    EXPECT_EQ(helper()->getGameDataString("GameData"), entry);
    EXPECT_EQ(storedUnder(oldPassword, "GameData"), entry);

    // The following save writes it under the device-derived key.
    helper()->saveGameData("GameData", entry);
    EXPECT_EQ(storedUnder(helper()->getGenKey(), "GameData"), entry);
}

// The entry is seeded directly, so the load makes the first getGameKey call and gets the older
// password. Because the entry opened under that key, the helper re-saves it under the generated
// key at once, unlike the later launch in the previous test.
TEST_F(AppDataHelperTest, LoadThatNeedsTheOlderPasswordOnTheFirstCallResavesAtOnce)
{
    store().setString("GameData", *platform::AesTextCipher::encrypt(oldPassword, entry));
    EXPECT_EQ(helper()->getGameDataString("GameData"), entry);
    EXPECT_EQ(storedUnder(helper()->getGenKey(), "GameData"), entry);
}

// The first call hands out the older password and sets isOldKey. An entry under the generated key
// still opens because the load falls back to the other key.
TEST_F(AppDataHelperTest, OlderPasswordCurrentStillOpensEntriesUnderTheDeviceKey)
{
    // The save-key entry was lost while the entries stay under the device-derived key.
    store().setString("GameData", *platform::AesTextCipher::encrypt(helper()->getGenKey(), entry));
    EXPECT_EQ(helper()->getGameDataString("GameData"), entry);
    EXPECT_TRUE(helper()->isOldKey);
}

// Neither the first call nor a later one creates an entry for a key that was never saved.
TEST_F(AppDataHelperTest, MissingEntryAnswersNothingAndWritesNothing)
{
    EXPECT_EQ(helper()->getGameDataString("GameData"), std::nullopt);  // first call
    EXPECT_EQ(helper()->getGameDataString("GameData"), std::nullopt);
    EXPECT_FALSE(store().contains("GameData"));
}

// readGameDataString is static and only reads. It opens an entry under the older password, answers
// nullopt for garbage, leaves exactly the two keys in the store and creates no device identifier
// in dataDir.
TEST_F(AppDataHelperTest, ReadingWithoutWritingLeavesTheStoreAsItIs)
{
    store().setString("GameData", *platform::AesTextCipher::encrypt(oldPassword, entry));
    EXPECT_EQ(AppDataHelper::readGameDataString("GameData"), entry);
    store().setString("Other", "garbage");
    EXPECT_EQ(AppDataHelper::readGameDataString("Other"), std::nullopt);
    EXPECT_EQ(store().allKeys().size(), 2u);
    EXPECT_FALSE(platform::DeviceIdentifier::existing(dataDir).has_value());

    // With a device identifier and a stored key, entries under either open.
    store().setString("GameData", *platform::AesTextCipher::encrypt(helper()->getGenKey(), entry));
    EXPECT_EQ(AppDataHelper::readGameDataString("GameData"), entry);
    store().setString("30216!&*", "stored key");
    store().setString("GameData", *platform::AesTextCipher::encrypt("stored key", entry));
    EXPECT_EQ(AppDataHelper::readGameDataString("GameData"), entry);
}

// Eight threads race on the first getGameKey of one shared helper; exactly one answer is the older
// password, so the first-call choice is made once even under concurrency.
TEST_F(AppDataHelperTest, ConcurrentFirstCallsHandOutTheOlderPasswordOnce)
{
    std::vector<std::string> answers(8);
    std::vector<std::thread> threads;
    for (auto& answer : answers)
        threads.emplace_back([&answer, helper = helper()] { answer = helper->getGameKey(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), oldPassword), 1);
}

// Both passwords are read from Settings. The overrides replace the older password and the
// data-file password that getEncryptString uses.
TEST_F(AppDataHelperTest, PasswordsAreSettingsAndNeverLogged)
{
    platform::Settings::shared().setOverride("oldSavePassword", "older secret");
    platform::Settings::shared().setOverride("dataFilePassword", "data secret");
    EXPECT_EQ(helper()->getGameKey(), "older secret");
    auto encrypted = AppDataHelper::getEncryptString("[1]");
    EXPECT_EQ(platform::AesTextCipher::decrypt("data secret", *encrypted), "[1]");

    store().setString("GameData", "unreadable");
    EXPECT_EQ(helper()->getGameDataString("GameData"), std::nullopt);
    // After a failed load, no line in the fixture's captured log may contain the override text or
    // the generated key.
    for (const auto& line : logged) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find(helper()->getGenKey()), std::string::npos) << line;
    }
}

TEST_F(AppDataHelperTest, CounterShadowEncoding)
{
    // encIntegerData is the Base64 of the decimal text, and the round trip holds across the whole
    // int32 range, both ends included.
    for (int32_t value : {INT32_MIN, -1, 0, 7, 123456, INT32_MAX}) {
        const std::string text = AppDataHelper::encIntegerData(value);
        EXPECT_EQ(platform::Base64::decode(text), std::to_string(value));
        EXPECT_EQ(AppDataHelper::decIntegerData(text), value);
    }
    // decIntegerData answers 0 for text that is not Base64, for text that is not numeric and for
    // values outside int32. Otherwise it reads the leading number, skipping leading spaces and
    // stopping at the first non-digit: "12abc" gives 12, " -5" gives -5 and a lone minus gives 0.
    const struct {
        std::string text;
        int32_t value;
    } bad[] = {
        {"not base64!", 0},
        {"", 0},
        {platform::Base64::encode("abc"), 0},
        {platform::Base64::encode("12abc"), 12},
        {platform::Base64::encode(" -5"), -5},
        {platform::Base64::encode("2147483648"), 0},
        {platform::Base64::encode("-2147483649"), 0},
        {platform::Base64::encode("99999999999999999999999999"), 0},
        {platform::Base64::encode("-"), 0},
    };
    for (const auto& c : bad)
        EXPECT_EQ(AppDataHelper::decIntegerData(c.text), c.value) << c.text;
}

// Data files under the bundle root decrypt with the data password. TC opens even with line breaks
// in it, GC holds garbage and answers nullopt, and the monster getter answers nullopt because no
// file was written for it.
TEST_F(AppDataHelperTest, DataFilesDecryptUnderTheDataPassword)
{
    auto bundle = dataDir / "bundle";
    std::filesystem::create_directories(bundle);
    // Points the bundle root at the test folder so that the getters read the files written here.
    platform::Bundle::main().setRoot(bundle);
    const std::string plain = R"({"towers":[]})";
    auto encrypted = *AppDataHelper::getEncryptString(plain);
    // Line breaks as the openssl command line writes them are ignored.
    std::ofstream(bundle / "TC") << encrypted.substr(0, 20) << "\n" << encrypted.substr(20) << "\n";
    std::ofstream(bundle / "GC") << "garbage";

    EXPECT_EQ(helper()->getTowerString(), plain);
    EXPECT_EQ(helper()->getGameInfoString(), std::nullopt);
    EXPECT_EQ(helper()->getMonsterString(), std::nullopt);
    EXPECT_EQ(AppDataHelper::getDecryptString(encrypted), plain);
}

// emptySimpleString reads the plain bundle files and rebuilds them through their configuration
// classes, which drops the text fields. createCryptGameData then writes encrypted copies to the
// documents folder, and the MC output is not created here.
TEST_F(AppDataHelperTest, DeveloperWriterEncryptsThePlainFilesWithoutLocalizableTexts)
{
    auto bundle = dataDir / "bundle";
    std::filesystem::create_directories(bundle);
    platform::Bundle::main().setRoot(bundle);
    std::ofstream(bundle / "TowerList") << R"({"towers":[{"towerId":1,"towerStr":"Tower","floors":[{"skillStr":"x","n":2}]}]})";
    std::ofstream(bundle / "fb_2005_1.txt") << R"({"monsterStr":"m","monsterDescStr":"d","id":"5"})";
    // Quest is not JSON, so questString stays empty instead of failing the whole rebuild.
    std::ofstream(bundle / "Quest") << "not json";

    auto strings = helper()->emptySimpleString();
    // Rebuilt through the tower classes: the texts are gone, the numbers stay.
    const Json tower = Json::parse(strings->towerString)["towers"][0];
    EXPECT_EQ(tower["towerId"], 1);
    EXPECT_FALSE(tower.contains("towerStr"));
    EXPECT_FALSE(tower["floors"][0].contains("skillStr"));
    // A dungeon file is rebuilt through the dungeon configuration class.
    ASSERT_EQ(strings->dungeonDic.count("fb_2005_1.txt"), 1u);
    const Json dungeon = Json::parse(strings->dungeonDic["fb_2005_1.txt"]);
    EXPECT_EQ(dungeon["id"], "5");
    EXPECT_FALSE(dungeon.contains("monsterStr"));
    EXPECT_FALSE(dungeon.contains("monsterDescStr"));
    EXPECT_TRUE(strings->questString.empty());

    EXPECT_TRUE(AppDataHelper::createCryptGameData(*strings));
    auto out = platform::Paths::documentsDir();
    EXPECT_EQ(AppDataHelper::getDecryptString(*platform::Files::read(out / "TC")), strings->towerString);
    EXPECT_EQ(AppDataHelper::getDecryptString(*platform::Files::read(out / "fb_2005_1.txt")),
              strings->dungeonDic["fb_2005_1.txt"]);
    EXPECT_FALSE(std::filesystem::exists(out / "MC"));
}

} // namespace

/*
 * Checks that the data tool's encrypted files and saved entries round-trip with the openssl
 * command-line tool in both directions. The openssl helper builds an enc command whose key is the
 * hex SHA-256 of a password, with a zero IV. The contents cover empty text, an empty object,
 * multibyte UTF-8 and a 5001-byte text whose Base64 spans many lines.
 */
#include <gtest/gtest.h>

#include "BaseFunction/AppDataHelper.h"
#include "CommandLine.h"
#include "model/GameBaseTestModels.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "support/BrinholdTest.h"

namespace {

// The data files and saved entries are the standard openssl AES-256-CBC form: key = SHA-256 of the
// password, zero IV, PKCS7 padding, Base64 text.
class OpenSslInteropTest : public BrinholdTest {
protected:
    std::string openssl(const std::string& password, const std::string& options)
    {
        // -K passes the raw key as hex instead of letting openssl derive one from a password, and
        // openssl then needs an explicit -iv.
        return "openssl enc -aes-256-cbc -K " + platform::Crypto::sha256Hex(password) +
               " -iv 00000000000000000000000000000000 -base64 " + options;
    }
    std::filesystem::path file(const std::string& name) { return dataDir / name; }

    // The empty string encrypts to a padding-only block.
    const std::vector<std::string> contents{
        "", "{}", R"({"name":"Grüße ✓ 龍","list":[1,2,3]})", std::string(5000, 'x') + "\n",
    };
};

TEST_F(OpenSslInteropTest, DataFileFromTheToolOpensWithOpenssl)
{
    for (const auto& content : contents) {
        ASSERT_TRUE(platform::Files::writeAtomically(file("plain.json"), content));
        ASSERT_EQ(runCommand(dataTool("encrypt " + quoted(file("plain.json")) + " " + quoted(file("out/GC")))).status, 0);
        // -A reads the tool's Base64 as one unwrapped line; -d decrypts.
        auto result = runCommand(openssl(AppDataHelper::dataPassword(), "-A -d -in " + quoted(file("out/GC"))));
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, content);
    }
}

TEST_F(OpenSslInteropTest, DataFileFromOpensslOpensWithTheTool)
{
    for (const char* options : {"-A", ""}) {  // one line, or wrapped at 64 characters
        for (const auto& content : contents) {
            ASSERT_TRUE(platform::Files::writeAtomically(file("plain.json"), content));
            auto encrypt = openssl(AppDataHelper::dataPassword(), std::string(options) + " -in " +
                                                                      quoted(file("plain.json")) + " -out " + quoted(file("GC")));
            ASSERT_EQ(runCommand(encrypt).status, 0);
            // The tool must accept both the one-line and the wrapped Base64 that openssl wrote.
            ASSERT_EQ(runCommand(dataTool("decrypt " + quoted(file("GC")) + " " + quoted(file("back.json")))).status, 0);
            EXPECT_EQ(platform::Files::read(file("back.json")), content) << options;
        }
    }
}

TEST_F(OpenSslInteropTest, SavedEntryOpensWithOpensslUnderTheStoredSaveKey)
{
    auto& store = platform::KeyValueStore::standard();
    AppDataHelper::shareInstance()->getGameKey();  // the installation's first call stores the key
    auto sample = SaveSample::create();
    sample->fill(42, 5);
    sample->name = "Grüße";
    ASSERT_TRUE(sample->saveObject(false));

    // The stored entry text is copied to a file so openssl can read it.
    ASSERT_TRUE(platform::Files::writeAtomically(file("entry"), *store.stringForKey("SaveSample")));
    // The password is the save key read from the store, not dataPassword, so entries and data
    // files use different keys.
    auto result = runCommand(openssl(*store.stringForKey("30216!&*"), "-A -d -in " + quoted(file("entry"))));
    EXPECT_EQ(result.status, 0);
    // The decrypted text must match the object's JSON string byte for byte, including the UTF-8
    // name.
    EXPECT_EQ(result.output, *sample->getObjectJsonString());
}

} // namespace

/*
 * Tests AesTextCipher's password-based text encryption. It checks that text round trips, and that
 * a wrong password or broken text does not give the plain text back. It also checks that the
 * output matches the openssl command line byte for byte. That comparison pins the scheme:
 * AES-256-CBC keyed with the SHA-256 of the password, an all-zero IV, and Base64 on a single line.
 */
#include "platform/crypto/AesTextCipher.h"
#include "platform/crypto/Crypto.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using platform::AesTextCipher;

namespace {
// Writes the input to a temporary file named after the process id and runs openssl on it. It
// returns the output file's content, or nullopt when the command exits non-zero. Both files are
// removed either way.
std::optional<std::string> runOpenssl(const std::string& arguments, const std::string& input)
{
    auto folder = std::filesystem::temp_directory_path();
    auto in = folder / ("brinhold-openssl-in-" + std::to_string(::getpid()));
    auto out = folder / ("brinhold-openssl-out-" + std::to_string(::getpid()));
    std::ofstream(in, std::ios::binary) << input;
    std::string command = "openssl " + arguments + " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
    int status = std::system(command.c_str());
    std::ostringstream result;
    result << std::ifstream(out, std::ios::binary).rdbuf();
    std::filesystem::remove(in);
    std::filesystem::remove(out);
    if (status != 0)
        return std::nullopt;
    return result.str();
}

bool haveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }
}  // namespace

TEST(AesTextCipherTest, RoundTripsTextAndRefusesWrongPasswordOrBrokenText)
{
    std::string plain = R"({"name":"Brinhold","gold":12345,"utf8":"é🐉"})";
    auto cipher = AesTextCipher::encrypt("pässword", plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(AesTextCipher::decrypt("pässword", *cipher), plain);
    // A wrong password may fail or yield other bytes. The test only requires that it does not give
    // back the plain text.
    EXPECT_NE(AesTextCipher::decrypt("other", *cipher), plain);
    EXPECT_FALSE(AesTextCipher::decrypt("pässword", "not base64!"));
    EXPECT_FALSE(AesTextCipher::decrypt("pässword", "QUJD"));  // not a whole block
    // Even an empty text encrypts to a value that decrypts back to the empty string.
    EXPECT_EQ(AesTextCipher::decrypt("p", *AesTextCipher::encrypt("p", "")), "");
}

TEST(AesTextCipherTest, InteroperatesWithTheOpensslCommandLine)
{
    if (!haveOpenssl())
        GTEST_SKIP() << "openssl command line not installed";
    std::string password = "data password";
    std::string plain = "{\"a\":[1,2,3],\"text\":\"" + std::string(100, 'z') + "\"}";
    // -K takes the key as hex, and -A keeps the Base64 on one line as the cipher writes it.
    std::string arguments = "enc -aes-256-cbc -K " + platform::Crypto::sha256Hex(password) + " -iv 00000000000000000000000000000000 -base64 -A";

    auto ours = AesTextCipher::encrypt(password, plain);
    ASSERT_TRUE(ours);
    EXPECT_EQ(runOpenssl(arguments, plain), *ours);
    EXPECT_EQ(runOpenssl(arguments + " -d", *ours), plain);
    EXPECT_EQ(AesTextCipher::decrypt(password, *runOpenssl(arguments, plain)), plain);
}

/*
 * Pins down the request envelope: the game's JSON fields are dumped compactly, encrypted with
 * triple DES in CBC mode and Base64-encoded. Expected cipher texts are either fixed strings or
 * recomputed with the platform Crypto call under the test's key and IV. Decryption must give back
 * the exact text or no value at all. The tests also cover reuse of the caller's body buffer,
 * replacement of non-UTF-8 text, PKCS7 lengths, the ignored key argument and the key override in
 * Settings.
 */
#include <gtest/gtest.h>

#include "support/BrinholdTest.h"
#include "net/Encrypt3DESandBase64.h"
#include "net/RequestBodyEncoder.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/Settings.h"

namespace {

using EnvelopeTest = BrinholdTest;

TEST_F(EnvelopeTest, RequestBodyIsTheKnownCipherTextOfCompactJson) {
    // Worked out independently with `openssl enc -des-ede3-cbc` under the built-in key and IV.
    Json fields = RequestBodyEncoder::requestFields("DATE", Json());
    EXPECT_EQ(fields.dump(), R"({"method":"DATE","arg":{}})");
    EXPECT_EQ(RequestBodyEncoder::encode(fields), "Q3TjCuSSvVsgjZi4OpalPjNd6cKNCVo0vJ1ThOXfX84=");
    // The same key, IV and text give the same output, which is why fixed expected strings work.
    EXPECT_EQ(RequestBodyEncoder::encode(fields), RequestBodyEncoder::encode(fields));
    // With a second argument of 1 the result is empty.
    EXPECT_EQ(RequestBodyEncoder::encode(fields, 1), "");
}

TEST_F(EnvelopeTest, BodyBufferServesRequestsOfAnySizeInTurn) {
    Json small = RequestBodyEncoder::requestFields("DATE", Json());
    // A 2 MiB payload forces the body buffer far past the size of the small request.
    Json large = RequestBodyEncoder::requestFields("UPLOADBACKUPDATA", {{"data", std::string(2 * 1024 * 1024, 'b')}});
    std::string body;
    for (const Json* fields : {&small, &large, &small, &large}) {
        // The same buffer is reused each round; decrypting it back to the exact dump shows that no
        // bytes survive from a larger request before it.
        RequestBodyEncoder::encode(*fields, body);
        EXPECT_EQ(Encrypt3DESandBase64::decryptStringWithKey(body), fields->dump());
    }
    RequestBodyEncoder::encode(small, body);
    EXPECT_EQ(body, "Q3TjCuSSvVsgjZi4OpalPjNd6cKNCVo0vJ1ThOXfX84=");
    RequestBodyEncoder::encode(small, body, 1);
    EXPECT_EQ(body, "");
}

TEST_F(EnvelopeTest, TextThatIsNotUtf8IsSentReplaced) {
    std::string body;
    for (int round = 0; round < 2; ++round) {
        // The nick name holds two bytes that are not valid UTF-8, between A and b.
        RequestBodyEncoder::encode(RequestBodyEncoder::requestFields("SETNAME", {{"nick_name", "A\xff\xfe" "b"}}), body);
        // Each invalid byte becomes one three-byte replacement sequence, and both rounds give the
        // same text through the reused buffer.
        EXPECT_EQ(Encrypt3DESandBase64::decryptStringWithKey(body),
                  R"({"method":"SETNAME","arg":{"nick_name":"A)" "\xEF\xBF\xBD\xEF\xBF\xBD" R"(b"}})");
    }
    // The request after it is written whole, with nothing left of the replaced one.
    RequestBodyEncoder::encode(RequestBodyEncoder::requestFields("DATE", Json()), body);
    EXPECT_EQ(body, "Q3TjCuSSvVsgjZi4OpalPjNd6cKNCVo0vJ1ThOXfX84=");
}

TEST_F(EnvelopeTest, CipherLengthIsTheExactPkcs7Length) {
    struct Case {
        size_t plain;
        size_t cipher;
    } cases[] = {{0, 8}, {7, 8}, {8, 16}, {16, 24}, {17, 24}, {23, 24}, {24, 32}};
    for (auto c : cases) {
        std::string base64 = Encrypt3DESandBase64::encryptStringWithKey(std::string(c.plain, 'x'), "");
        auto bytes = platform::Base64::decode(base64);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), c.cipher) << c.plain;
        // Base64 takes four characters per started group of three bytes: 8 cipher bytes give
        // 4*((8+2)/3) = 12 characters, and 24 give 32.
        EXPECT_EQ(base64.size(), 4 * ((c.cipher + 2) / 3));
    }
}

TEST_F(EnvelopeTest, RoundTripCarriesUtf8AndIgnoresTheKeyArgument) {
    std::string text = R"({"nick_name":"Ærø 龙"})";
    std::string body = Encrypt3DESandBase64::encryptStringWithKey(text, "any key");
    // Two different key arguments give the same body, and any key argument decrypts it.
    EXPECT_EQ(body, Encrypt3DESandBase64::encryptStringWithKey(text, "another"));
    EXPECT_EQ(Encrypt3DESandBase64::decryptStringWithKey(body, "whatever"), text);
}

TEST_F(EnvelopeTest, LongTextsAreTheBase64OfTheirWholeCipherText) {
    std::string key = *platform::Base64::decode("jUknzXKtMROWwEkQy5ZdXUC3osdShTrg");
    std::string iv = *platform::Base64::decode("zCgKIRbgu+w=");
    // Lengths run just around 3072 and far beyond it; each must match one whole-text encryption.
    for (size_t length : {3070u, 3072u, 3075u, 9300u, 100000u}) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        std::string body = Encrypt3DESandBase64::encryptStringWithKey(text);
        // The reference is computed separately as a single triple DES CBC pass over the whole
        // text, then Base64.
        EXPECT_EQ(body, platform::Base64::encode(*platform::Crypto::tripleDesCbcEncrypt(key, iv, text))) << length;
        EXPECT_EQ(Encrypt3DESandBase64::decryptStringWithKey(body), text) << length;
    }
}

TEST_F(EnvelopeTest, UnreadableRepliesGiveNoText) {
    std::string key = *platform::Base64::decode("jUknzXKtMROWwEkQy5ZdXUC3osdShTrg");
    std::string iv = *platform::Base64::decode("zCgKIRbgu+w=");
    std::string notUtf8 = platform::Base64::encode(*platform::Crypto::tripleDesCbcEncrypt(key, iv, "\xff\xfe"));
    // Empty input, non-Base64 text, three bytes that make no block, a block of eight zero bytes,
    // and a valid cipher text whose plain text is not UTF-8 all decrypt to no value.
    for (const std::string& bad : {std::string(), std::string("%%%"), std::string("QUJD"),  // 3 bytes: no block
                                   platform::Base64::encode(std::string(8, '\0')), notUtf8}) {
        EXPECT_FALSE(Encrypt3DESandBase64::decryptStringWithKey(bad)) << bad;
    }
}

TEST_F(EnvelopeTest, KeyAndIvComeFromSettings) {
    std::string before = Encrypt3DESandBase64::encryptStringWithKey("abc");
    // A Base64 value of 24 bytes is taken as the key and changes the output.
    platform::Settings::shared().setOverride("server.cipherKey", platform::Base64::encode(std::string(24, 'k')));
    EXPECT_NE(Encrypt3DESandBase64::encryptStringWithKey("abc"), before);
    // A value that gives no usable key leaves the built-in key in use, so the output matches the
    // first encryption again.
    platform::Settings::shared().setOverride("server.cipherKey", "too short");
    EXPECT_EQ(Encrypt3DESandBase64::encryptStringWithKey("abc"), before);
}

}  // namespace

/*
 * Tests the Crypto digests and ciphers and the Base64 codec. The expected values are known vectors
 * or come from a single OpenSSL call over the whole input. unhex turns the hex vectors into bytes.
 * wholeTripleDes and wholeBase64 give the one-pass result, so that long inputs, which the code
 * under test handles in slices, can be compared exactly. The cipher tests also pin the padding
 * rule: output grows to a whole block. Wrong key or IV lengths, partial blocks and padding that
 * does not check out come back as an empty optional.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

using platform::Crypto;

namespace {
// Reads two hex digits at a time. A trailing odd digit is ignored.
std::string unhex(std::string_view hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Triple DES and Base64 in one OpenSSL call over the whole text, as a yardstick for texts long
// enough to be handled in slices.
std::string wholeTripleDes(const std::string& key, const std::string& iv, const std::string& plain)
{
    // Leaves room for one extra 8-byte block, the most that padding adds to a triple DES text.
    std::string cipher(plain.size() + 8, '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    int written = 0, last = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_des_ede3_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_EncryptUpdate(context, out, &written, reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()));
    EVP_EncryptFinal_ex(context, out + written, &last);
    EVP_CIPHER_CTX_free(context);
    cipher.resize(size_t(written + last));
    return cipher;
}

std::string wholeBase64(const std::string& bytes)
{
    // Four characters for each started group of three bytes, plus one for the terminator that
    // EVP_EncodeBlock writes. For 4 bytes that is 4*2+1 = 9. The string is then cut to the length
    // the call returns.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()))));
    return text;
}
}  // namespace

TEST(CryptoTest, DigestsMatchKnownValues)
{
    EXPECT_EQ(Crypto::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::sha256("abc").size(), 32u);
    EXPECT_EQ(Crypto::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(CryptoTest, AesCbcMatchesTheStandardTestVector)
{
    // NIST SP 800-38A F.2.5, first block (the PKCS7 block that follows is dropped here).
    auto key = unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    auto iv = unhex("000102030405060708090a0b0c0d0e0f");
    auto plain = unhex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = Crypto::aes256CbcEncrypt(key, iv, plain);
    ASSERT_TRUE(cipher);
    // With padding, a 16-byte input becomes 32 bytes: the data block followed by a whole block of
    // padding.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(Crypto::hex(cipher->substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Crypto::aes256CbcDecrypt(key, iv, *cipher), plain);
}

TEST(CryptoTest, CiphersRoundTripAndRefuseBadInput)
{
    std::string aesKey(32, 'k'), aesIv(16, 'i'), desKey(24, 'd'), desIv(8, 'v');
    // The inputs are empty, one byte, exactly one AES block, and bytes that include NUL and 0xff.
    for (std::string plain : {std::string(), std::string("x"), std::string(16, 'a'), std::string("\0bin\xff", 5)}) {
        EXPECT_EQ(Crypto::aes256CbcDecrypt(aesKey, aesIv, *Crypto::aes256CbcEncrypt(aesKey, aesIv, plain)), plain);
        auto des = Crypto::tripleDesCbcEncrypt(desKey, desIv, plain);
        ASSERT_TRUE(des);
        // Triple DES output is always a whole number of 8-byte blocks, even for the empty text.
        EXPECT_EQ(des->size() % 8, 0u);
        EXPECT_EQ(Crypto::tripleDesCbcDecrypt(desKey, desIv, *des), plain);
    }
    // A 31-byte AES key, an 8-byte AES IV and a 16-byte triple DES key are all refused.
    EXPECT_FALSE(Crypto::aes256CbcEncrypt(std::string(31, 'k'), aesIv, "x"));
    EXPECT_FALSE(Crypto::aes256CbcEncrypt(aesKey, std::string(8, 'i'), "x"));
    EXPECT_FALSE(Crypto::tripleDesCbcEncrypt(std::string(16, 'd'), desIv, "x"));
    EXPECT_FALSE(Crypto::aes256CbcDecrypt(aesKey, aesIv, "not a multiple of 16"));
    auto cipher = *Crypto::aes256CbcEncrypt(aesKey, aesIv, "hello");
    EXPECT_FALSE(Crypto::aes256CbcDecrypt(std::string(32, 'w'), aesIv, cipher));  // padding check fails
}

TEST(CryptoTest, LongTextsComeOutAsFromOneWholePass)
{
    std::string key(24, 'd'), iv(8, 'v');
    // The lengths sit just below, at and above 3072, plus longer texts. Together they cover texts
    // on and off a multiple of both the 8-byte block and the 3-byte Base64 group.
    for (size_t length : {3071u, 3072u, 3073u, 4096u, 10001u}) {
        std::string plain;
        for (size_t i = 0; i < length; ++i)
            plain += static_cast<char>(i * 7 % 251);
        auto cipher = Crypto::tripleDesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(*cipher, wholeTripleDes(key, iv, plain)) << length;
        EXPECT_EQ(Crypto::tripleDesCbcDecrypt(key, iv, *cipher), plain) << length;
        std::string text = platform::Base64::encode(plain);
        EXPECT_EQ(text, wholeBase64(plain)) << length;
        EXPECT_EQ(platform::Base64::decode(text), plain) << length;
    }
}

TEST(CryptoTest, TripleDesMatchesAKnownVector)
{
    // openssl enc -des-ede3-cbc -K 0123456789abcdeffedcba987654321089abcdef01234567 -iv 1234567890abcdef
    auto key = unhex("0123456789abcdeffedcba987654321089abcdef01234567");
    auto iv = unhex("1234567890abcdef");
    EXPECT_EQ(Crypto::hex(*Crypto::tripleDesCbcEncrypt(key, iv, "Brinhold")), "67740bf8ad9b4cb93e6a3370e891ab77");
}

TEST(Base64Test, EncodesWithPaddingAndNoLineBreaks)
{
    struct Case { std::string bytes, text; };
    // One, two and three input bytes give two, one and no '=' signs. The last case uses the '+'
    // and '/' characters.
    for (const auto& c : std::vector<Case>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
                                           {"foob", "Zm9vYg=="}, {std::string("\xfb\xff\xbf", 3), "+/+/"}}) {
        EXPECT_EQ(platform::Base64::encode(c.bytes), c.text);
        EXPECT_EQ(platform::Base64::decode(c.text), c.bytes);
    }
    std::string longInput(100, 'x');
    auto encoded = platform::Base64::encode(longInput);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(platform::Base64::decode(encoded), longInput);
}

TEST(Base64Test, DecodeRefusesInvalidText)
{
    // Each text breaks one rule: a length that is not a multiple of four, too much padding, a
    // newline, a space, URL-safe letters, or padding at the start or in the middle.
    for (std::string bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9", "Zm9-", "Zm9_", "=Zm9", "Zg==Zg==", "Z=g="})
        EXPECT_FALSE(platform::Base64::decode(bad)) << bad;
}

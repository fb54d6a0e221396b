/*
 * Computes digests and runs whole-buffer CBC encryption and decryption on top of CipherStream,
 * gathering the stream's slices into one string. Each cipher call opens a fresh stream, so no
 * cipher state is kept between calls.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>

#include "platform/crypto/CipherStream.h"

namespace platform {

namespace {
std::string digest(const EVP_MD* type, std::string_view data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest gives an empty string rather than a partial one.
    if (EVP_Digest(data.data(), data.size(), out, &length, type, nullptr) != 1)
        return {};
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::optional<std::string> cbc(std::optional<CipherStream> stream, std::string_view input)
{
    std::string output;
    // Sized once for the input and its padding block; filled as the cipher goes, never zeroed first.
    output.reserve(input.size() + 2 * EVP_MAX_BLOCK_LENGTH);
    // A stream that could not be opened (wrong key or IV length) and a failed pass both give
    // nothing. Output gathered before the failure is dropped with the local string.
    if (!stream || !stream->pass(input, [&](std::string_view slice) { output.append(slice); }))
        return std::nullopt;
    return output;
}
}  // namespace

std::string Crypto::sha256(std::string_view data) { return digest(EVP_sha256(), data); }

std::string Crypto::sha256Hex(std::string_view data) { return hex(sha256(data)); }

std::string Crypto::md5Hex(std::string_view data) { return hex(digest(EVP_md5(), data)); }

std::string Crypto::hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Each byte becomes two digits, high nibble first: 0x3a gives "3a", and 0x05 gives "05" rather
    // than "5".
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::optional<std::string> Crypto::aes256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    // The cipher helpers differ only in the stream they open; a decrypt call fails inside pass()
    // when the padding is bad.
    return cbc(CipherStream::aes256Cbc(true, key, iv), plain);
}

std::optional<std::string> Crypto::aes256CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher)
{
    return cbc(CipherStream::aes256Cbc(false, key, iv), cipher);
}

std::optional<std::string> Crypto::tripleDesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    return cbc(CipherStream::tripleDesCbc(true, key, iv), plain);
}

std::optional<std::string> Crypto::tripleDesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher)
{
    return cbc(CipherStream::tripleDesCbc(false, key, iv), cipher);
}

}  // namespace platform

#include "platform/crypto/Crypto.h"

#include <climits>
#include <memory>
#include <openssl/evp.h>

namespace platform {

namespace {
std::string digest(const EVP_MD* type, std::string_view data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out, &length, type, nullptr) != 1)
        return {};
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::optional<std::string> cbc(const EVP_CIPHER* type, bool encrypt, std::string_view key, std::string_view iv,
                               std::string_view input)
{
    if (key.size() != size_t(EVP_CIPHER_get_key_length(type)) || iv.size() != size_t(EVP_CIPHER_get_iv_length(type)) ||
        input.size() > size_t(INT_MAX) - 64)  // OpenSSL counts in int
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), type, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::string output(input.size() + size_t(EVP_CIPHER_get_block_size(type)), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return std::nullopt;
    output.resize(size_t(written + finalWritten));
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
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::optional<std::string> Crypto::aes256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    return cbc(EVP_aes_256_cbc(), true, key, iv, plain);
}

std::optional<std::string> Crypto::aes256CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher)
{
    return cbc(EVP_aes_256_cbc(), false, key, iv, cipher);
}

std::optional<std::string> Crypto::tripleDesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    return cbc(EVP_des_ede3_cbc(), true, key, iv, plain);
}

std::optional<std::string> Crypto::tripleDesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher)
{
    return cbc(EVP_des_ede3_cbc(), false, key, iv, cipher);
}

}  // namespace platform

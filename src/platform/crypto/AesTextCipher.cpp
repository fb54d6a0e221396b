/*
 * Encrypts text to Base64 and back with AES-256-CBC. The key is the SHA-256 of the password and
 * the IV is sixteen zero bytes.
 */
#include "platform/crypto/AesTextCipher.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"

namespace platform {

namespace {
const std::string zeroIv(16, '\0');
}

std::optional<std::string> AesTextCipher::encrypt(std::string_view password, std::string_view plain)
{
    auto cipher = Crypto::aes256CbcEncrypt(Crypto::sha256(password), zeroIv, plain);
    if (!cipher)
        return std::nullopt;
    return Base64::encode(*cipher);
}

std::optional<std::string> AesTextCipher::decrypt(std::string_view password, std::string_view base64)
{
    // Text that is not valid Base64 fails before any decryption is attempted. A wrong password
    // then shows up as a failed padding check or as wrong bytes.
    auto cipher = Base64::decode(base64);
    if (!cipher)
        return std::nullopt;
    return Crypto::aes256CbcDecrypt(Crypto::sha256(password), zeroIv, *cipher);
}

}  // namespace platform

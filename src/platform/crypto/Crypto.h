#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// OpenSSL digests and block ciphers. Byte strings are carried in std::string. Cipher calls answer
// nothing on a wrong key or IV length, a bad padding or any OpenSSL failure.
class Crypto {
public:
    static std::string sha256(std::string_view data);     // 32 raw bytes
    static std::string sha256Hex(std::string_view data);  // 64 lower-case hex digits
    static std::string md5Hex(std::string_view data);     // 32 lower-case hex digits
    static std::string hex(std::string_view bytes);

    // AES-256-CBC with PKCS7 padding: 32-byte key, 16-byte IV.
    static std::optional<std::string> aes256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
    static std::optional<std::string> aes256CbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
    // Triple DES (EDE3) CBC with PKCS7 padding: 24-byte key, 8-byte IV.
    static std::optional<std::string> tripleDesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
    static std::optional<std::string> tripleDesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
};

}  // namespace platform

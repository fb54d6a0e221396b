#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text encryption shared with the standard openssl command line: AES-256-CBC, key = SHA-256 of
// the UTF-8 password, zero IV, PKCS7 padding, Base64 text. The same as
// `openssl enc -aes-256-cbc -K <sha256 hex of password> -iv 0 -base64 -A`.
class AesTextCipher {
public:
    static std::optional<std::string> encrypt(std::string_view password, std::string_view plain);
    static std::optional<std::string> decrypt(std::string_view password, std::string_view base64);
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The cipher of the game server's envelope, shared by both ends: triple-DES (EDE3) in CBC mode
// with PKCS7 padding under one fixed key and IV, the cipher text carried as Base64.
class EnvelopeCipher {
public:
    EnvelopeCipher(std::string key, std::string iv);
    // Key and IV from the settings "server.cipherKey" and "server.cipherIv" (Base64 of 24 and 8
    // bytes); a setting that does not decode to the right length falls back to the built-in value.
    static EnvelopeCipher fromSettings();

    // Base64 of the cipher text; empty only when the cipher itself fails.
    std::string encrypt(std::string_view plain) const;
    // The same into `text`, whose buffer serves again: false (and `text` empty) when the cipher fails.
    bool encrypt(std::string_view plain, std::string& text) const;
    // Nothing when the text is not Base64, does not decrypt, or does not decrypt to UTF-8.
    std::optional<std::string> decrypt(std::string_view base64) const;
    // The same into `plain`, whose buffer serves again: false (and `plain` unspecified) where the
    // other answers nothing.
    bool decrypt(std::string_view base64, std::string& plain) const;

    static bool isValidUtf8(std::string_view bytes);

private:
    std::string key_;
    std::string iv_;
};

}  // namespace platform

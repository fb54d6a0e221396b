#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text operations of the game-server envelope. The key argument is part of the operations'
// shape but has no effect: the cipher's fixed key and IV (settings) always serve, on both ends.
class Encrypt3DESandBase64 {
public:
    // Base64 of the triple-DES/CBC/PKCS7 encryption of the text's UTF-8 bytes.
    static std::string encryptStringWithKey(std::string_view text, std::string_view key = {});
    // The same into `base64`, whose buffer serves again; false (and `base64` empty) when the cipher fails.
    static bool encryptStringWithKey(std::string_view text, std::string_view key, std::string& base64);
    // The text back; nothing when it is not Base64, does not decrypt, or is not UTF-8.
    static std::optional<std::string> decryptStringWithKey(std::string_view text, std::string_view key = {});
};

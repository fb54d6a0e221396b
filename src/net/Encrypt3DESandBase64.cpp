#include "net/Encrypt3DESandBase64.h"

#include "platform/net/EnvelopeCipher.h"

std::string Encrypt3DESandBase64::encryptStringWithKey(std::string_view text, std::string_view) {
    return platform::EnvelopeCipher::fromSettings().encrypt(text);
}

std::optional<std::string> Encrypt3DESandBase64::decryptStringWithKey(std::string_view text, std::string_view) {
    return platform::EnvelopeCipher::fromSettings().decrypt(text);
}

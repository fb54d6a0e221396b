/*
 * Each operation builds the envelope cipher from settings and forwards the text to it; the key
 * argument is ignored.
 */
#include "net/Encrypt3DESandBase64.h"

#include "platform/net/EnvelopeCipher.h"

std::string Encrypt3DESandBase64::encryptStringWithKey(std::string_view text, std::string_view) {
    return platform::EnvelopeCipher::fromSettings().encrypt(text);
}

bool Encrypt3DESandBase64::encryptStringWithKey(std::string_view text, std::string_view, std::string& base64) {
    return platform::EnvelopeCipher::fromSettings().encrypt(text, base64);
}

std::optional<std::string> Encrypt3DESandBase64::decryptStringWithKey(std::string_view text, std::string_view) {
    return platform::EnvelopeCipher::fromSettings().decrypt(text);
}

/*
 * Combines a triple-DES CBC CipherStream with Base64 into encrypt and decrypt calls, each with a
 * form that reuses the caller's buffer. fromSettings builds the key and IV from settings, with
 * built-in fallbacks. Decrypting streams Base64 slices through the cipher as they decode, finishes
 * the stream, then checks the whole text with isValidUtf8.
 */
#include "platform/net/EnvelopeCipher.h"

#include <cstdint>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CipherStream.h"
#include "platform/foundation/Settings.h"

namespace platform {

namespace {

constexpr size_t kKeyBytes = 24;
constexpr size_t kIvBytes = 8;
constexpr size_t kBlockBytes = 8;
constexpr const char* kDefaultKey = "jUknzXKtMROWwEkQy5ZdXUC3osdShTrg";
constexpr const char* kDefaultIv = "zCgKIRbgu+w=";

// A missing setting yields the fallback itself through text(). A setting of 32 Base64 characters
// decodes to 24 bytes and is kept for the key; one that decodes to another length is replaced by
// the fallback.
std::string decodedSetting(const char* key, const char* fallback, size_t bytes) {
    auto decoded = Base64::decode(Settings::shared().text(key, fallback));
    if (decoded && decoded->size() == bytes) return *decoded;
    return *Base64::decode(fallback);
}

}  // namespace

EnvelopeCipher::EnvelopeCipher(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {}

EnvelopeCipher EnvelopeCipher::fromSettings() {
    return EnvelopeCipher(decodedSetting("server.cipherKey", kDefaultKey, kKeyBytes),
                          decodedSetting("server.cipherIv", kDefaultIv, kIvBytes));
}

std::string EnvelopeCipher::encrypt(std::string_view plain) const {
    std::string text;
    encrypt(plain, text);
    return text;
}

// The text goes through the cipher and Base64 a slice at a time, into an answer sized once: a large
// envelope costs little beyond its cipher, and no buffer is zero-filled only to be overwritten.
bool EnvelopeCipher::encrypt(std::string_view plain, std::string& text) const {
    text.clear();
    auto stream = CipherStream::tripleDesCbc(true, key_, iv_);
    if (!stream) return false;
    // PKCS7 padding adds 1 to 8 bytes, so the cipher text is at most kBlockBytes longer than the
    // plain text: 13 bytes become 16, and 16 become 24.
    text.reserve(Base64::encodedLength(plain.size() + kBlockBytes));
    // Every slice before the last is whole groups of 3 bytes, so each is encoded as it leaves.
    if (stream->pass(plain, [&](std::string_view cipher) { Base64::append(text, cipher); })) return true;
    // Cleared so that a failed pass leaves no partial Base64 behind.
    text.clear();
    return false;
}

std::optional<std::string> EnvelopeCipher::decrypt(std::string_view base64) const {
    std::string plain;
    if (!decrypt(base64, plain)) return std::nullopt;
    return plain;
}

bool EnvelopeCipher::decrypt(std::string_view base64, std::string& plain) const {
    auto stream = CipherStream::tripleDesCbc(false, key_, iv_);
    if (!stream) return false;
    // Cleared only after the stream exists, so a failed cipher setup leaves `plain` as it was.
    plain.clear();
    plain.reserve(base64.size() / 4 * 3);
    auto keep = [&](std::string_view opened) { plain.append(opened); };
    auto open = [&](std::string_view cipher) { return stream->update(cipher, keep); };
    // The && order makes finish run only after every slice has decoded, and UTF-8 is checked last,
    // on the complete text.
    return Base64::decodeSlices(base64, open) && stream->finish(keep) && isValidUtf8(plain);
}

bool EnvelopeCipher::isValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        size_t extra;
        uint32_t point;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            point = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            point = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            point = byte & 0x07;
        } else {
            return false;
        }
        // Every continuation byte must lie before the end, so a text ending in a lone 0xC3 fails
        // here.
        if (i + extra >= bytes.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9 and passes. The overlong C0 80 gives 0, below
        // 0x80, and fails. ED A0 80 gives the surrogate 0xD800 and fails.
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace platform

/*
 * Makes and keeps the installation identifier: identifier asks existing for the file in the data
 * folder, and only when that gives nothing valid makes a version 4 UUID from OpenSSL's random
 * bytes and writes it atomically. A mutex serialises identifier, so two first calls cannot make
 * two different identifiers.
 */
#include "platform/services/DeviceIdentifier.h"

#include <openssl/rand.h>

#include <cctype>
#include <cstdio>
#include <mutex>

#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

namespace platform {

namespace {
constexpr const char* fileName = "device-id";

std::optional<std::string> randomUuid()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return std::nullopt;
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // RFC 4122 variant
    char text[37];
    // The 16 bytes become 32 upper-case hex digits in groups of 8-4-4-4-12, which is 36 characters
    // plus the terminator, exactly filling text.
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
                  bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return std::string(text);
}

}  // namespace

bool DeviceIdentifier::isValid(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Dashes at 8, 13, 18 and 23 match that layout; lower-case hex digits pass as well.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

std::optional<std::string> DeviceIdentifier::existing(const std::filesystem::path& dataDir)
{
    auto text = Files::read(dataDir / fileName);
    // A kept file with a trailing newline is 37 characters long, fails isValid and gets replaced.
    if (!text || !isValid(*text))
        return std::nullopt;
    return text;
}

std::string DeviceIdentifier::identifier()
{
    static std::mutex lock;
    std::lock_guard guard(lock);
    const auto dataDir = Paths::dataDir();
    if (auto known = existing(dataDir))
        return *known;
    if (std::filesystem::exists(dataDir / fileName))
        Log::warn("device identifier file is unreadable; a new identifier is made");
    auto made = randomUuid();
    if (!made) {
        Log::error("no random source for the device identifier");
        // With no random bytes an empty string is returned and nothing is written, so a later call
        // tries again.
        return {};
    }
    // A failed write still returns the new identifier, but since no file holds it the next call
    // makes a different one.
    if (!Files::writeAtomically(dataDir / fileName, *made))
        Log::error("cannot keep the device identifier in the data folder");
    return *made;
}

}  // namespace platform

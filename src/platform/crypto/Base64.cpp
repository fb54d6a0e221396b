#include "platform/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <openssl/evp.h>

namespace platform {

namespace {
constexpr size_t kGroupsPerSlice = 1024;
constexpr size_t kBytesPerSlice = 3 * kGroupsPerSlice;
constexpr size_t kCharsPerSlice = 4 * kGroupsPerSlice;

// A table: the check runs over every character of texts of hundreds of kilobytes.
constexpr std::array<bool, 256> kAlphabet = [] {
    std::array<bool, 256> alphabet{};
    for (unsigned char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
        alphabet[c] = true;
    return alphabet;
}();

bool inAlphabet(char c)
{
    return kAlphabet[static_cast<unsigned char>(c)];
}

// How many "=" end a text of whole groups, or nothing when it is not such a text.
std::optional<size_t> paddingOf(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    if (!std::all_of(text.begin(), text.end() - padding, inAlphabet))
        return std::nullopt;
    return padding;
}
}  // namespace

std::string Base64::encode(std::string_view bytes)
{
    std::string text;
    text.reserve(encodedLength(bytes.size()));
    append(text, bytes);
    return text;
}

void Base64::append(std::string& text, std::string_view bytes)
{
    char slice[kCharsPerSlice + 1];  // EVP_EncodeBlock ends with a NUL
    while (!bytes.empty()) {
        size_t count = std::min(bytes.size(), kBytesPerSlice);
        int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(slice),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(count));
        text.append(slice, size_t(length));
        bytes.remove_prefix(count);
    }
}

std::optional<std::string> Base64::decode(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    if (!decodeSlices(text, [&](std::string_view slice) {
            bytes.append(slice);
            return true;
        }))
        return std::nullopt;
    return bytes;
}

bool Base64::decodeSlices(std::string_view text, const std::function<bool(std::string_view bytes)>& sink)
{
    auto padding = paddingOf(text);
    if (!padding)
        return false;
    unsigned char slice[kBytesPerSlice];
    while (!text.empty()) {
        size_t count = std::min(text.size(), kCharsPerSlice);
        int length = EVP_DecodeBlock(slice, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(count));
        if (length < 0)
            return false;
        text.remove_prefix(count);
        // EVP_DecodeBlock counts the padding as zero bytes; they are not part of the data.
        size_t kept = size_t(length) - (text.empty() ? *padding : 0);
        if (!sink(std::string_view(reinterpret_cast<const char*>(slice), kept)))
            return false;
    }
    return true;
}

}  // namespace platform

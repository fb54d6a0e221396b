#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard alphabet, "=" padding, no line breaks. decode() refuses anything else: characters
// outside the alphabet, white space, missing or misplaced padding.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    static std::optional<std::string> decode(std::string_view text);

    static size_t encodedLength(size_t bytes) { return 4 * ((bytes + 2) / 3); }
    // Appends the Base64 of `bytes`. A text built in pieces needs every piece but the last to be
    // whole groups of 3 bytes.
    static void append(std::string& text, std::string_view bytes);
    // Checks the whole text, then hands its bytes to `sink` a slice at a time, so a large text is
    // never decoded whole. False when the text is refused or the sink answers false.
    static bool decodeSlices(std::string_view text, const std::function<bool(std::string_view bytes)>& sink);
};

}  // namespace platform

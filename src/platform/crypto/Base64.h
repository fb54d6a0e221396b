#pragma once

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
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text of the web in the character set it names, turned into UTF-8 (through iconv).
class Charset {
public:
    // The character set a page names: the Content-Type header's parameter, else a <meta> tag in the
    // page's first kilobytes; "" when it names none. Lower case.
    static std::string declared(std::string_view contentType, std::string_view html);
    // The bytes in UTF-8. "" and UTF-8 keep the bytes as they are; a character set iconv does not
    // know gives nothing. Bytes that are not valid in the set become U+FFFD.
    static std::optional<std::string> toUtf8(std::string_view bytes, const std::string& charset);
};

}  // namespace platform

/*
 * Finds the character set a web page declares and converts its bytes to UTF-8 through iconv.
 * declared() tries the Content-Type header first, then the <meta> tags in the page's first 4096
 * bytes. Both texts are lower-cased, so the patterns need only lower case. toUtf8() then converts
 * using that name.
 */
#include "platform/foundation/Charset.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <regex>

namespace platform {

namespace {
constexpr size_t kMetaScanBytes = 4096;

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The value after "charset=" in a text, without quotes; "" when there is none.
std::string charsetParameter(const std::string& text)
{
    // Quotes and spaces before the value are skipped, and the value ends at the first character
    // other than a letter, digit or one of ". _ : -". Once lower-cased, "charset=\"UTF-8\";" gives
    // "utf-8".
    static const std::regex parameter(R"(charset\s*=\s*["']?\s*([a-z0-9._:\-]+))");
    std::smatch found;
    return std::regex_search(text, found, parameter) ? found[1].str() : "";
}
}  // namespace

std::string Charset::declared(std::string_view contentType, std::string_view html)
{
    if (auto fromHeader = charsetParameter(lower(contentType)); !fromHeader.empty()) return fromHeader;
    // <meta charset="..."> and <meta http-equiv="Content-Type" content="text/html; charset=...">.
    std::string head = lower(html.substr(0, kMetaScanBytes));
    static const std::regex meta(R"(<meta\b[^>]*>)");
    // The first tag that names a character set wins; tags past the scanned bytes are never seen.
    for (auto it = std::sregex_iterator(head.begin(), head.end(), meta); it != std::sregex_iterator(); ++it) {
        if (auto named = charsetParameter(it->str()); !named.empty()) return named;
    }
    return "";
}

std::optional<std::string> Charset::toUtf8(std::string_view bytes, const std::string& charset)
{
    std::string name = lower(charset);
    // Empty and UTF-8 names return a copy without opening a converter, so invalid UTF-8 passes
    // through unchanged.
    if (name.empty() || name == "utf-8" || name == "utf8") return std::string(bytes);
    iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string result;
    result.reserve(bytes.size() * 2);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        // iconv advances in, inLeft, out and outLeft itself. Whatever it wrote before stopping is
        // appended before the error is looked at.
        size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<size_t>(out - buffer));
        if (done != static_cast<size_t>(-1)) continue;
        // E2BIG only means the 4096-byte buffer filled; the next pass of the loop starts with an
        // empty buffer.
        if (errno == E2BIG) continue;
        // An invalid or cut-off sequence: one replacement character, then on after the byte.
        result += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
    }
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);  // the closing shift of stateful sets
    result.append(buffer, static_cast<size_t>(out - buffer));
    iconv_close(converter);
    return result;
}

}  // namespace platform

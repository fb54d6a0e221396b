/*
 * Gathers static helpers for version checks, UUIDs, MD5, date texts, string escaping and trimming,
 * file paths and the key/value store. Every date text goes through localText, which formats
 * milliseconds with DatePattern in the local zone, and most of them use the wall clock of the main
 * run loop for "now". Escaping and key replacement share replaceAll. File helpers build paths
 * under the platform's documents and data folders.
 */
#include "BaseFunction/PubFunction.h"

#include "BaseFunction/DatePattern.h"
#include "BaseFunction/Extends.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

namespace {

int64_t nowMs()
{
    return platform::RunLoop::main().clock()->wallMs();
}

std::string localText(int64_t date, const std::string& pattern)
{
    return DatePattern::format(date, pattern, DatePattern::Zone::local);
}

// Pieces that are not numbers read through the decimal-prefix rule, so "1.x" gives [1, 0].
std::vector<int64_t> versionParts(const std::string& version)
{
    std::vector<int64_t> parts;
    std::stringstream stream(version);
    for (std::string part; std::getline(stream, part, '.');)
        parts.push_back(Extends::longLongValue(Json(part)));
    // getline yields no piece after a trailing dot, so one is added: "1.2." gives [1, 2, 0].
    if (!version.empty() && version.back() == '.')
        parts.push_back(0);
    return parts;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void replaceAll(std::string& text, const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    // The next search starts after the inserted value, so a value that contains the key is not
    // rescanned. Replacing "'" with "''" in "a'b" gives "a''b" and ends there.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

} // namespace

bool PubFunction::checkUpdate(const std::string& current, const std::string& versionCode)
{
    if (versionCode.empty())
        return false;
    const auto have = versionParts(current);
    const auto candidate = versionParts(versionCode);
    // Only the candidate's parts are compared. With current "1.2.3" and candidate "1.10", 10 > 2
    // gives true. With candidate "1.2" the loop ends without a difference and gives false.
    for (size_t i = 0; i < candidate.size(); ++i) {
        const int64_t mine = i < have.size() ? have[i] : 0;
        if (candidate[i] != mine)
            return candidate[i] > mine;
    }
    return false;
}

std::string PubFunction::gen_uuid()
{
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (auto& byte : bytes)
        byte = static_cast<uint8_t>(device());
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // the standard variant
    std::string text;
    // The buffer holds two hex digits and the terminator.
    char hex[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
    }
    return text;
}

std::string PubFunction::md5String(const std::string& text)
{
    return platform::Crypto::md5Hex(text);
}

std::string PubFunction::formatDateTime2NSString() { return localText(nowMs(), "yyyyMMddHHmmss"); }
std::string PubFunction::formatDate2NSString() { return formatDate2NSString(0); }
// The days are widened before multiplying. Thirty days is 2,592,000,000 ms, which exceeds the
// 32-bit range.
std::string PubFunction::formatDate2NSString(int32_t days) { return localText(nowMs() + int64_t{days} * 86400000, "yyyy-MM-dd"); }
std::string PubFunction::formatDate2NSString_YYYYMM() { return localText(nowMs(), "yyyyMM"); }
std::string PubFunction::formatDate2NSString_YYYY_MM() { return localText(nowMs(), "yyyy-MM"); }
std::string PubFunction::formatDateTime2NSStringWithDate(int64_t date, const std::string& pattern) { return localText(date, pattern); }
std::string PubFunction::decodeNSDateYear(int64_t date) { return localText(date, "yyyy"); }

void PubFunction::decodeNSDate(int64_t date, std::string& year, std::string& month, std::string& day)
{
    year = localText(date, "yyyy");
    month = localText(date, "MM");
    day = localText(date, "dd");
}

std::string PubFunction::nowTime() { return localText(nowMs(), "yyyy-MM-dd HH:mm:ss"); }
std::string PubFunction::FormatDateString(int64_t date) { return localText(date, "yyyy-MM-dd HH:mm"); }
std::string PubFunction::StringToDate(int64_t milliseconds, const std::string& pattern) { return localText(milliseconds, pattern); }
std::string PubFunction::DateToString(int64_t date, const std::string& pattern) { return localText(date, pattern); }

std::optional<int64_t> PubFunction::DateFromString(const std::string& text, const std::string& pattern)
{
    return DatePattern::parse(text, pattern, DatePattern::Zone::local);
}

bool PubFunction::stringIsNullOrEmpty(const std::optional<std::string>& text)
{
    // Text made only of white space also counts as empty.
    return trimNSString(text).empty();
}

std::string PubFunction::trimNSString(const std::optional<std::string>& text)
{
    if (!text)
        return {};
    size_t begin = 0;
    size_t end = text->size();
    while (begin < end && isWhiteSpace((*text)[begin]))
        ++begin;
    while (end > begin && isWhiteSpace((*text)[end - 1]))
        --end;
    return text->substr(begin, end - begin);
}

bool PubFunction::isValidEmail(const std::string& text)
{
    static const std::regex pattern("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
    return std::regex_match(text, pattern);
}

std::string PubFunction::formatNSString4Sqlite(const std::string& text)
{
    std::string out = text;
    replaceAll(out, "'", "''");
    return out;
}

std::string PubFunction::formatNSString4MySql(const std::string& text)
{
    std::string out = text;
    // Backslashes are doubled first. Otherwise the backslash added before each quote would be
    // doubled too, turning "a'b" into "a\\'b".
    replaceAll(out, "\\", "\\\\");
    replaceAll(out, "'", "\\'");
    return out;
}

std::string PubFunction::formatNSString4Html(const std::string& text)
{
    std::string out = text;
    replaceAll(out, "\"", "'");
    replaceAll(out, "\xEE\x80\x84", ""); // U+E004, a private-use character
    return out;
}

std::string PubFunction::convertIndex2Answer(int32_t index)
{
    return std::to_string(int64_t{index} + 65);
}

std::string PubFunction::getTrimText(const std::string& text)
{
    std::string out = text;
    // Removes at most one plain space from each end, so "  a " becomes " a".
    if (!out.empty() && out.front() == ' ')
        out.erase(0, 1);
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

void PubFunction::replaceByKey(std::string& text, const std::string& key, const std::string& value)
{
    replaceAll(text, key, value);
}

bool PubFunction::isFileExisted(const std::string& path)
{
    std::error_code error;
    // The error_code overload turns a filesystem error into false instead of an exception.
    return std::filesystem::exists(path, error);
}

std::string PubFunction::getFullFileName(const std::string& name)
{
    return (platform::Paths::documentsDir() / name).string();
}

std::string PubFunction::getdownDir(const std::string& url, const std::string& saveFormat)
{
    const auto folder = platform::Paths::dataDir() / "Caches" / "DownFiles";
    std::error_code error;
    // Creation errors are ignored, and an existing folder is left as is.
    std::filesystem::create_directories(folder, error);
    // The same URL always maps to the same file name: the MD5 of the URL plus the given extension.
    return (folder / (md5String(url) + "." + saveFormat)).string();
}

std::string PubFunction::getCurrentWifiName()
{
    // The desktop has no network name to offer; the fallback text is what callers expect then.
    return "Not Found";
}

std::optional<std::string> PubFunction::getUserDefault(const std::string& key)
{
    return platform::KeyValueStore::standard().stringForKey(key);
}

void PubFunction::setUserDefault(const std::string& key, const std::string& value)
{
    platform::KeyValueStore::standard().setString(key, value);
}

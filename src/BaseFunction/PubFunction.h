#pragma once

#include <cstdint>
#include <optional>
#include <string>

// General conveniences: version comparison, identifiers, digests, date and string texts, files and
// key/value access. Dates are milliseconds since 1970; date texts use the device's time zone.
// Text measuring, font fitting and images live with the UI framework.
class PubFunction {
public:
    // YES when the candidate version is newer: both are split at "." and compared part by part as
    // integers (a part the current version lacks counts as 0); NO for an empty candidate.
    static bool checkUpdate(const std::string& current, const std::string& versionCode);
    // A new random UUID as 36 upper-case characters.
    static std::string gen_uuid();
    // The MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string md5String(const std::string& text);

    // Date texts.
    static std::string formatDateTime2NSString();             // now, "yyyyMMddHHmmss"
    static std::string formatDate2NSString();                 // today, "yyyy-MM-dd"
    static std::string formatDate2NSString(int32_t days);     // today plus days of 86400 s
    static std::string formatDate2NSString_YYYYMM();          // now, "yyyyMM"
    static std::string formatDate2NSString_YYYY_MM();         // now, "yyyy-MM"
    static std::string formatDateTime2NSStringWithDate(int64_t date, const std::string& pattern);
    static std::string decodeNSDateYear(int64_t date);
    static void decodeNSDate(int64_t date, std::string& year, std::string& month, std::string& day);
    static std::string nowTime();                             // "yyyy-MM-dd HH:mm:ss"
    static std::string FormatDateString(int64_t date);        // "yyyy-MM-dd HH:mm"
    static std::string StringToDate(int64_t milliseconds, const std::string& pattern);
    static std::string DateToString(int64_t date, const std::string& pattern);
    static std::optional<int64_t> DateFromString(const std::string& text, const std::string& pattern);

    // String texts.
    static bool stringIsNullOrEmpty(const std::optional<std::string>& text);
    static std::string trimNSString(const std::optional<std::string>& text);
    static bool isValidEmail(const std::string& text);
    static std::string formatNSString4Sqlite(const std::string& text);
    static std::string formatNSString4MySql(const std::string& text);
    static std::string formatNSString4Html(const std::string& text);
    static std::string convertIndex2Answer(int32_t index);
    static std::string getTrimText(const std::string& text);
    static void replaceByKey(std::string& text, const std::string& key, const std::string& value);

    // Files.
    static bool isFileExisted(const std::string& path);
    static std::string getFullFileName(const std::string& name);
    static std::string getdownDir(const std::string& url, const std::string& saveFormat);
    static std::string getCurrentWifiName();

    // The key/value store.
    static std::optional<std::string> getUserDefault(const std::string& key);
    static void setUserDefault(const std::string& key, const std::string& value);
};

/*
 * Tests the PubFunction helpers for versions, ids, hashes, date texts, string cleanup, email
 * checks, files and the key-value store, plus DatePattern parsing. The fixture sets TZ to UTC and
 * puts the test clock at a fixed millisecond, so every date text is predictable. Each case table
 * pairs inputs with the expected answer and names the input when a check fails.
 */
#include "BaseFunction/DatePattern.h"
#include "BaseFunction/PubFunction.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <set>

namespace {

// Date texts use the device's time zone; these tests pin it to UTC.
class PubFunctionTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // tzset must follow setenv so the C library picks up the new zone before any date is
        // formatted.
        setenv("TZ", "UTC", 1);
        tzset();
        // This is the last second of a year, so adding one day changes year, month and day at
        // once.
        clock->setWallMs(1609459199123); // 2020-12-31 23:59:59.123 UTC
    }
};

struct VersionCase {
    const char* current;
    const char* candidate;
    bool newer;
};

TEST_F(PubFunctionTest, CheckUpdateComparesVersionPartsAsIntegers)
{
    // Parts are compared one by one as numbers. An empty current version is older than any real
    // one, and an empty candidate is never newer.
    const VersionCase cases[] = {
        {"1.2.3", "1.10", true},  // 10 > 2 as integers, not as text
        {"1.2.3", "1.2.3", false},
        {"2.0", "1.9", false},
        {"1.2", "1.2.1", true},   // a part the current version lacks counts as 0
        {"1.2", "1.2.0", false},
        {"1.2.3", "", false},
        {"", "0.1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PubFunction::checkUpdate(c.current, c.candidate), c.newer) << c.current << " -> " << c.candidate;
}

TEST_F(PubFunctionTest, UuidsAreFreshUpperCaseTexts)
{
    // Version 4 layout: a 4 starts the third group and 8, 9, A or B starts the fourth, all upper
    // case.
    const std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const auto uuid = PubFunction::gen_uuid();
        EXPECT_TRUE(std::regex_match(uuid, shape)) << uuid;
        seen.insert(uuid);
    }
    // Twenty calls give twenty different ids.
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(PubFunctionTest, Md5IsLowerCaseHex)
{
    EXPECT_EQ(PubFunction::md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PubFunction::md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(PubFunctionTest, DateTextsOfNowAndOfAGivenDate)
{
    EXPECT_EQ(PubFunction::formatDateTime2NSString(), "20201231235959");
    EXPECT_EQ(PubFunction::formatDate2NSString(), "2020-12-31");
    // The argument is a day offset from now.
    EXPECT_EQ(PubFunction::formatDate2NSString(1), "2021-01-01");
    EXPECT_EQ(PubFunction::formatDate2NSString_YYYYMM(), "202012");
    EXPECT_EQ(PubFunction::formatDate2NSString_YYYY_MM(), "2020-12");
    EXPECT_EQ(PubFunction::nowTime(), "2020-12-31 23:59:59");

    const int64_t date = 1577707200000; // 2019-12-30 12:00 UTC, in the first week of 2020
    EXPECT_EQ(PubFunction::FormatDateString(date), "2019-12-30 12:00");
    EXPECT_EQ(PubFunction::decodeNSDateYear(date), "2019");
    std::string year, month, day;
    PubFunction::decodeNSDate(date, year, month, day);
    EXPECT_EQ(year + "|" + month + "|" + day, "2019|12|30");
    // yy is a two-digit year, M and d are unpadded, h is a 12-hour clock, SSS is milliseconds, a
    // is the AM/PM mark, and quoted text is printed as is, with '' for a quote. Noon prints as 12
    // PM, and the added 1500 ms shows as :01.500.
    EXPECT_EQ(PubFunction::DateToString(date + 1500, "yy/M/d h:mm:ss.SSS a 'o''clock'"), "19/12/30 12:00:01.500 PM o'clock");
    // StringToDate formats a date into text, as the result shows.
    EXPECT_EQ(PubFunction::StringToDate(date, "yyyy-MM-dd"), "2019-12-30");
}

struct ParseCase {
    const char* text;
    const char* pattern;
    std::optional<int64_t> expected;
};

TEST_F(PubFunctionTest, DateFromStringReadsTheTextsItWrites)
{
    // Parsing is strict: an out-of-range month or trailing characters give nullopt. Two fraction
    // digits "25" give 250 ms, and hh 12 with PM reads as noon.
    const ParseCase cases[] = {
        {"2019-12-30 12:00", "yyyy-MM-dd HH:mm", 1577707200000},
        {"20191230120001", "yyyyMMddHHmmss", 1577707201000},
        {"30.12.2019 12:00:00.25 PM", "dd.MM.yyyy hh:mm:ss.SS a", 1577707200250},
        {"1970-01-01", "yyyy-MM-dd", 0},
        {"2019-13-01", "yyyy-MM-dd", std::nullopt},
        {"2019-12-30x", "yyyy-MM-dd", std::nullopt},
        {"not a date", "yyyy-MM-dd", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PubFunction::DateFromString(c.text, c.pattern), c.expected) << c.text;
    // Zone::utc parses without using the device zone, so one hour past the epoch is 3600000.
    EXPECT_EQ(DatePattern::parse("1970/01/01 01:00", "yyyy/MM/dd HH:mm", DatePattern::Zone::utc), 3600000);
}

TEST_F(PubFunctionTest, StringHelpers)
{
    EXPECT_TRUE(PubFunction::stringIsNullOrEmpty(std::nullopt));
    // Whitespace-only text counts as empty. Trimming removes spaces, tabs, CR and LF from both
    // ends, and null trims to empty.
    EXPECT_TRUE(PubFunction::stringIsNullOrEmpty(std::string(" \t\n ")));
    EXPECT_FALSE(PubFunction::stringIsNullOrEmpty(std::string(" a ")));
    EXPECT_EQ(PubFunction::trimNSString(std::string("\n a b \r\n")), "a b");
    EXPECT_EQ(PubFunction::trimNSString(std::nullopt), "");
    // The SQLite form doubles single quotes. The MySQL form puts a backslash before both backslash
    // and quote.
    EXPECT_EQ(PubFunction::formatNSString4Sqlite("it's 'x'"), "it''s ''x''");
    EXPECT_EQ(PubFunction::formatNSString4MySql("a\\b'c"), "a\\\\b\\'c");
    // Double quotes become single quotes, and the byte sequence before "!" is removed.
    EXPECT_EQ(PubFunction::formatNSString4Html("say \"hi\"\xEE\x80\x84!"), "say 'hi'!");
    EXPECT_EQ(PubFunction::convertIndex2Answer(0), "65");
    EXPECT_EQ(PubFunction::getTrimText("  two  "), " two ");
    std::string text = "a {k} and {k}";
    // Every match is replaced in one pass and the inserted text is not searched again, so the
    // replacement doubles each key exactly once.
    PubFunction::replaceByKey(text, "{k}", "{k}{k}");
    EXPECT_EQ(text, "a {k}{k} and {k}{k}");
}

struct EmailCase {
    const char* text;
    bool valid;
};

TEST_F(PubFunctionTest, ValidEmailAnswersYesWhenTheTextMatches)
{
    // A missing dot after @, an overlong last part and trailing text all fail.
    const EmailCase cases[] = {
        {"player@example.com", true}, {"a.b+c@mail.example.org", true}, {"no-at-sign.com", false},
        {"x@y", false}, {"x@y.toolong", false}, {"x@y.com trailing", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PubFunction::isValidEmail(c.text), c.valid) << c.text;
}

TEST_F(PubFunctionTest, FilesAndTheKeyValueStore)
{
    // A download path is the md5 of the URL plus the given extension, in a folder that already
    // exists while the file itself does not.
    const auto download = PubFunction::getdownDir("http://example.com/a.zip", "zip");
    EXPECT_EQ(std::filesystem::path(download).filename(), PubFunction::md5String("http://example.com/a.zip") + ".zip");
    EXPECT_TRUE(PubFunction::isFileExisted(std::filesystem::path(download).parent_path()));
    EXPECT_FALSE(PubFunction::isFileExisted(download));
    EXPECT_EQ(std::filesystem::path(PubFunction::getFullFileName("province")).parent_path(), dataDir / "Documents");
    // With no network name available the helper answers "Not Found".
    EXPECT_EQ(PubFunction::getCurrentWifiName(), "Not Found");

    // An unset key reads as nullopt until setUserDefault stores it.
    EXPECT_EQ(PubFunction::getUserDefault("HasRate"), std::nullopt);
    PubFunction::setUserDefault("HasRate", "1");
    EXPECT_EQ(PubFunction::getUserDefault("HasRate"), "1");
}

} // namespace

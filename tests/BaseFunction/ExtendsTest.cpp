/*
 * Tests the Extends readers that pull an int, a date or a bool out of a JSON object by key. Each
 * reader has its own fallback when the key is missing, null or of the wrong kind, and each case
 * list pairs a JSON text with the expected reading.
 */
#include "BaseFunction/Extends.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

namespace {

class ExtendsTest : public BrinholdTest {};

struct IntCase {
    const char* json;
    int32_t expected;
};

TEST_F(ExtendsTest, IntReaderReadsNumbersAndTextAndFallsBackToMinusOne)
{
    // Missing keys, null, objects and arrays give -1. Numbers are cut toward zero and clamped to
    // the int32 range. Text is read from a leading number after spaces, so "abc" gives 0 and "
    // -12abc" gives -12. true gives 1.
    const IntCase cases[] = {
        {R"({})", -1},
        {R"({"level": null})", -1},
        {R"({"level": 7})", 7},
        {R"({"level": "7"})", 7},
        {R"({"level": " -12abc"})", -12},
        {R"({"level": "abc"})", 0},
        {R"({"level": 7.9})", 7},
        {R"({"level": -7.9})", -7},
        {R"({"level": true})", 1},
        {R"({"level": 99999999999})", 2147483647},
        {R"({"level": "-99999999999"})", -2147483648},
        {R"({"level": {"a": 1}})", -1},
        {R"({"level": [1]})", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extends::getIntValueForKey(Json::parse(c.json), "level"), c.expected) << c.json;
    EXPECT_EQ(Extends::getIntValueForKey(Json::array(), "level"), -1);
}

TEST_F(ExtendsTest, DateReaderCutsToWholeSecondsAndReadsNullAsNow)
{
    // Millisecond dates lose their last three digits: 90061999 becomes 90061000, whether given as
    // a number or as text.
    EXPECT_EQ(Extends::getDateValueForKey(Json::parse(R"({"cur_date": 90061999})"), "cur_date"), 90061000);
    EXPECT_EQ(Extends::getDateValueForKey(Json::parse(R"({"cur_date": "90061999"})"), "cur_date"), 90061000);
    // A missing key gives 0, but null gives the clock's current wall time.
    EXPECT_EQ(Extends::getDateValueForKey(Json::parse(R"({})"), "cur_date"), 0);
    const int64_t now = platform::RunLoop::main().clock()->wallMs();
    EXPECT_EQ(Extends::getDateValueForKey(Json::parse(R"({"cur_date": null})"), "cur_date"), now);
}

struct BoolCase {
    const char* json;
    bool expected;
};

TEST_F(ExtendsTest, BoolReaderFollowsNumberAndTextReadings)
{
    // Any nonzero number is true, including 0.5. Text is true for "YES", "true" or a nonzero
    // number such as "007", and false for "0", "no" or empty text. Arrays are false.
    const BoolCase cases[] = {
        {R"({})", false}, {R"({"on": null})", false}, {R"({"on": true})", true}, {R"({"on": false})", false},
        {R"({"on": 1})", true}, {R"({"on": 0})", false}, {R"({"on": 0.5})", true}, {R"({"on": "YES"})", true},
        {R"({"on": "true"})", true}, {R"({"on": "0"})", false}, {R"({"on": "007"})", true}, {R"({"on": "no"})", false},
        {R"({"on": ""})", false}, {R"({"on": [1]})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extends::getBoolValueForKey(Json::parse(c.json), "on"), c.expected) << c.json;
}

} // namespace

/*
 * Tests the time helpers. They cover formatting millisecond timestamps as UTC dates, cutting
 * network times to whole seconds, the check for a new day, and the parts and text of a BHTimeSpan.
 * They also cover fetching the server time from a loopback game server. The NetTimeTest fixture
 * starts that server, lowers the request timeout, and runs the main loop until the setNetTime
 * callback gives an answer.
 */
#include "BaseFunction/BHTimeSpan.h"
#include "BaseFunction/TimeFunction.h"

#include "platform/foundation/Settings.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int64_t lastSecondOf2020 = 1609459199000; // 2020-12-31 23:59:59 UTC
constexpr int64_t noonOf2019December30 = 1577707200000; // a Monday in the first week of 2020

TEST(TimeFunctionTest, DatesUseTheCalendarYearAndTheTwentyFourHourClockInUtc)
{
    EXPECT_EQ(TimeFunction::getServerDate(lastSecondOf2020), "2020/12/31");
    EXPECT_EQ(TimeFunction::getServerDate(noonOf2019December30), "2019/12/30");
    EXPECT_EQ(TimeFunction::getServerDateTime(lastSecondOf2020), "2020/12/31 23:59");
    EXPECT_EQ(TimeFunction::getServerDateTime(0), "1970/01/01 00:00");
    EXPECT_EQ(TimeFunction::getServerDateTime(noonOf2019December30 + 3600000), "2019/12/30 13:00");
    // A time 1500 ms before the epoch still formats, as the day before, 1969/12/31.
    EXPECT_EQ(TimeFunction::getServerDate(-1500), "1969/12/31");
}

TEST(TimeFunctionTest, NetTimeIsCutToWholeSeconds)
{
    // Cutting goes toward zero: 1234567 becomes 1234000, 999 becomes 0, and -1500 becomes -1000,
    // not -2000.
    EXPECT_EQ(TimeFunction::convetNetToLocalTime(1234567), 1234000);
    EXPECT_EQ(TimeFunction::convetNetToLocalTime(999), 0);
    EXPECT_EQ(TimeFunction::convetNetToLocalTime(-1500), -1000);
}

struct DayCase {
    int64_t a;
    int64_t b;
    bool expected;
};

// CheckDayCD(a, b) is true only when a is later than b and falls on another UTC day. Equal times
// and earlier times give false.
TEST(TimeFunctionTest, DayCheckNeedsALaterTimeOnAnotherUtcDay)
{
    constexpr int64_t day = 86400000;
    const DayCase cases[] = {
        {lastSecondOf2020 + 2000, lastSecondOf2020, true},   // 00:00:01 after 23:59:59 of the day before
        {lastSecondOf2020, lastSecondOf2020 + 2000, false},  // earlier, across days
        {lastSecondOf2020, lastSecondOf2020 - 3600000, false}, // the same day
        {lastSecondOf2020 + day, lastSecondOf2020, true},
        {lastSecondOf2020, lastSecondOf2020, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFunction::CheckDayCD(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

struct SpanCase {
    int64_t ms;
    int32_t hours;
    int32_t minutes;
    int32_t seconds;
    int32_t totalHours;
    const char* text;
};

TEST(BHTimeSpanTest, PartsAndTextOfASpan)
{
    // Example: 90061000 ms is 25 h 1 m 1 s. hours gives the 1 left over after whole days, and
    // totalHours gives 25. The text shows hours and minutes once there are hours, minutes and
    // seconds once there are minutes, and otherwise only seconds.
    const SpanCase cases[] = {
        {3725000, 1, 2, 5, 1, "1h 2m"},
        {90061000, 1, 1, 1, 25, "1h 1m"},
        {59999, 0, 0, 59, 0, "59s"},
        {60000, 0, 1, 0, 0, "1m 0s"},
        {0, 0, 0, 0, 0, "0s"},
        {-61000, 0, -1, -1, 0, "-1s"}, // negative parts keep the span's sign
    };
    for (const auto& c : cases) {
        const BHTimeSpan span(c.ms);
        EXPECT_EQ(span.hours(), c.hours) << c.ms;
        EXPECT_EQ(span.minutes(), c.minutes) << c.ms;
        EXPECT_EQ(span.seconds(), c.seconds) << c.ms;
        EXPECT_EQ(span.totalHours(), c.totalHours) << c.ms;
        EXPECT_EQ(span.toString(), c.text) << c.ms;
    }
}

TEST(BHTimeSpanTest, FromIntervalTruncatesToMilliseconds)
{
    // fromInterval takes seconds and cuts toward zero, so 1.9999 s is 1999 ms and -1.9999 s is
    // -1999 ms.
    EXPECT_EQ(BHTimeSpan::fromInterval(1.9999)->totalMilliseconds(), 1999);
    EXPECT_EQ(BHTimeSpan::fromInterval(-1.9999)->totalMilliseconds(), -1999);
    EXPECT_EQ(BHTimeSpan::fromMilliseconds(42)->totalMilliseconds(), 42);
    // Even a very large interval still gives a positive millisecond count.
    EXPECT_GT(BHTimeSpan::fromInterval(1e300)->totalMilliseconds(), 0);
}

class NetTimeTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        ASSERT_TRUE(server.start());
        // Sets the server timeout to 300 ms while these tests run.
        platform::Settings::shared().setOverride("server.timeoutMs", 300);
    }
    void TearDown() override
    {
        server.stop();
        BrinholdTest::TearDown();
    }

    std::pair<bool, int64_t> askNetTime()
    {
        std::optional<std::pair<bool, int64_t>> answer;
        // setNetTime answers through its callback, so the main loop runs until the callback has
        // stored an answer.
        TimeFunction::setNetTime([&](bool ok, int64_t time) { answer = {ok, time}; });
        EXPECT_TRUE(brinhold_test::runMainLoopUntil([&] { return answer.has_value(); }));
        // If the loop gives up with no answer, {false, -1} is returned, and no case below expects
        // that value.
        return answer.value_or(std::pair<bool, int64_t>{false, -1});
    }

    brinhold_test::LoopbackGameServer server;
};

TEST_F(NetTimeTest, ServerTimeIsCutToWholeSecondsAndFailuresGiveZero)
{
    server.setResult("DATE", {{"date", 1234567}});
    EXPECT_EQ(askNetTime(), std::make_pair(true, int64_t{1234000}));
    // A missing date, a date that cuts to 0 (999), and an HTTP 500 all report failure with time 0.
    server.setResult("DATE", Json::object());
    EXPECT_EQ(askNetTime(), std::make_pair(false, int64_t{0}));
    server.setResult("DATE", {{"date", 999}});
    EXPECT_EQ(askNetTime(), std::make_pair(false, int64_t{0}));
    server.setBehaviour("DATE", {brinhold_test::LoopbackGameServer::Fault::status, 500, 0});
    EXPECT_EQ(askNetTime(), std::make_pair(false, int64_t{0}));
    // Each of the four calls sent exactly one DATE request.
    EXPECT_EQ(server.requestsFor("DATE").size(), 4u);
}

} // namespace

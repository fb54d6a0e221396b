/*
 * Tests platform::format, which fills printf-style and %@ conversions from a list of typed
 * FormatArg values. A conversion that fits its argument is written out. A bad conversion, a
 * missing argument or an unused one leaves that conversion's text as written and logs a warning.
 * The fixture's logged collects those warnings, and each case clears it first. %n$@ picks an
 * argument by its position.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/Format.h"

using platform::format;
using platform::FormatArg;

namespace {
class FormatTest : public BrinholdTest {};

struct Case {
    std::string fmt;
    std::vector<FormatArg> args;
    std::string expected;
    // Whether the case is expected to log anything at all.
    bool warns;
};

TEST_F(FormatTest, SystemFormatsProduceTheirText)
{
    std::vector<Case> cases = {
        {"Lv.%d %@", {12, "Hero"}, "Lv.12 Hero", false},
        {"%i/%ld/%lld", {1, int64_t(-2), int64_t(9'000'000'000)}, "1/-2/9000000000", false},
        {"%u %u %lu", {7u, -1, int64_t(-1)}, "7 4294967295 18446744073709551615", false},
        {"%05d|%-4d|%+d", {42, 7, 3}, "00042|7   |+3", false},
        {"#%02x%02X", {10, 255}, "#0aFF", false},
        {"%#x %o", {255, 8}, "0xff 10", false},
        {"%f %.2f %.0f", {1.5, 2.345f, 2}, "1.500000 2.35 2", false},
        {"%@ %@ %@", {3, 0.25, 2.0}, "3 0.25 2", false},
        {"%s and %5s|%-3s|%.2s", {"a", "b", "c", "xyz"}, "a and     b|c  |xy", false},
        {"100%% sure %d%%", {5}, "100% sure 5%", false},
        {"%2$@ before %1$@", {"one", "two"}, "two before one", false},
        {"no conversions", {}, "no conversions", false},
        {"", {}, "", false},
        {"%.3s", {"é日本"}, "é", false},  // precision never splits a character
    };
    for (const auto& c : cases) {
        logged.clear();
        EXPECT_EQ(format(c.fmt, c.args), c.expected) << c.fmt;
        EXPECT_EQ(!logged.empty(), c.warns) << c.fmt;
    }
}

TEST_F(FormatTest, BadFormatsAndArgumentsAreWrittenAsTheyStandAndLogged)
{
    std::vector<Case> cases = {
        {"gold %d", {}, "gold %d", true},                       // missing argument
        {"%d", {"text"}, "%d", true},                           // text for a number
        {"%d", {1.5}, "%d", true},                              // no silent truncation
        {"%s", {3}, "%s", true},                                // a number for text
        {"%f", {"x"}, "%f", true},
        {"%n %p %c", {1, 2, 3}, "%n %p %c", true},              // never handed to printf
        {"%*d", {5, 1}, "%*d", true},
        {"%99999d", {1}, "%99999d", true},                      // absurd widths are refused
        {"%5$@", {"a"}, "%5$@", true},
        {"trailing %", {}, "trailing %", true},
        {"%l", {1}, "%l", true},
        {"%d extra", {1, 2}, "1 extra", true},                  // unused arguments are reported
        {"%s%s%s%s%s", {"%n", "%s"}, "%n%s%s%s%s", true},       // argument text is never a format
    };
    for (const auto& c : cases) {
        logged.clear();
        EXPECT_EQ(format(c.fmt, c.args), c.expected) << c.fmt;
        EXPECT_EQ(!logged.empty(), c.warns) << c.fmt;
    }
}

TEST_F(FormatTest, LongResultsAreNotCut)
{
    std::string longText(1000, 'x');
    EXPECT_EQ(format("[%@]", {longText}), "[" + longText + "]");
    // A width of 300 is allowed and padded in full, unlike the 99999 width that is refused.
    EXPECT_EQ(format("%300d", {1}).size(), 300u);
}

}  // namespace

/*
 * Checks Settings, which reads the shipped settings.json from the main bundle and then the
 * player's settings.json from the data folder, key by key over the shipped values. Typed readers
 * return the value or a given default; a value of the wrong type or outside its range is logged
 * once with its key, and the default is used. Tests can override a value, force a reload, and
 * check that the real build bundle ships a settings file.
 */
#include "support/BrinholdTest.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Settings.h"
#include "support/BuildPaths.h"

using platform::Settings;

namespace {
class SettingsTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        std::filesystem::create_directories(dataDir / "bundle");
        // Shipped defaults: a text, an integer, a boolean and a fractional number.
        platform::Files::writeAtomically(dataDir / "bundle" / "settings.json",
                                         R"({"host":"shipped.example","port":80,"debug":false,"rate":0.5})");
        platform::Bundle::main().setRoot(dataDir / "bundle");
    }
};

TEST_F(SettingsTest, ShippedDefaultsAreOverriddenKeyByKeyByThePlayersFile)
{
    // Only host and debug are overridden; port and rate still come from the shipped file.
    platform::Files::writeAtomically(dataDir / "settings.json", R"({"host":"mine.example","debug":true})");
    auto& settings = Settings::shared();
    EXPECT_EQ(settings.text("host"), "mine.example");
    EXPECT_EQ(settings.integer("port"), 80);
    EXPECT_TRUE(settings.boolean("debug"));
    EXPECT_EQ(settings.number("rate"), 0.5);
    // A missing key gives the default passed in.
    EXPECT_EQ(settings.text("missing", "def"), "def");
}

// One refused value: the player's file, a reader that checks the default comes back, and the log
// line expected.
struct RefusedSetting {
    const char* json;  // the player's settings file
    std::function<void(const Settings&)> read;
    const char* logged;
};

TEST_F(SettingsTest, AValueOfTheWrongTypeOrOutOfRangeIsLoggedWithItsKeyAndTheDefaultIsUsed)
{
    // "80" is text and 2.5 not whole; 70000 exceeds the maximum 65535; the largest unsigned 64-bit
    // value is out of range; milliseconds refuse 0 and negatives; the number default is logged
    // with six decimals.
    const std::vector<RefusedSetting> cases{
        {R"({"port":"80"})", [](const Settings& s) { EXPECT_EQ(s.integer("port", 7), 7); },
         "setting port is not a whole number; the default 7 is used"},
        {R"({"port":2.5})", [](const Settings& s) { EXPECT_EQ(s.integer("port", 7), 7); },
         "setting port is not a whole number; the default 7 is used"},
        {R"({"port":70000})", [](const Settings& s) { EXPECT_EQ(s.integer("port", 7, 1, 65535), 7); },
         "setting port is out of range (70000); the default 7 is used"},
        {R"({"port":18446744073709551615})", [](const Settings& s) { EXPECT_EQ(s.integer("port", 7), 7); },
         "setting port is out of range (18446744073709551615); the default 7 is used"},
        {R"({"wait":0})", [](const Settings& s) { EXPECT_EQ(s.milliseconds("wait", 500), 500); },
         "setting wait is out of range (0); the default 500 is used"},
        {R"({"wait":-20})", [](const Settings& s) { EXPECT_EQ(s.milliseconds("wait", 500), 500); },
         "setting wait is out of range (-20); the default 500 is used"},
        {R"({"debug":"yes"})", [](const Settings& s) { EXPECT_FALSE(s.boolean("debug")); },
         "setting debug is not true or false; the default false is used"},
        {R"({"rate":"half"})", [](const Settings& s) { EXPECT_EQ(s.number("rate", 0.25), 0.25); },
         "setting rate is not a number; the default 0.250000 is used"},
        // A text may be a secret: neither it nor its default is shown.
        {R"({"host":42})", [](const Settings& s) { EXPECT_EQ(s.text("host", "def"), "def"); },
         "setting host is not text; the default value is used"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.json);
        logged.clear();
        platform::Files::writeAtomically(dataDir / "settings.json", refused.json);
        // The shared instance outlives each case, so the new file has to be reloaded.
        Settings::shared().reload();
        refused.read(Settings::shared());
        // Reading twice shows the warning is logged at load, not per read.
        refused.read(Settings::shared());
        EXPECT_EQ(std::count(logged.begin(), logged.end(), refused.logged), 1);  // once, not at every read
    }
}

TEST_F(SettingsTest, AValueInRangeIsUsedWithoutAWord)
{
    platform::Files::writeAtomically(dataDir / "settings.json", R"({"port":65535,"wait":1})");
    EXPECT_EQ(Settings::shared().integer("port", 7, 1, 65535), 65535);
    // 65535 is the upper bound itself and 1 ms the smallest accepted wait; neither logs.
    EXPECT_EQ(Settings::shared().milliseconds("wait", 500), 1);
    EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsTest, BrokenPlayersFileIsIgnoredAndReported)
{
    platform::Files::writeAtomically(dataDir / "settings.json", "{ broken");
    // The unparsable player's file is skipped and the shipped host is used.
    EXPECT_EQ(Settings::shared().text("host"), "shipped.example");
    EXPECT_TRUE(loggedContains("not a JSON object"));
}

TEST_F(SettingsTest, TestsMayOverrideAValue)
{
    Settings::shared().setOverride("port", 8080);
    EXPECT_EQ(Settings::shared().integer("port"), 8080);
}

TEST_F(SettingsTest, TheBuildBundleShipsASettingsFile)
{
    // Points at the real build bundle instead of the test one.
    platform::Bundle::main().setRoot(brinholdBundleDir());
    EXPECT_TRUE(platform::Bundle::main().readText("settings.json"));
}

}  // namespace

#include "support/BrinholdTest.h"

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
        platform::Files::writeAtomically(dataDir / "bundle" / "settings.json",
                                         R"({"host":"shipped.example","port":80,"debug":false,"rate":0.5})");
        platform::Bundle::main().setRoot(dataDir / "bundle");
    }
};
}  // namespace

TEST_F(SettingsTest, ShippedDefaultsAreOverriddenKeyByKeyByThePlayersFile)
{
    platform::Files::writeAtomically(dataDir / "settings.json", R"({"host":"mine.example","debug":true})");
    auto& settings = Settings::shared();
    EXPECT_EQ(settings.text("host"), "mine.example");
    EXPECT_EQ(settings.integer("port"), 80);
    EXPECT_TRUE(settings.boolean("debug"));
    EXPECT_EQ(settings.number("rate"), 0.5);
    EXPECT_EQ(settings.text("missing", "def"), "def");
    EXPECT_EQ(settings.integer("host", 7), 7);  // a value of another kind reads as the default
}

TEST_F(SettingsTest, BrokenPlayersFileIsIgnoredAndReported)
{
    platform::Files::writeAtomically(dataDir / "settings.json", "{ broken");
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
    platform::Bundle::main().setRoot(brinholdBundleDir());
    EXPECT_TRUE(platform::Bundle::main().readText("settings.json"));
}

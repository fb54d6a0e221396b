#include "support/BrinholdTest.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/LocalizedStrings.h"
#include "platform/foundation/Settings.h"

using platform::LocalizedStrings;

namespace {
class LocalizedStringsTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        auto bundle = dataDir / "bundle";
        std::filesystem::create_directories(bundle / "strings");
        platform::Files::writeAtomically(bundle / "strings" / "en.json", R"({"hello":"Hello","count":3})");
        platform::Files::writeAtomically(bundle / "strings" / "de.json", R"({"hello":"Hallo"})");
        platform::Files::writeAtomically(bundle / "strings" / "xx.json", "not json");
        platform::Bundle::main().setRoot(bundle);
    }
};

TEST_F(LocalizedStringsTest, TextsComeFromTheLanguageTableWithTheKeyAsFallback)
{
    auto& strings = LocalizedStrings::shared();
    EXPECT_EQ(strings.language(), "en");
    EXPECT_EQ(strings.text("hello"), "Hello");
    EXPECT_EQ(strings.text("missing key"), "missing key");
    EXPECT_EQ(strings.text("count"), "count");  // only texts count as texts
}

TEST_F(LocalizedStringsTest, LanguageComesFromSettingsAndMissingTablesFallBackToEnglish)
{
    platform::Settings::shared().setOverride("language", "de");
    EXPECT_EQ(LocalizedStrings::shared().text("hello"), "Hallo");
    // A key the table lacks takes the English text.
    platform::Files::writeAtomically(dataDir / "bundle" / "strings" / "en.json", R"({"hello":"Hello","bye":"Bye"})");
    LocalizedStrings::shared().setLanguage("de");
    EXPECT_EQ(LocalizedStrings::shared().text("bye"), "Bye");
    EXPECT_EQ(LocalizedStrings::shared().text("missing key"), "missing key");

    for (std::string language : {"fr", "xx", "../strings/de"}) {
        LocalizedStrings::shared().setLanguage(language);
        EXPECT_EQ(LocalizedStrings::shared().text("hello"), "Hello") << language;
    }
}

}  // namespace

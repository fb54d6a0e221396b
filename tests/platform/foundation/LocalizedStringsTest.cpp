/*
 * Checks how LocalizedStrings picks a text: it looks the key up in the table of the current
 * language, falls back to the English table, and finally returns the key itself. Each test builds
 * a bundle with an English table, a German table and a table that is not JSON, then points the
 * main bundle at it. Counted texts pick a ".one" or ".other" form by count. The language comes
 * from the "language" setting, and a name without a usable table falls back to English.
 */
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
        // The bundle lives under the test's own data folder, so every test starts from these three
        // tables only.
        auto bundle = dataDir / "bundle";
        std::filesystem::create_directories(bundle / "strings");
        platform::Files::writeAtomically(bundle / "strings" / "en.json", R"({"hello":"Hello","count":3})");
        platform::Files::writeAtomically(bundle / "strings" / "de.json", R"({"hello":"Hallo"})");
        // A table that is not JSON, used later to show that a broken table counts as no table.
        platform::Files::writeAtomically(bundle / "strings" / "xx.json", "not json");
        platform::Bundle::main().setRoot(bundle);
    }
};

TEST_F(LocalizedStringsTest, TextsComeFromTheLanguageTableWithTheKeyAsFallback)
{
    auto& strings = LocalizedStrings::shared();
    // No language has been set, so English is the starting language.
    EXPECT_EQ(strings.language(), "en");
    EXPECT_EQ(strings.text("hello"), "Hello");
    EXPECT_EQ(strings.text("missing key"), "missing key");
    // The table holds 3 under "count", and a number is not taken as a text, so the key comes back.
    EXPECT_EQ(strings.text("count"), "count");  // only texts count as texts
}

TEST_F(LocalizedStringsTest, LanguageComesFromSettingsAndMissingTablesFallBackToEnglish)
{
    platform::Settings::shared().setOverride("language", "de");
    EXPECT_EQ(LocalizedStrings::shared().text("hello"), "Hallo");
    // A key the table lacks takes the English text.
    platform::Files::writeAtomically(dataDir / "bundle" / "strings" / "en.json", R"({"hello":"Hello","bye":"Bye"})");
    // Setting the language again after rewriting en.json lets the lookup of "bye" meet the new
    // English table.
    LocalizedStrings::shared().setLanguage("de");
    EXPECT_EQ(LocalizedStrings::shared().text("bye"), "Bye");
    EXPECT_EQ(LocalizedStrings::shared().text("missing key"), "missing key");

    // "fr" has no table, "xx" has one that does not parse, and a path-like name does not reach
    // de.json; all three give the English "Hello".
    for (std::string language : {"fr", "xx", "../strings/de"}) {
        LocalizedStrings::shared().setLanguage(language);
        EXPECT_EQ(LocalizedStrings::shared().text("hello"), "Hello") << language;
    }
}

}  // namespace

namespace {
class CountedTextTest : public LocalizedStringsTest {};

TEST_F(CountedTextTest, ACountTakesTheSingularOrPluralFormOfTheTableThatHoldsTheKey)
{
    platform::Files::writeAtomically(dataDir / "bundle" / "strings" / "en.json",
                                     R"({"got":"You got %d crystals.","got.one":"You got %d crystal.",
                                         "name":"Heal potion","name.other":"Heal potions","energy":"Fire energy",
                                         "only":"English only","only.one":"English one"})");
    platform::Files::writeAtomically(dataDir / "bundle" / "strings" / "de.json", R"({"got":"Du bekommst %d Kristalle."})");
    auto& strings = LocalizedStrings::shared();
    strings.setLanguage("en");
    // With count 1 the ".one" form is chosen; 0, 2 and -1 take the plain text; "name" with 20
    // takes ".other"; a key with no forms keeps its plain text at any count; a missing key returns
    // itself.
    const std::tuple<const char*, int64_t, const char*> cases[] = {
        {"got", 1, "You got %d crystal."}, {"got", 0, "You got %d crystals."}, {"got", 2, "You got %d crystals."},
        {"got", -1, "You got %d crystals."}, {"name", 1, "Heal potion"}, {"name", 20, "Heal potions"},
        {"energy", 1, "Fire energy"}, {"energy", 20, "Fire energy"}, {"missing", 1, "missing"},
    };
    for (const auto& [key, count, text] : cases) EXPECT_EQ(strings.text(key, count), text) << key << " " << count;

    // A language's own text wins over the English form; keys it lacks take the English forms.
    strings.setLanguage("de");
    // German has "got" but not "got.one"; its own plain text still beats the English singular.
    EXPECT_EQ(strings.text("got", 1), "Du bekommst %d Kristalle.");
    // German lacks "only", so the English singular form is used for count 1.
    EXPECT_EQ(strings.text("only", 1), "English one");
}
}  // namespace

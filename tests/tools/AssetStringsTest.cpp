/*
 * Checks the English string table in the bundle against what the code asks of it. There must be
 * texts for the literal keys found in the sources, for the keys the static data's ids imply and
 * for the numbered keys the screens build. Plural forms must use the same conversions as their
 * base key, and texts may use only conversions the formatter knows. SetUp loads the table before
 * each test and stops the test when the table is missing or not an object.
 */
#include "tools/AssetCatalog.h"

#include "platform/foundation/Bundle.h"
#include "support/BrinholdTest.h"

#include <fstream>
#include <regex>
#include <sstream>
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

class AssetStringsTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        auto text = platform::Bundle::main().readText("strings/en.json");
        ASSERT_TRUE(text) << "the bundle has no strings/en.json";
        table = Json::parse(*text, nullptr, false);
        ASSERT_TRUE(table.is_object());
    }

    // A key counts as present only when it holds a non-empty string.
    bool hasText(const std::string& key) const
    {
        auto it = table.find(key);
        return it != table.end() && it->is_string() && !it->get<std::string>().empty();
    }

    // Keys that the sources pass as literals to the string lookups.
    static std::set<std::string> keysInSources()
    {
        // Only a string literal given as the first argument, followed by a comma or a closing
        // parenthesis, is seen; keys built at run time are not checked here.
        static const std::regex call(R"((?:getLocalString|LocalizedStrings::shared\(\)\.text)\(\s*\"([^\"]+)\"\s*[,)])");
        std::set<std::string> keys;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(brinholdSourceDir()) / "src")) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
                keys.insert((*it)[1]);
        }
        return keys;
    }

    Json table;
    AssetCatalog catalog{brinholdSourceDir()};
};

TEST_F(AssetStringsTest, TheTableIsAFlatObjectOfTexts)
{
    for (const auto& [key, value] : table.items())
        EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << key;
}

TEST_F(AssetStringsTest, EveryKeyTheSourcesLookUpHasAText)
{
    for (const auto& key : keysInSources())
        EXPECT_TRUE(hasText(key)) << "no text for \"" << key << "\"";
}

TEST_F(AssetStringsTest, EveryTextKeyOfTheStaticDataHasAText)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> families = {
        {"monster", {"GameMonsterName", "GameMonsterDesc"}}, {"skill", {"GameSkillName", "GameSkillDesc"}},
        {"rune", {"runeStr", "runeDescStr"}}, {"tower", {"GameTower"}}, {"title", {"GameTitle"}},
        {"achievement", {"GameAchievement"}}};
    // Each id of a kind needs each of its prefixes: monster 7 needs GameMonsterName7 and
    // GameMonsterDesc7.
    for (const auto& [kind, prefixes] : families)
        for (int id : catalog.ids(kind))
            for (const auto& prefix : prefixes)
                EXPECT_TRUE(hasText(prefix + std::to_string(id))) << prefix << id;
}

TEST_F(AssetStringsTest, NumberedKeysTheScreensBuildHaveTexts)
{
    // Bounds are inclusive: ("day", 1, 7, "Label") checks day1Label through day7Label.
    auto expectRun = [&](const std::string& prefix, int first, int last, const std::string& suffix = "") {
        for (int n = first; n <= last; ++n)
            EXPECT_TRUE(hasText(prefix + std::to_string(n) + suffix)) << prefix << n << suffix;
    };
    expectRun("LevelName", 0, 2);
    expectRun("energyName", 1, 5);
    expectRun("day", 1, 7, "Label");
    expectRun("openStorySentence", 1, 5);
    expectRun("attack", 1, 3, "Desc");
    expectRun("gmGotInfo", 1, 15);
    expectRun("bottomTitle", 1, 5);
    for (int type : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16}) {
        EXPECT_TRUE(hasText("productName" + std::to_string(type))) << type;
        EXPECT_TRUE(hasText("productDescription" + std::to_string(type))) << type;
    }
}

TEST_F(AssetStringsTest, SingularAndPluralFormsTakeTheArgumentsOfTheirKey)
{
    static const std::regex conversion(R"(%(@|d|i|ld|lld|u|f|\.2f|05d|02x|s|%))");
    const auto conversions = [](const std::string& text) {
        std::string found;
        for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it) found += it->str();
        return found;
    };
    for (const auto& [key, value] : table.items()) {
        // For "apples.one" the base key is "apples". Conversions are compared as a sequence in
        // order, so "%d of %@" and "%@ of %d" differ.
        for (const std::string form : {".one", ".other"}) {
            if (!key.ends_with(form)) continue;
            const std::string base = key.substr(0, key.size() - form.size());
            ASSERT_TRUE(hasText(base)) << key;
            EXPECT_EQ(conversions(value.get<std::string>()), conversions(table[base].get<std::string>())) << key;
        }
    }
}

TEST_F(AssetStringsTest, TextsUseOnlyConversionsTheFormatterKnows)
{
    static const std::regex conversion(R"(%(@|d|i|ld|lld|u|f|\.2f|05d|02x|s|%))");
    for (const auto& [key, value] : table.items()) {
        // Every known conversion, %% included, is removed first; any % left over, as in %5d,
        // belongs to a conversion the formatter does not know.
        std::string text = std::regex_replace(value.get<std::string>(), conversion, "");
        EXPECT_EQ(text.find('%'), std::string::npos) << key << ": " << value;
    }
}

}  // namespace

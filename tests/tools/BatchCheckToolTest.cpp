/*
 * Runs the brinhold-batch-check tool as a separate process on a list file naming two sources in a
 * temporary folder, then checks its exit status and merged output. checkLayer writes both sources
 * and the list, and every test except the missing-file one goes through it. The first test expects
 * status 1 and a report naming both files whenever the two sources each give one file-scope name.
 * The second expects status 0 when a shared spelling is a member, local, identical alias,
 * declaration, or sits only in macros, comments and strings. The third expects status 2 when a
 * listed file cannot be read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CommandLine.h"
#include "support/TemporaryFolder.h"

namespace {

// Two files of one layer, as brinhold-batch-check sees them through the layer's list.
CommandResult checkLayer(const TemporaryFolder& folder, const std::string& first, const std::string& second)
{
    // The expected report in the first test begins with "brinhold_layer", the stem of this list
    // file's name.
    const auto list = folder.path() / "brinhold_layer.files";
    // Each std::ofstream is a temporary that flushes and closes at the end of its statement, so
    // every file is complete before the tool runs.
    std::ofstream(folder.path() / "First.cpp") << first;
    std::ofstream(folder.path() / "Second.cpp") << second;
    // One absolute path per line, each ending in a newline.
    std::ofstream(list) << (folder.path() / "First.cpp").string() << "\n" << (folder.path() / "Second.cpp").string() << "\n";
    // runCommand captures only standard output, so "2>&1" folds the tool's diagnostics into what
    // the assertions search.
    return runCommand(quoted(brinholdBatchCheckTool()) + " " + quoted(list) + " 2>&1");
}

TEST(BatchCheckToolTest, AFileScopeNameTwoFilesGiveIsReported)
{
    // Each pair gives the same name at file scope in two different forms: an anonymous-namespace
    // function against a using-declaration, a static function against a declaration, constants of
    // different types, a struct against a class, an enumerator against a static function, aliases
    // to different types, and a template against a lambda variable.
    const struct {
        const char* first;
        const char* second;
        const char* name;
    } cases[] = {
        {"namespace { Size imageSize(const ImagePtr& image) { return image->size(); } }",
            "#include \"TowerLayout.h\"\nusing TowerLayout::imageSize;\n", "imageSize"},
        {"namespace platform {\nstatic void trim(std::string& s) {}\n}", "namespace {\nvoid trim(std::string&);\n}", "trim"},
        {"namespace platform { constexpr int kRowHeight = 30; }", "const float kRowHeight{28};", "kRowHeight"},
        {"namespace {\nstruct Row { int height; };\n}", "class Row final : public Base<Row> {\n};", "Row"},
        {"namespace { enum Tone { Loud = 1 << 2, Quiet }; }", "static int Quiet() { return 0; }", "Quiet"},
        {"using Clock = std::chrono::steady_clock;", "using Clock = std::chrono::system_clock;", "Clock"},
        {"template <typename T> T clampTo(T v, std::vector<int> bounds = {1, 2}) { return v; }",
            "namespace { const auto clampTo = [](int v) { return v; }; }", "clampTo"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case keeps one case's files out of the next.
        TemporaryFolder folder;
        auto result = checkLayer(folder, c.first, c.second);
        // c.name is printed first so a failure shows which case broke.
        EXPECT_EQ(result.status, 1) << c.name << "\n" << result.output;
        EXPECT_NE(result.output.find("brinhold_layer: file-scope name " + std::string(c.name) + " is given by"),
            std::string::npos)
            << result.output;
        // Both names must appear followed by a colon, so each file is reported as a location.
        EXPECT_NE(result.output.find("First.cpp:"), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("Second.cpp:"), std::string::npos) << result.output;
    }
}

TEST(BatchCheckToolTest, MembersLocalsAndNamesMeaningOneThingAreNoRepeat)
{
    // Each pair shares spellings that must not count as a file-scope repeat.
    const struct {
        const char* what;
        const char* first;
        const char* second;
    } cases[] = {
        {"members and locals",
            "struct Alpha { int size = 0; void draw(); };\nAlpha::Alpha() : _size{1}, _name(\"a\") { int total = 0; }\n"
            "void Alpha::draw() { int size = 1; static int count = 0; }",
            "struct Beta { int size = 0; void draw() { int total = 2; } };\nvoid Beta::draw() { const int size = 2; }"},
        {"alike using declarations and aliases",
            "using platform::Rect;\nnamespace fs = std::filesystem;\nusing Clock = std::chrono::steady_clock;",
            "namespace { using platform::Rect; }\nnamespace fs = std::filesystem;\nusing Clock = std::chrono::steady_clock;"},
        {"functions a header declares",
            "namespace platform { std::string trim(const std::string& s) { return s; } }",
            "namespace platform {\nstd::string trim(const std::string&);\nint trim(int v) { return v; }\n}"},
        {"forward declarations", "class Widget;\nstruct Row;\nvoid helper();", "class Widget;\nstruct Row;\nvoid helper();"},
        {"macros, comments and strings",
            "TEST(Suite, Draw) { int hidden = 0; }\n// static int hidden() {}\nconst char* kText = \"namespace { int hidden; }\";",
            "BENCHMARK(Draw)->Unit(benchmark::kMillisecond);\nTEST(Suite, Other) {}\n/* namespace { int hidden; } */\n"
            "#define hidden(x) (x)\nauto raw = R\"(static int hidden;)\";"},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        auto result = checkLayer(folder, c.first, c.second);
        // Status 0 means no repeat was reported.
        EXPECT_EQ(result.status, 0) << c.what << "\n" << result.output;
    }
}

TEST(BatchCheckToolTest, AMissingFileIsWrongUse)
{
    TemporaryFolder folder;
    const auto list = folder.path() / "brinhold_layer.files";
    // The list names a file that is never written.
    std::ofstream(list) << (folder.path() / "Gone.cpp").string() << "\n";
    auto result = runCommand(quoted(brinholdBatchCheckTool()) + " " + quoted(list) + " 2>&1");
    // Status 2 keeps wrong use apart from status 1, a found repeat.
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find("cannot read " + (folder.path() / "Gone.cpp").string()), std::string::npos) << result.output;
}

} // namespace

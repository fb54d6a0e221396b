/*
 * Tests three things. Bundle resolves resource names only to existing files under its root. Paths
 * creates the Documents folder under the data folder when it is asked for. Files::writeAtomically
 * replaces a file's whole content without leaving a ".tmp" file behind. Every file is made inside
 * the fixture's dataDir.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Paths.h"

using platform::Bundle;
using platform::Paths;

namespace {
class BundleAndPathsTest : public BrinholdTest {};

TEST_F(BundleAndPathsTest, BundleFindsResourcesInsideItsRootOnly)
{
    auto root = dataDir / "bundle";
    std::filesystem::create_directories(root / "strings");
    platform::Files::writeAtomically(root / "strings" / "en.json", "{}");
    platform::Files::writeAtomically(dataDir / "secret", "outside");
    Bundle::main().setRoot(root);

    EXPECT_EQ(Bundle::main().pathForResource("strings/en.json"), root / "strings" / "en.json");
    EXPECT_EQ(Bundle::main().readText("strings/en.json"), "{}");
    // The refused names are a missing file, a directory, paths that climb out with "..", an
    // absolute path outside the root, and the empty name.
    for (const std::string& name : std::vector<std::string>{"missing", "strings", "../secret", "strings/../../secret",
                                                           (dataDir / "secret").string(), ""})
        EXPECT_FALSE(Bundle::main().pathForResource(name)) << name;
}

TEST_F(BundleAndPathsTest, DataFoldersAreCreatedOnUse)
{
    Paths::setDataDir(dataDir / "nested" / "data");
    EXPECT_EQ(Paths::documentsDir(), dataDir / "nested" / "data" / "Documents");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir / "nested" / "data" / "Documents"));
}

TEST_F(BundleAndPathsTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    auto file = dataDir / "device-id";
    ASSERT_TRUE(platform::Files::writeAtomically(file, "first, longer content"));
    ASSERT_TRUE(platform::Files::writeAtomically(file, "second"));
    EXPECT_EQ(platform::Files::read(file), "second");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "device-id.tmp"));
    // Writing into a folder that does not exist fails, and reading a missing file gives an empty
    // optional.
    EXPECT_FALSE(platform::Files::writeAtomically(dataDir / "no-folder" / "x", "y"));
    EXPECT_FALSE(platform::Files::read(dataDir / "no-file"));
}

}  // namespace

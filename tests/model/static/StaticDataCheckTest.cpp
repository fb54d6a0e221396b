/*
 * Tests StaticDataCheck and the rule that nothing is saved once a data file fails it. saves()
 * writes a sample object with both argument values of saveObject, waits for the save writer to
 * finish, and reports whether the sample's key reached the standard store. Each damage case starts
 * from reset shared instances and the build's bundle, breaks one thing, and expects the check to
 * name the file, the save to be refused and the refusal to be logged.
 */
#include "model/static/StaticDataCheck.h"

#include "../GameBaseTestModels.h"
#include "BaseFunction/AppDataHelper.h"
#include "model/GameSaveWriter.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "support/BrinholdTest.h"
#include "support/BuildPaths.h"

#include <functional>

namespace fs = std::filesystem;

namespace {

class StaticDataCheckTest : public BrinholdTest {
public:
    // A bundle holding the build's data files, one of them replaced.
    void useBundleWith(const std::string& name, const std::string& content)
    {
        // The copies live under the test's data directory. copy_file fails if the target already
        // exists, so each damage case removes the folder at its end.
        const fs::path root = dataDir / "bundle";
        fs::create_directories(root);
        for (const char* file : {"GC", "TC", "NC", "MC", "AC", "QC"})
            fs::copy_file(fs::path(brinholdBundleDir()) / file, root / file);
        // Written after the copies, so it replaces the copied file of that name.
        platform::Files::writeAtomically(root / name, content);
        platform::Bundle::main().setRoot(root);
    }
    bool saves()
    {
        auto sample = SaveSample::create();
        sample->fill(3, 3);
        // Both argument values are tried, and waitUntilIdle lets queued writes finish before the
        // store is read.
        sample->saveObject(false);
        sample->saveObject(true);
        GameSaveWriter::shareInstance()->waitUntilIdle();
        return platform::KeyValueStore::standard().contains("SaveSample");
    }
};

TEST_F(StaticDataCheckTest, TheShippedDataIsReadable)
{
    // nullopt means that no file failed the check.
    EXPECT_EQ(StaticDataCheck::shareInstance()->check(), std::nullopt);
    EXPECT_TRUE(saves());
}

TEST_F(StaticDataCheckTest, AnUnreadableFileIsNamedAndNothingIsSavedAfterwards)
{
    const struct {
        const char* what;
        std::function<void(StaticDataCheckTest&)> damage;
        const char* named;
    } cases[] = {
        {"a wrong data-file password",
         [](StaticDataCheckTest&) { platform::Settings::shared().setOverride("dataFilePassword", "not the password"); },
         "GC"},
        {"a damaged file", [](StaticDataCheckTest& test) { test.useBundleWith("TC", "U2FsdGVkX1-damaged"); }, "TC"},
        {"a file that is not a JSON object",
         [](StaticDataCheckTest& test) { test.useBundleWith("MC", *AppDataHelper::getEncryptString("[1,2]")); }, "MC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh shared instances and the build's bundle for each case, so damage from an earlier
        // case is not carried into the next one.
        platform::SharedInstances::resetAll();
        platform::Bundle::main().setRoot(brinholdBundleDir());
        c.damage(*this);
        EXPECT_EQ(StaticDataCheck::shareInstance()->check(), c.named);
        EXPECT_FALSE(saves());
        EXPECT_TRUE(loggedContains("is not saved: the static data file " + std::string(c.named)));
        fs::remove_all(dataDir / "bundle");
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "BaseFunction/AppDataHelper.h"
#include "GameBaseTestModels.h"
#include "model/GameSaveWriter.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Paths.h"
#include "support/BrinholdTest.h"
#include "support/BuildPaths.h"

namespace {

const char* const childDirVariable = "BRINHOLD_SAVE_BURST_DIR";
const char* const entries[] = {"SaveSample", "SaveSampleB", "SaveSampleC"};

// Run in a child process by the test below: saves three entries in a burst, a mix of
// asynchronous and synchronous saves, until it is killed.
TEST(GameBaseSaveBurst, DISABLED_SavesUntilKilled)
{
    const char* dir = std::getenv(childDirVariable);
    if (!dir)
        GTEST_SKIP();
    platform::Paths::setDataDir(dir);
    platform::Bundle::main().setRoot(brinholdBundleDir());
    auto sample = SaveSample::create();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int32_t round = 1; std::chrono::steady_clock::now() < deadline; ++round) {
        sample->fill(round, 400);
        for (const char* key : entries) {
            sample->objectKey = key;
            sample->saveObject(round % 4 != 0);
        }
        if (round == 4)  // after the first synchronous round every entry exists
            platform::Files::writeAtomically(std::filesystem::path(dir) / "saving", "");
    }
}

class GameBaseCrashTest : public BrinholdTest {};

TEST_F(GameBaseCrashTest, KillDuringABurstOfSavesLeavesEveryEntryReadable)
{
    AppDataHelper::shareInstance()->getGameKey();  // the save key exists before the children start
    for (int delayMs : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55}) {
        std::filesystem::remove(dataDir / "saving");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv(childDirVariable, dataDir.c_str(), 1);
            ::execl("/proc/self/exe", "test_model", "--gtest_also_run_disabled_tests",
                    "--gtest_filter=GameBaseSaveBurst.DISABLED_SavesUntilKilled", "--gtest_brief=1", nullptr);
            ::_exit(127);
        }
        for (int wait = 0; wait < 2000 && !std::filesystem::exists(dataDir / "saving"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(std::filesystem::exists(dataDir / "saving"));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

        for (const char* key : entries) {
            auto text = AppDataHelper::shareInstance()->getGameDataString(key);
            ASSERT_TRUE(text.has_value()) << key << " after " << delayMs << " ms";
            auto loaded = SaveSample::objectFromDictionary(Json::parse(*text));
            EXPECT_GE(loaded->count, 1) << key;
            EXPECT_EQ(loaded->items.size(), 400u) << key;
            EXPECT_TRUE(loaded->isConsistent()) << key;
        }
    }
    EXPECT_FALSE(loggedContains("Recovery."));
}

} // namespace

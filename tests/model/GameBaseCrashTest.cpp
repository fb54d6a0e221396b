#include <gtest/gtest.h>

#include <chrono>

#include "BaseFunction/AppDataHelper.h"
#include "GameBaseTestModels.h"
#include "model/GameSaveWriter.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Paths.h"
#include "support/BrinholdTest.h"
#include "support/BuildPaths.h"
#include "support/KilledChild.h"

namespace {

const char* const entries[] = {"SaveSample", "SaveSampleB", "SaveSampleC"};

// Run in a child process by the test below: saves three entries in a burst, a mix of
// asynchronous and synchronous saves, until it is killed.
TEST(GameBaseSaveBurst, DISABLED_SavesUntilKilled)
{
    auto dir = KilledChild::dataDir();
    if (!dir)
        GTEST_SKIP();
    platform::Paths::setDataDir(*dir);
    platform::Bundle::main().setRoot(brinholdBundleDir());
    auto sample = SaveSample::create();
    for (int32_t round = 1;; ++round) {
        sample->fill(round, 400);
        for (const char* key : entries) {
            sample->objectKey = key;
            sample->saveObject(round % 4 != 0);
        }
        if (round == 4)  // after the first synchronous round every entry exists
            KilledChild::reportUnderWay();
    }
}

class GameBaseCrashTest : public BrinholdTest {};

TEST_F(GameBaseCrashTest, KillDuringABurstOfSavesLeavesEveryEntryReadable)
{
    AppDataHelper::shareInstance()->getGameKey();  // the save key exists before the children start
    for (int delayMs : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55}) {
        ASSERT_TRUE(KilledChild::runAndKill("GameBaseSaveBurst.DISABLED_SavesUntilKilled", dataDir,
                                            std::chrono::milliseconds(delayMs)));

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

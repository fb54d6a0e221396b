#include "platform/foundation/QuitSignals.h"
#include "support/BrinholdTest.h"
#include "support/MainLoopWait.h"

#include <csignal>
#include <thread>

using namespace platform;

class QuitSignalsTest : public BrinholdTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignalsTest, ASignalQuitsOnceOnTheMainThreadAndTheFoundHandlerIsPutBack)
{
    // A background job of a shell starts with SIGINT ignored: what was found, not the default, comes back.
    struct sigaction found {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &found), 0);
    int quits = 0;
    std::thread::id quitThread;
    {
        QuitSignals signals([&] {
            ++quits;
            quitThread = std::this_thread::get_id();
        });
        std::raise(GetParam());
        std::raise(GetParam());  // a second press while quitting does not quit twice
        ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return quits > 0; }));
        brinhold_test::runMainLoopUntil([] { return false; }, 50);
    }
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(quitThread, std::this_thread::get_id());
    struct sigaction restored {};
    ::sigaction(GetParam(), nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, found.sa_handler);
}

INSTANTIATE_TEST_SUITE_P(TermAndInterrupt, QuitSignalsTest, ::testing::Values(SIGTERM, SIGINT));

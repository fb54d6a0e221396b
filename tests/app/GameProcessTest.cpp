#include "support/BrinholdTest.h"
#include "support/BuildPaths.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;
namespace fs = std::filesystem;

namespace {

// The game itself, run as a desktop would run it (on SDL's dummy display) on the test's data folder.
class GameProcessTest : public BrinholdTest {
protected:
    pid_t startGame()
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string game = brinholdGame(), dir = dataDir.string(), log = (dataDir / "game.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> argv{const_cast<char*>(game.c_str()), const_cast<char*>("--data-dir"),
                                const_cast<char*>(dir.c_str()), nullptr};
        // As a desktop starts it: whatever this test process ignores, the game's signals start as default.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGTERM);
        sigaddset(&defaults, SIGINT);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, game.c_str(), &actions, &attributes, argv.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // The exit status, or -1 when the process did not end by itself (it is then killed).
    static int waitForExit(pid_t pid)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int raw = 0;
        while (::waitpid(pid, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &raw, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string gameLog() const { return platform::Files::read(dataDir / "game.log").value_or(""); }
};

class QuitOnSignalTest : public GameProcessTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitOnSignalTest, EndsTheGameAsClosingTheWindowDoes)
{
    const pid_t game = startGame();
    ASSERT_GT(game, 0);
    // The store is opened after the signals are caught; the signal may come during the start-up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(dataDir / "store.sqlite") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(game, GetParam());

    EXPECT_EQ(waitForExit(game), 0);
    // The countdowns are written only on the way out.
    EXPECT_TRUE(platform::KeyValueStore::standard().contains("CountDownKeys"));
}

TEST_F(GameProcessTest, StaticDataThatCannotBeReadStopsTheStartUpWithoutSavingThePlayer)
{
    platform::Files::writeAtomically(dataDir / "settings.json", R"({"dataFilePassword":"not the password"})");
    const pid_t game = startGame();
    ASSERT_GT(game, 0);
    EXPECT_EQ(waitForExit(game), 1);
    EXPECT_NE(gameLog().find("data file " + (fs::path(brinholdBundleDir()) / "GC").string() + " is damaged"),
              std::string::npos)
        << gameLog();
    for (const auto& key : platform::KeyValueStore::standard().allKeys()) ADD_FAILURE() << "written: " << key;
}

INSTANTIATE_TEST_SUITE_P(TermAndInterrupt, QuitOnSignalTest, ::testing::Values(SIGTERM, SIGINT));

}  // namespace

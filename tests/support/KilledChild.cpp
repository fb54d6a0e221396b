#include "support/KilledChild.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const dirVariable = "BRINHOLD_KILLED_CHILD_DIR";
const char* const pipeVariable = "BRINHOLD_KILLED_CHILD_PIPE";
// Only keeps a broken child from hanging the test; it measures nothing.
constexpr int startDeadlineMs = 60000;

}  // namespace

std::optional<std::filesystem::path> KilledChild::dataDir()
{
    const char* dir = std::getenv(dirVariable);
    if (!dir)
        return std::nullopt;
    return std::filesystem::path(dir);
}

void KilledChild::reportUnderWay()
{
    static bool reported = false;
    const char* fd = std::getenv(pipeVariable);
    if (reported || !fd)
        return;
    reported = true;
    if (::write(std::atoi(fd), "x", 1) != 1)
        std::_Exit(1);
}

::testing::AssertionResult KilledChild::runAndKill(const std::string& testName, const std::filesystem::path& dataDir,
                                                   std::chrono::microseconds delay)
{
    int underWay[2];
    if (::pipe(underWay) != 0)
        return ::testing::AssertionFailure() << "no pipe";
    const std::string filter = "--gtest_filter=" + testName;
    pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "no child process";
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that died itself
        ::close(underWay[0]);
        ::setenv(dirVariable, dataDir.c_str(), 1);
        ::setenv(pipeVariable, std::to_string(underWay[1]).c_str(), 1);
        ::execl("/proc/self/exe", "killed-child", "--gtest_also_run_disabled_tests", filter.c_str(),
                "--gtest_brief=1", nullptr);
        std::_Exit(127);
    }
    ::close(underWay[1]);
    pollfd wait{underWay[0], POLLIN, 0};
    int ready;
    do
        ready = ::poll(&wait, 1, startDeadlineMs);
    while (ready < 0 && errno == EINTR);
    char said = 0;
    const bool started = ready == 1 && ::read(underWay[0], &said, 1) == 1;
    ::close(underWay[0]);
    if (started)
        std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!started)
        return ::testing::AssertionFailure() << testName << " never got under way";
    if (!WIFSIGNALED(status))
        return ::testing::AssertionFailure() << testName << " ended before it was killed";
    return ::testing::AssertionSuccess();
}

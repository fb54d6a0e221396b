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
constexpr int markDeadlineMs = 60000;
// What the child says through its pipe.
constexpr char underWayMark = 'u';
constexpr char stepBeginsMark = 'b';
constexpr char stepEndedMark = 'e';

void say(char mark)
{
    const char* fd = std::getenv(pipeVariable);
    if (fd && ::write(std::atoi(fd), &mark, 1) != 1)
        std::_Exit(1);
}

// A child process running one disabled test of this binary, and the marks it says.
class Child {
public:
    Child(const std::string& testName, const std::filesystem::path& dataDir) : name_(testName)
    {
        int marks[2];
        if (::pipe(marks) != 0)
            return;
        const std::string filter = "--gtest_filter=" + testName;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that died itself
            ::close(marks[0]);
            ::setenv(dirVariable, dataDir.c_str(), 1);
            ::setenv(pipeVariable, std::to_string(marks[1]).c_str(), 1);
            ::execl("/proc/self/exe", "killed-child", "--gtest_also_run_disabled_tests", filter.c_str(),
                    "--gtest_brief=1", nullptr);
            std::_Exit(127);
        }
        ::close(marks[1]);
        marks_ = marks[0];
    }
    ~Child()
    {
        if (marks_ >= 0)
            ::close(marks_);
    }

    bool started() const { return pid_ > 0 && marks_ >= 0; }

    // Waits for the mark (skipping others); false when the child stopped saying anything.
    bool waitFor(char mark)
    {
        char said = 0;
        while (next(said, markDeadlineMs))
            if (said == mark)
                return true;
        return false;
    }
    // Forgets what the child said so far, without waiting.
    void drain()
    {
        for (char said = 0; next(said, 0);) {
        }
    }

    // Kills the child and says whether it was still working (it must not have ended by itself).
    ::testing::AssertionResult kill()
    {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        if (!WIFSIGNALED(status))
            return ::testing::AssertionFailure() << name_ << " ended before it was killed";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult killAndFail(const char* why)
    {
        kill();
        return ::testing::AssertionFailure() << name_ << why;
    }

private:
    bool next(char& said, int timeoutMs)
    {
        pollfd wait{marks_, POLLIN, 0};
        int ready;
        do
            ready = ::poll(&wait, 1, timeoutMs);
        while (ready < 0 && errno == EINTR);
        return ready == 1 && ::read(marks_, &said, 1) == 1;
    }

    std::string name_;
    pid_t pid_ = -1;
    int marks_ = -1;
};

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
    if (!reported)
        say(underWayMark);
    reported = true;
}

void KilledChild::reportStepBegins() { say(stepBeginsMark); }

void KilledChild::reportStepEnded() { say(stepEndedMark); }

::testing::AssertionResult KilledChild::runAndKill(const std::string& testName, const std::filesystem::path& dataDir,
                                                   std::chrono::microseconds delay)
{
    Child child(testName, dataDir);
    if (!child.started())
        return ::testing::AssertionFailure() << "no child process";
    if (!child.waitFor(underWayMark))
        return child.killAndFail(" never got under way");
    std::this_thread::sleep_for(delay);
    return child.kill();
}

::testing::AssertionResult KilledChild::runAndKillWithinStep(const std::string& testName,
                                                             const std::filesystem::path& dataDir, double fraction)
{
    using Clock = std::chrono::steady_clock;
    Child child(testName, dataDir);
    if (!child.started())
        return ::testing::AssertionFailure() << "no child process";
    // The first step also finishes what the last kill left open; the second shows how long one takes.
    if (!child.waitFor(stepEndedMark) || !child.waitFor(stepBeginsMark))
        return child.killAndFail(" did no whole step");
    const auto begun = Clock::now();
    if (!child.waitFor(stepEndedMark))
        return child.killAndFail(" did no whole step");
    const auto step = Clock::now() - begun;
    // Aim at a step that begins from now on, not one already under way.
    child.drain();
    if (!child.waitFor(stepBeginsMark))
        return child.killAndFail(" stopped stepping");
    std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(step * fraction));
    return child.kill();
}

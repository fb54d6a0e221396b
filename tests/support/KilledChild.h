#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

// A kill trial: a disabled test of the running test binary works as a child process on a data
// folder, says when the work to be interrupted is under way, and is killed with SIGKILL a chosen
// time later, as a power cut or the system's killer would end the game.
class KilledChild {
public:
    // In the child: the data folder it works on; nothing when the test was started by itself,
    // which then skips.
    static std::optional<std::filesystem::path> dataDir();
    // In the child: the work to be interrupted is under way (said once).
    static void reportUnderWay();
    // In the child: one step of work that repeats (one purchase) begins, or has ended.
    static void reportStepBegins();
    static void reportStepEnded();

    // Runs the disabled test `testName` ("Suite.DISABLED_Name") on `dataDir`, waits until it is
    // under way, lets it work `delay` more and kills it. Fails when the child never got under way
    // or ended before it was killed.
    static ::testing::AssertionResult runAndKill(const std::string& testName, const std::filesystem::path& dataDir,
                                                 std::chrono::microseconds delay);
    // Runs the disabled test `testName`, watches it until one whole step (after the first) showed how
    // long a step takes on this machine now, and kills it `fraction` (0 to 1) of that time after the
    // next step began: the kills follow the child's own pace, however loaded the machine is. Fails
    // when the child never finished a step or ended before it was killed.
    static ::testing::AssertionResult runAndKillWithinStep(const std::string& testName,
                                                           const std::filesystem::path& dataDir, double fraction);
};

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

    // Runs the disabled test `testName` ("Suite.DISABLED_Name") on `dataDir`, waits until it is
    // under way, lets it work `delay` more and kills it. Fails when the child never got under way
    // or ended before it was killed.
    static ::testing::AssertionResult runAndKill(const std::string& testName, const std::filesystem::path& dataDir,
                                                 std::chrono::microseconds delay);
};

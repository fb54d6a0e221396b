#pragma once

#include "platform/foundation/FakeClock.h"
#include "platform/foundation/Log.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The base of most tests: a fresh world for every test. All shared instances are reset, the main
// run loop runs on a FakeClock, the data folder is a new temporary folder (with its own key/value
// store), the bundle is the build's bundle and the random source is SeededRandom(1). Log lines are
// kept in `logged` (and still shown when a test fails).
class BrinholdTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the fake clock, firing due timers and delayed calls in time order.
    void advance(int64_t ms);
    void runUntilIdle();
    bool loggedContains(const std::string& text) const;
    // A new start of the program on the same data folder and clock: every shared instance is
    // dropped, so the next use loads what was saved (wait for pending saves first).
    void restartKeepingData();

    std::shared_ptr<platform::FakeClock> clock;
    std::filesystem::path dataDir;
    std::vector<std::string> logged;

private:
    void useTestServices();

    std::unique_ptr<TemporaryFolder> temporaryFolder;
};

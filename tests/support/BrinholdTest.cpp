/*
 * Builds and tears down the fresh world each test gets. SetUp resets shared instances, captures
 * log lines, makes a temporary data folder and a fake clock, and then hands them to the platform
 * services through useTestServices. restartKeepingData repeats only the reset and that wiring, so
 * the folder and clock carry over. TearDown clears the log sink before printing what was captured
 * for a failed test, and removes the folder last.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <mutex>
#include "support/BuildPaths.h"

namespace {
// Guards `logged` between the sink and loggedContains; it sits at namespace scope, so every
// fixture shares it.
std::mutex loggedMutex;
}  // namespace

void BrinholdTest::SetUp()
{
    platform::SharedInstances::resetAll();
    // The sink captures `this`, which is why TearDown must clear it before the fixture goes away.
    platform::Log::setSink([this](platform::Log::Level, std::string_view line) {
        std::lock_guard lock(loggedMutex);
        logged.emplace_back(line);
    });
    temporaryFolder = std::make_unique<TemporaryFolder>();
    dataDir = temporaryFolder->path();
    clock = std::make_shared<platform::FakeClock>();
    // dataDir and clock must be set before this, since it hands both to the services.
    useTestServices();
    // The key/value store opens in dataDir on first use (most tests never touch it).
}

void BrinholdTest::useTestServices()
{
    platform::Paths::setDataDir(dataDir);
    platform::Bundle::main().setRoot(brinholdBundleDir());
    platform::RunLoop::main().setClock(clock);
    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(1));
}

void BrinholdTest::restartKeepingData()
{
    platform::SharedInstances::resetAll();
    useTestServices();
}

void BrinholdTest::TearDown()
{
    // Instances are dropped while the sink still records, and the sink is cleared before the
    // printout.
    platform::SharedInstances::resetAll();
    platform::Log::setSink({});
    if (HasFailure())
        for (const auto& line : logged)
            std::fprintf(stderr, "[log] %s\n", line.c_str());
    // The folder goes last, after everything that could write into it was dropped.
    temporaryFolder.reset();
}

void BrinholdTest::advance(int64_t ms) { platform::RunLoop::main().advance(ms); }

void BrinholdTest::runUntilIdle() { platform::RunLoop::main().runUntilIdle(); }

bool BrinholdTest::loggedContains(const std::string& text) const
{
    std::lock_guard lock(loggedMutex);
    return std::any_of(logged.begin(), logged.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

#include "support/BrinholdTest.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex loggedMutex;

std::filesystem::path makeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brinhold-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}
}  // namespace

void BrinholdTest::SetUp()
{
    platform::SharedInstances::resetAll();
    platform::Log::setSink([this](platform::Log::Level, std::string_view line) {
        std::lock_guard lock(loggedMutex);
        logged.emplace_back(line);
    });
    dataDir = makeTemporaryFolder();
    platform::Paths::setDataDir(dataDir);
    platform::Bundle::main().setRoot(BRINHOLD_BUNDLE_DIR);
    clock = std::make_shared<platform::FakeClock>();
    platform::RunLoop::main().setClock(clock);
    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(1));
    // The key/value store opens in dataDir on first use (most tests never touch it).
}

void BrinholdTest::TearDown()
{
    platform::SharedInstances::resetAll();
    platform::Log::setSink({});
    if (HasFailure())
        for (const auto& line : logged)
            std::fprintf(stderr, "[log] %s\n", line.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void BrinholdTest::advance(int64_t ms) { platform::RunLoop::main().advance(ms); }

void BrinholdTest::runUntilIdle() { platform::RunLoop::main().runUntilIdle(); }

bool BrinholdTest::loggedContains(const std::string& text) const
{
    std::lock_guard lock(loggedMutex);
    return std::any_of(logged.begin(), logged.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/static/GameInfo.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/SharedInstance.h"
#include "support/BuildPaths.h"

// Start-up work on the static data: decrypting and building the four data files, then preparing
// the floor data.
static void BM_LoadStaticData(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / "brinhold-bench-static-data";
    std::filesystem::create_directories(dataDir);
    for (auto _ : state) {
        // A fresh world each time: resetting drops the bundle and path settings too.
        platform::SharedInstances::resetAll();
        platform::Paths::setDataDir(dataDir);
        platform::Bundle::main().setRoot(brinholdBundleDir());
        const auto info = GameInfo::shareInstance();
        info->genFloorData();
        if (info->getMaxTowerId() != 7)
            state.SkipWithError("the static data did not load");
    }
    platform::SharedInstances::resetAll();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_LoadStaticData)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/battle/BattleData.h"
#include "model/battle/BattleDriver.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"
#include "support/BuildPaths.h"

namespace {
// The static data loaded once, a seeded source, and the starter team against floor 20 of tower 1.
class BattleBenchWorld {
public:
    BattleBenchWorld()
        : dataDir_(std::filesystem::temp_directory_path() / "brinhold-bench-battle")
    {
        std::filesystem::create_directories(dataDir_);
        platform::SharedInstances::resetAll();
        platform::Paths::setDataDir(dataDir_);
        platform::Bundle::main().setRoot(brinholdBundleDir());
        platform::Log::setSink([](platform::Log::Level, std::string_view) {});
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(7));
    }
    ~BattleBenchWorld()
    {
        platform::SharedInstances::resetAll();
        std::filesystem::remove_all(dataDir_);
    }

    std::shared_ptr<BattleDriver> newBattle() const
    {
        const auto info = GameInfo::shareInstance();
        MonsterItemArray slots;
        for (int32_t monster = 1; monster <= 3; ++monster) {
            auto slot = SlotInfo::create();
            slot->monsterId = monster;
            slot->monsterLevel = 2;
            slot->resetHpAndAttack();
            slot->prepareForBattle();
            slots.push_back(slot);
        }
        return std::make_shared<BattleDriver>(info->getGameTower(1), info->getGameFloor(20, 0), slots);
    }

private:
    std::filesystem::path dataDir_;
};
}  // namespace

// One whole floor battle through the headless driver, set-up and reward included.
static void BM_WholeFloorBattle(benchmark::State& state)
{
    BattleBenchWorld world;
    if (!GameInfo::shareInstance()->getGameFloor(20, 0)) {
        state.SkipWithError("the static data did not load");
        return;
    }
    for (auto _ : state) {
        auto driver = world.newBattle();
        benchmark::DoNotOptimize(driver->run({12}, 200));
    }
}
BENCHMARK(BM_WholeFloorBattle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One round of such a battle.
static void BM_OneRound(benchmark::State& state)
{
    BattleBenchWorld world;
    if (!GameInfo::shareInstance()->getGameFloor(20, 0)) {
        state.SkipWithError("the static data did not load");
        return;
    }
    auto driver = world.newBattle();
    for (auto _ : state) {
        if (driver->result() != BattleDriver::Result::Running) {
            state.PauseTiming();
            driver = world.newBattle();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(driver->playRound(5));
    }
}
BENCHMARK(BM_OneRound)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

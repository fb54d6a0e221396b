#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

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
// A floor of a tower and the team's monsters at one level.
struct BenchBattle {
    int32_t towerId;
    int32_t floorId;
    std::vector<int32_t> monsters;
    int32_t level;
};

// The starter team against floor 20 of tower 1: a short battle of few skills.
const BenchBattle kEasyBattle{1, 20, {1, 2, 3}, 2};
// Five weaker monsters against the boss of tower 3, which calls other enemies in: a long battle
// (about ten rounds) of five attacks a round.
const BenchBattle kHeavyBattle{3, 90, {1, 2, 3, 4, 5}, 2};

// The static data loaded once and a seeded source.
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

    std::shared_ptr<BattleDriver> newBattle(const BenchBattle& battle) const
    {
        const auto info = GameInfo::shareInstance();
        MonsterItemArray slots;
        for (size_t index = 0; index < battle.monsters.size(); ++index) {
            auto slot = SlotInfo::create();
            slot->slotIndex = static_cast<int32_t>(index);
            slot->monsterId = battle.monsters[index];
            slot->monsterLevel = battle.level;
            slot->resetHpAndAttack();
            slot->prepareForBattle();
            slots.push_back(slot);
        }
        return std::make_shared<BattleDriver>(info->getGameTower(battle.towerId), info->getGameFloor(battle.floorId, 0),
                                              slots);
    }

private:
    std::filesystem::path dataDir_;
};
}  // namespace

// Whole battles through the headless driver, set-up and reward included; `rounds` is the
// average length of the battles played.
static void playWholeBattles(benchmark::State& state, const BenchBattle& battle)
{
    BattleBenchWorld world;
    if (!GameInfo::shareInstance()->getGameFloor(battle.floorId, 0)) {
        state.SkipWithError("the static data did not load");
        return;
    }
    int64_t rounds = 0;
    for (auto _ : state) {
        auto driver = world.newBattle(battle);
        benchmark::DoNotOptimize(driver->run({12}, 200));
        rounds += driver->battleData()->getRoundCount();
    }
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}

static void BM_WholeFloorBattle(benchmark::State& state) { playWholeBattles(state, kEasyBattle); }
BENCHMARK(BM_WholeFloorBattle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_HeavyFloorBattle(benchmark::State& state) { playWholeBattles(state, kHeavyBattle); }
BENCHMARK(BM_HeavyFloorBattle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One round of such a battle.
static void BM_OneRound(benchmark::State& state)
{
    BattleBenchWorld world;
    if (!GameInfo::shareInstance()->getGameFloor(kEasyBattle.floorId, 0)) {
        state.SkipWithError("the static data did not load");
        return;
    }
    auto driver = world.newBattle(kEasyBattle);
    for (auto _ : state) {
        if (driver->result() != BattleDriver::Result::Running) {
            state.PauseTiming();
            driver = world.newBattle(kEasyBattle);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(driver->playRound(5));
    }
}
BENCHMARK(BM_OneRound)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

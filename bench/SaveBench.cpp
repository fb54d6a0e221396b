#include <benchmark/benchmark.h>

#include "SaveBenchModels.h"
#include "model/GameSaveWriter.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/FakeClock.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"

namespace {

// The game's player with every card of the game's own data collected (about 150), on a fake clock.
class PlayerSaveWorld {
public:
    PlayerSaveWorld()
    {
        platform::Log::setSink([](platform::Log::Level, std::string_view) {});
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(7));
        platform::RunLoop::main().setClock(std::make_shared<platform::FakeClock>());
        player = GameData::shareInstance();
        player->isNewer = 0;
        auto info = GameInfo::shareInstance();
        for (int32_t monsterId = 1; monsterId < 10'000; ++monsterId)
            if (info->getGameMonster(monsterId))
                cards += player->addMonsterCard(monsterId) ? 1 : 0;
    }

    void count(benchmark::State& state) const
    {
        state.counters["cards"] = cards;
        state.counters["bytes"] = static_cast<double>(player->getObjectJsonString()->size());
    }

    BenchWorld world;  // first: the data folder and bundle the player is made from
    std::shared_ptr<GameData> player;
    int cards = 0;
};

// The part of a save that stays on the main thread: the snapshots and the hand-off to the writer.
void SaveMainThreadPart(benchmark::State& state)
{
    PlayerSaveWorld world;
    for (auto _ : state) {
        world.player->saveObject(true);
        state.PauseTiming();
        GameSaveWriter::shareInstance()->waitUntilIdle();
        state.ResumeTiming();
    }
    world.count(state);
}
BENCHMARK(SaveMainThreadPart)->Unit(benchmark::kMicrosecond);

// A whole save of the player with its companion entries: snapshots, JSON text, encryption and the
// durable store write.
void SaveWhole(benchmark::State& state)
{
    PlayerSaveWorld world;
    for (auto _ : state)
        world.player->saveObject(false);
    world.count(state);
}
BENCHMARK(SaveWhole)->Unit(benchmark::kMillisecond);

// The reference a whole save is held against: one durable write of 100 KB in the same run.
void SaveReferenceWrite100KB(benchmark::State& state)
{
    BenchWorld world;
    auto& store = platform::KeyValueStore::standard();
    const std::string entry(100'000, 'Q');
    for (auto _ : state)
        store.setString("Reference", entry);
}
BENCHMARK(SaveReferenceWrite100KB)->Unit(benchmark::kMillisecond);

} // namespace

#include <benchmark/benchmark.h>

#include "SaveBenchModels.h"
#include "model/GameSaveWriter.h"

namespace {

// The part of a save that stays on the main thread: the snapshot and the hand-off to the writer.
void SaveMainThreadPart(benchmark::State& state)
{
    BenchWorld world;
    auto player = makeBenchPlayer();
    for (auto _ : state) {
        player->saveObject(true);
        state.PauseTiming();
        GameSaveWriter::shareInstance()->waitUntilIdle();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(player->getObjectJsonString()->size());
}
BENCHMARK(SaveMainThreadPart)->Unit(benchmark::kMicrosecond);

// A whole save: snapshot, JSON text, encryption and the durable store write.
void SaveWhole(benchmark::State& state)
{
    BenchWorld world;
    auto player = makeBenchPlayer();
    for (auto _ : state)
        player->saveObject(false);
}
BENCHMARK(SaveWhole)->Unit(benchmark::kMillisecond);

} // namespace

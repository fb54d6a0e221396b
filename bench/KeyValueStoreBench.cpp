#include "platform/foundation/KeyValueStore.h"

#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {
// A store in a fresh temporary folder, removed afterwards.
struct TemporaryStore {
    TemporaryFolder folder;
    platform::KeyValueStore store{folder.path() / "store.sqlite"};
};

// One saved entry the size of an encrypted player state (about 60 KB of Base64 text).
void KeyValueStoreWriteEntry(benchmark::State& state)
{
    TemporaryStore temporary;
    std::string entry(60'000, 'Q');
    for (auto _ : state)
        temporary.store.setString("Player", entry);
}
BENCHMARK(KeyValueStoreWriteEntry)->Unit(benchmark::kMillisecond);

void KeyValueStoreReadEntry(benchmark::State& state)
{
    TemporaryStore temporary;
    temporary.store.setString("Player", std::string(60'000, 'Q'));
    for (auto _ : state)
        benchmark::DoNotOptimize(temporary.store.stringForKey("Player"));
}
BENCHMARK(KeyValueStoreReadEntry)->Unit(benchmark::kMicrosecond);
}  // namespace

/*
 * Times turning one encrypted monster list back into objects: 300 generated monsters are
 * serialized and encrypted once before the loop, so each iteration pays only the decryption and
 * the parse.
 */
#include <benchmark/benchmark.h>

#include "BaseFunction/AppDataHelper.h"
#include "SaveBenchModels.h"

namespace {

// Decrypting a monster data file of 300 monsters and building its objects.
void DataFileDecryptAndBuild(benchmark::State& state)
{
    BenchWorld world;
    auto list = BenchMonsterList::create();
    for (int32_t i = 0; i < 300; ++i)
        list->monsters.push_back(makeBenchMonster(i + 1));
    const std::string encrypted = *AppDataHelper::getEncryptString(*list->getObjectJsonString());
    for (auto _ : state) {
        auto plain = AppDataHelper::getDecryptString(encrypted);
        benchmark::DoNotOptimize(GameBase::genLocalObjectFromString<BenchMonsterList>(*plain));
    }
    // Reports the size of the encrypted text, not of the JSON it decrypts to.
    state.counters["bytes"] = static_cast<double>(encrypted.size());
}
BENCHMARK(DataFileDecryptAndBuild)->Unit(benchmark::kMillisecond);

} // namespace

#include <benchmark/benchmark.h>

#include "net/Encrypt3DESandBase64.h"
#include "net/NetService.h"
#include "net/RequestBodyEncoder.h"

// One server envelope of a 100 KB payload, both ways: JSON, triple-DES, Base64 and back.
static void BM_EnvelopeRoundTrip100KB(benchmark::State& state) {
    Json arg = {{"user_id", 1001}, {"level", 12}, {"data", std::string(100 * 1024, 'b')}};
    Json fields = RequestBodyEncoder::requestFields("UPLOADBACKUPDATA", arg);
    for (auto _ : state) {
        std::string body = RequestBodyEncoder::encode(fields);
        auto payload = NetService::payloadOfReply(body);
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_EnvelopeRoundTrip100KB)->Unit(benchmark::kMillisecond);

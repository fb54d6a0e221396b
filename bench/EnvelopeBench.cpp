#include <benchmark/benchmark.h>

#include "net/NetService.h"
#include "net/RequestBodyEncoder.h"
#include "platform/crypto/Crypto.h"

namespace {

// The request of a 100 KB payload, as the game sends it.
Json largeRequestFields() {
    Json arg = {{"user_id", 1001}, {"level", 12}, {"data", std::string(100 * 1024, 'b')}};
    return RequestBodyEncoder::requestFields("UPLOADBACKUPDATA", arg);
}

}  // namespace

// One server envelope of a 100 KB payload, both ways: JSON, triple-DES, Base64 and back.
static void BM_EnvelopeRoundTrip100KB(benchmark::State& state) {
    Json fields = largeRequestFields();
    for (auto _ : state) {
        std::string body = RequestBodyEncoder::encode(fields);
        auto payload = NetService::payloadOfReply(body);
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_EnvelopeRoundTrip100KB)->Unit(benchmark::kMillisecond);

// The yardstick of the envelope: the same JSON text through triple-DES alone, both ways.
static void BM_EnvelopeCipherOnly100KB(benchmark::State& state) {
    std::string text = largeRequestFields().dump();
    std::string key(24, 'k');
    std::string iv(8, 'i');
    for (auto _ : state) {
        auto cipher = platform::Crypto::tripleDesCbcEncrypt(key, iv, text);
        auto plain = platform::Crypto::tripleDesCbcDecrypt(key, iv, *cipher);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_EnvelopeCipherOnly100KB)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include <ctime>

#include "app/GameLaunch.h"
#include "net/NetService.h"
#include "net/RequestBodyEncoder.h"
#include "platform/crypto/Crypto.h"

namespace {

// The request of a 100 KB payload, as the game sends it.
Json largeRequestFields() {
    Json arg = {{"user_id", 1001}, {"level", 12}, {"data", std::string(100 * 1024, 'b')}};
    return RequestBodyEncoder::requestFields("UPLOADBACKUPDATA", arg);
}

// One server envelope both ways: JSON, triple-DES, Base64 and back. The body's buffer is kept from
// one round trip to the next.
class EnvelopeRoundTrip {
public:
    void operator()() {
        RequestBodyEncoder::encode(fields_, body_);
        auto payload = NetService::payloadOfReply(body_);
        benchmark::DoNotOptimize(payload);
    }

private:
    Json fields_ = largeRequestFields();
    std::string body_;
};

// The yardstick of the envelope: the same JSON text through triple-DES alone, both ways.
class CipherRoundTrip {
public:
    void operator()() {
        auto cipher = platform::Crypto::tripleDesCbcEncrypt(key_, iv_, text_);
        auto plain = platform::Crypto::tripleDesCbcDecrypt(key_, iv_, *cipher);
        benchmark::DoNotOptimize(plain);
    }

private:
    std::string text_ = largeRequestFields().dump();
    std::string key_ = std::string(24, 'k');
    std::string iv_ = std::string(8, 'i');
};

// Under the game's allocator settings, which decide whether memory freed by one round trip stays for
// the next or goes back to the system.
template <class RoundTrip>
void runRoundTrips(benchmark::State& state) {
    GameLaunch::tuneAllocator();
    RoundTrip roundTrip;
    for (auto _ : state) roundTrip();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 100 * 1024);
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// CPU time, not wall time: on a busy machine the wall clock also counts the waits for a core.
double secondsOf(auto&& work) {
    double start = threadCpuSeconds();
    work();
    return threadCpuSeconds() - start;
}

}  // namespace

static void BM_EnvelopeRoundTrip100KB(benchmark::State& state) { runRoundTrips<EnvelopeRoundTrip>(state); }
BENCHMARK(BM_EnvelopeRoundTrip100KB)->Unit(benchmark::kMillisecond);

static void BM_EnvelopeCipherOnly100KB(benchmark::State& state) { runRoundTrips<CipherRoundTrip>(state); }
BENCHMARK(BM_EnvelopeCipherOnly100KB)->Unit(benchmark::kMillisecond);

// The budget's ratio, envelope over yardstick, from pairs run back to back so that both meet the
// same load on a shared machine: "ratio" is the sum of the envelopes over the sum of the yardsticks.
static void BM_EnvelopeOverCipherRatio100KB(benchmark::State& state) {
    GameLaunch::tuneAllocator();
    EnvelopeRoundTrip envelope;
    CipherRoundTrip cipher;
    double envelopeSeconds = 0;
    double cipherSeconds = 0;
    for (auto _ : state) {
        envelopeSeconds += secondsOf(envelope);
        cipherSeconds += secondsOf(cipher);
    }
    auto perPair = static_cast<double>(state.iterations());
    state.counters["envelope_ms"] = 1000 * envelopeSeconds / perPair;
    state.counters["cipher_ms"] = 1000 * cipherSeconds / perPair;
    state.counters["ratio"] = envelopeSeconds / cipherSeconds;
}
BENCHMARK(BM_EnvelopeOverCipherRatio100KB)->Unit(benchmark::kMillisecond);

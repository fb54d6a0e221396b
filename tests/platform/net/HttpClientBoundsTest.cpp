#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "platform/foundation/Paths.h"
#include "platform/foundation/Settings.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainLoopWait.h"

using brinhold_test::runMainLoopUntil;
using platform::HttpClient;
using platform::HttpResponse;
namespace fs = std::filesystem;

namespace {

constexpr size_t kChunk = 64 * 1024;

// The memory the process has held at most since the last reset (Linux keeps the peak per process).
int64_t peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

bool resetPeakResident() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

// The address sanitizer keeps freed memory resident in its quarantine and the thread sanitizer keeps
// shadow memory and access history beside every allocation: under either the peak tells nothing about
// the memory in use. gcc names them by macro, clang by feature.
constexpr bool peakIsMemoryInUse =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    false;
#elif defined(__has_feature)
    !(__has_feature(address_sanitizer) || __has_feature(thread_sanitizer));
#else
    true;
#endif

// Replies that never end on their own: sent in chunks without an announced length, as fast as the
// client reads them, a byte at a time, or with long pauses. Counts what it managed to send.
class StreamingServer {
public:
    StreamingServer()
    {
        server_.set_keep_alive_max_count(1);
        auto stream = [this](size_t total, int64_t pauseMs, size_t piece) {
            return [this, total, pauseMs, piece](size_t offset, httplib::DataSink& sink) {
                if (offset >= total || stopping_) {
                    sink.done();
                    return true;
                }
                for (int64_t waited = 0; waited < pauseMs && !stopping_; waited += 10)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const std::string data(std::min(piece, total - offset), 'x');
                if (!sink.write(data.data(), data.size())) return false;
                sent += data.size();
                return true;
            };
        };
        server_.Post("/big", [stream](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", stream(50u << 20, 0, kChunk));
        });
        server_.Get("/chunked", [stream](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/zip", stream(10u << 20, 0, kChunk));
        });
        server_.Get("/trickle", [stream](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/zip", stream(1u << 20, 100, 1));
        });
        server_.Get("/stall", [stream](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/zip", stream(1u << 20, 120000, kChunk));
        });
        port_ = server_.start();
    }
    ~StreamingServer()
    {
        stopping_ = true;
        server_.stopAndJoin();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::atomic<size_t> sent{0};

private:
    brinhold_test::LoopbackHttpServer server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
};

class HttpClientBoundsTest : public BrinholdTest {
protected:
    HttpResponse complete(const std::function<void(HttpClient&, HttpClient::Completion)>& request)
    {
        std::vector<HttpResponse> done;
        HttpClient client;
        request(client, [&](const HttpResponse& response) { done.push_back(response); });
        EXPECT_TRUE(runMainLoopUntil([&] { return !done.empty(); }, 60000));
        return done.empty() ? HttpResponse{} : done.front();
    }
    fs::path file() const { return platform::Paths::dataDir() / "dungeon.zip"; }

    StreamingServer server;
};

TEST_F(HttpClientBoundsTest, AReplyLargerThanItsBoundIsStoppedWhileItArrives)
{
    ASSERT_TRUE(resetPeakResident());
    const int64_t startKb = peakResidentKb();
    auto response = complete([&](HttpClient& client, HttpClient::Completion done) {
        client.post(server.url("/big"), "body", {}, 0, std::move(done));
    });
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("more than 8388608 bytes"), std::string::npos) << response.error;
    EXPECT_LT(server.sent, 50u << 20);
    // The 50 MB never were in memory at once: at most the 8 MB bound (and its string's growth).
    if (peakIsMemoryInUse)
        EXPECT_LT(peakResidentKb() - startKb, 24 * 1024);
}

TEST_F(HttpClientBoundsTest, AChunkedDownloadOverItsBoundFailsAndLeavesNoFile)
{
    std::vector<double> progress;
    auto response = complete([&](HttpClient& client, HttpClient::Completion done) {
        client.download(server.url("/chunked"), file(), [&](double f) { progress.push_back(f); }, std::move(done),
                        1 << 20);
    });
    EXPECT_FALSE(response.ok);
    EXPECT_LE(response.downloadedBytes, 1 << 20);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(file().string() + ".part"));
}

TEST_F(HttpClientBoundsTest, ATricklingDownloadFailsAtItsDeadline)
{
    platform::Settings::shared().setOverride("net.downloadDeadlineMs", 1500);
    auto response = complete([&](HttpClient& client, HttpClient::Completion done) {
        client.download(server.url("/trickle"), file(), {}, std::move(done));
    });
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(file().string() + ".part"));
}

TEST_F(HttpClientBoundsTest, ADownloadThatStopsMovingFailsAtItsStallLimit)
{
    platform::Settings::shared().setOverride("net.downloadStallMs", 1000);
    auto response = complete([&](HttpClient& client, HttpClient::Completion done) {
        client.download(server.url("/stall"), file(), {}, std::move(done));
    });
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(fs::exists(file()));
}

}  // namespace

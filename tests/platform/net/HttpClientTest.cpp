/*
 * Tests the HTTP client against a loopback server that each test fills with canned answers. Every
 * test queues requests or downloads, runs the main loop until the completion callbacks have fired,
 * then checks the response fields and the files left on disk. SetUp makes a fresh client before
 * starting the server, and TearDown stops the server. finish() destroys the client after the first
 * completion and drains the loop, so a duplicate completion would still show up in the returned
 * list.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Paths.h"

using brinhold_test::LoopbackGameServer;
using brinhold_test::runMainLoopUntil;
using platform::HttpClient;
using platform::HttpResponse;
namespace fs = std::filesystem;

namespace {

// A missing or unreadable file reads as an empty string, so a comparison simply fails.
std::string read(const fs::path& path) { return platform::Files::read(path).value_or(""); }

class HttpClientTest : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        client = std::make_unique<HttpClient>();  // posts to this test's main loop
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        server.stop();
        BrinholdTest::TearDown();
    }
    std::string url(const std::string& path) const { return "http://" + server.host() + path; }
    // Each test gets its own data directory, so the target starts out absent unless a test writes
    // it.
    fs::path file() const { return platform::Paths::dataDir() / "down.zip"; }

    // Waits for the one completion of a request and checks that no second one follows.
    std::vector<HttpResponse> finish(std::vector<HttpResponse>& completions) {
        EXPECT_TRUE(runMainLoopUntil([&] { return !completions.empty(); }));
        client.reset();  // joins the worker: anything still owed would have been posted by now
        // Runs whatever the worker posted before it was joined, so a second completion lands in
        // the list before it is returned.
        runUntilIdle();
        return completions;
    }

    LoopbackGameServer server;
    std::unique_ptr<HttpClient> client;
};

TEST_F(HttpClientTest, DownloadWritesTheFileAndReportsProgressBeforeTheEnd) {
    // 300000 bytes; the completion callback checks that progress arrived before it ran.
    std::string content(300000, 'd');
    server.serveFile("/a/data.zip", content);
    std::vector<double> progress;
    std::vector<HttpResponse> done;
    client->download(url("/a/data.zip"), file(), [&](double f) { progress.push_back(f); },
                     [&](const HttpResponse& r) {
                         EXPECT_FALSE(progress.empty());
                         done.push_back(r);
                     });
    auto completions = finish(done);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].ok);
    EXPECT_EQ(completions[0].downloadedBytes, 300000);
    EXPECT_EQ(read(file()), content);
    // Progress is a fraction that ends at exactly 1.0 on success.
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    // After success, no ".part" sibling of the target is left beside it.
    EXPECT_FALSE(fs::exists(file().string() + ".part"));
}

TEST_F(HttpClientTest, AGetAnswersItsBodyAndAnErrorStatusIsAFailure) {
    server.serveFile("/v/info.json", R"({"ver":2})");
    server.serveFile("/v/gone.json", "missing", 404);
    std::vector<HttpResponse> done;
    client->send("GET", url("/v/info.json"), "", {}, 5000, [&](const HttpResponse& r) { done.push_back(r); });
    client->send("GET", url("/v/gone.json"), "", {}, 5000, [&](const HttpResponse& r) { done.push_back(r); });
    ASSERT_TRUE(runMainLoopUntil([&] { return done.size() == 2; }));
    // Both requests run at once and may finish in either order, so the ok flag tells them apart.
    auto ok = done[0].ok ? done[0] : done[1];
    auto failed = done[0].ok ? done[1] : done[0];
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.body, R"({"ver":2})");
    EXPECT_FALSE(failed.ok);
    // An HTTP error is a failure but still reports the server's status.
    EXPECT_EQ(failed.status, 404);
}

TEST_F(HttpClientTest, FailedDownloadLeavesTheOlderFileAlone) {
    // An existing file that the failed download must not touch.
    std::ofstream(file()) << "older";
    server.serveFile("/gone.zip", "not found page", 404);
    std::vector<HttpResponse> done;
    client->download(url("/gone.zip"), file(), {}, [&](const HttpResponse& r) { done.push_back(r); });
    auto completions = finish(done);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].ok);
    EXPECT_EQ(completions[0].status, 404);
    // The 404 page's body never replaces the existing file.
    EXPECT_EQ(read(file()), "older");
}

TEST_F(HttpClientTest, RedirectsAreFollowedButAnUnresolvedRedirectIsAFailure) {
    // The fourth argument is the redirect target, here another path on the same server.
    server.serveFile("/moved", "", 302, url("/here"));
    server.serveFile("/here", "content");
    server.serveFile("/stuck", "", 302);  // no target: curl cannot follow it
    std::vector<HttpResponse> moved, stuck;
    client->download(url("/moved"), file(), {}, [&](const HttpResponse& r) { moved.push_back(r); });
    // A second target, so the two downloads never write the same file.
    client->download(url("/stuck"), platform::Paths::dataDir() / "stuck", {},
                     [&](const HttpResponse& r) { stuck.push_back(r); });
    ASSERT_TRUE(runMainLoopUntil([&] { return !moved.empty() && !stuck.empty(); }));
    EXPECT_TRUE(moved[0].ok);
    EXPECT_EQ(read(file()), "content");
    EXPECT_FALSE(stuck[0].ok);
    // An unfollowed redirect stays a failure with its 302 status.
    EXPECT_EQ(stuck[0].status, 302);
}

TEST_F(HttpClientTest, OnlyWebUrlsAreOpened) {
    std::vector<HttpResponse> done;
    // Four refused addresses: the file, ftp and javascript schemes and an empty string.
    for (const char* bad : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "javascript:alert(1)"}) {
        client->download(bad, file(), {}, [&](const HttpResponse& r) { done.push_back(r); });
    }
    // Refused addresses still complete through their callbacks on the main loop.
    ASSERT_TRUE(runMainLoopUntil([&] { return done.size() == 4; }));
    for (auto& response : done) EXPECT_FALSE(response.ok);
    // No refused download creates the target file.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(HttpClient::isWebUrl("HTTPS://example.org/a"));
    // The scheme matches regardless of case, but a scheme with no host is not a web address.
    EXPECT_FALSE(HttpClient::isWebUrl("http://"));
}

TEST_F(HttpClientTest, SlowAnswerTimesOutAsAFailure) {
    // The server holds its answer for 5000 ms, far longer than the timeout of 200 passed to the
    // post below.
    server.setBehaviour("", {.delayMs = 5000});
    std::vector<HttpResponse> done;
    client->post(url("/BHApi.ashx"), "body", {}, 200, [&](const HttpResponse& r) { done.push_back(r); });
    auto completions = finish(done);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].ok);
    // A timeout carries an error message, unlike a plain HTTP error status.
    EXPECT_FALSE(completions[0].error.empty());
}

TEST_F(HttpClientTest, CancelCompletesOnceAsCancelled) {
    server.setBehaviour("", {.delayMs = 5000});
    std::vector<HttpResponse> done;
    auto id = client->post(url("/BHApi.ashx"), "body", {}, 0, [&](const HttpResponse& r) { done.push_back(r); });
    // Cancelled right away, long before the delayed answer could arrive.
    client->cancel(id);
    auto completions = finish(done);
    // Even with a cancel, the request still completes exactly once.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].cancelled);
    EXPECT_FALSE(completions[0].ok);
}

}  // namespace

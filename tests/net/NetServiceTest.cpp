/*
 * Sends NetService requests to a loopback game server and checks three things: what arrives there,
 * what the caller's completion receives, and what is logged. The send helper keeps each service
 * only until its first completion. It then destroys the service and drains the main loop, so a
 * second completion would still appear in the returned list. SetUp caps the request time-out at
 * 300 ms through a settings override, and single tests raise or lower it. The cases span the
 * envelope, payload-free replies, large replies, a missing or unreachable server, the edition,
 * completion-less and echoing requests, bursts and file downloads.
 */
#include "net/NetService.h"

#include <gtest/gtest.h>

#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"
#include "net/Encrypt3DESandBase64.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Settings.h"

using brinhold_test::LoopbackGameServer;
using brinhold_test::runMainLoopUntil;
using Fault = LoopbackGameServer::Fault;

namespace {

struct ServiceOutcome {
    Json result;
    bool ok;
};

class NetServiceTest : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        ASSERT_TRUE(server.start());
        // Far below the 3000 ms delay case, so that case ends in a time-out quickly.
        platform::Settings::shared().setOverride("server.timeoutMs", 300);
    }
    void TearDown() override {
        server.stop();
        BrinholdTest::TearDown();
    }

    // Sends one method and returns every completion it got, after making sure no second one comes.
    std::vector<ServiceOutcome> send(const std::string& method, const Json& para = Json()) {
        std::vector<ServiceOutcome> outcomes;
        auto net = std::make_unique<NetService>();
        net->loadRequestOfType(method, para, [&](const Json& result, bool ok) { outcomes.push_back({result, ok}); });
        EXPECT_TRUE(runMainLoopUntil([&] { return !outcomes.empty(); }));
        // Destroying the service and then running to idle lets any further completion for this
        // request land in outcomes before they are returned.
        net.reset();
        runUntilIdle();
        return outcomes;
    }

    LoopbackGameServer server;
};

TEST_F(NetServiceTest, RequestReachesTheServerInTheExactEnvelope) {
    Json para = {{"user_id", 1001}, {"nick_name", "Åsa"}, {"friends", {"g:1", "g:2"}}};
    send("IMPORTFRIENDS", para);
    send("DATE");

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "IMPORTFRIENDS");
    EXPECT_EQ(requests[0].arg, para);
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded; charset=utf-8");
    Json expected = {{"method", "IMPORTFRIENDS"}, {"arg", para}};
    // The body is the 3DES-and-Base64 encryption of the compact dump of method and arg, so key
    // order and spacing must match that dump byte for byte.
    EXPECT_EQ(requests[0].body, Encrypt3DESandBase64::encryptStringWithKey(expected.dump()));
    // A method sent without arguments still carries an empty arg object.
    EXPECT_EQ(Encrypt3DESandBase64::decryptStringWithKey(requests[1].body), R"({"method":"DATE","arg":{}})");
}

TEST_F(NetServiceTest, RepliesWithoutPayloadStillCompleteTheExchange) {
    // Replies that do not decode still complete as successes with a null result but are logged. A
    // status code, a dropped connection or a time-out completes as a failure and is logged with
    // its reason.
    struct Case {
        const char* what;
        Json document;  // null: the behaviour alone decides
        LoopbackGameServer::Behaviour behaviour;
        Json result;
        bool ok;
        const char* logged = nullptr;  // the reason the failure is logged with; nothing logged when null
    } cases[] = {
        {"payload", {{"result", {{"date", 5}}}}, {}, {{"date", 5}}, true},
        {"zero", {{"result", 0}}, {}, 0, true},
        {"empty object", {{"result", Json::object()}}, {}, Json::object(), true},
        {"null result", {{"result", nullptr}}, {}, Json(), true},
        {"no result member", {{"other", 1}}, {}, Json(), true},
        {"not an object", Json::array({1, 2}), {}, Json(), true, "the reply does not decode"},
        {"empty body", Json(), {.fault = Fault::emptyBody}, Json(), true},
        {"garbage", Json(), {.fault = Fault::garbage}, Json(), true, "the reply does not decode"},
        {"server error", {{"result", 1}}, {.fault = Fault::status, .status = 500}, Json(), false, "HTTP status 500"},
        {"not found", {{"result", 1}}, {.fault = Fault::status, .status = 404}, Json(), false, "HTTP status 404"},
        {"unresolved redirect", {{"result", 1}}, {.fault = Fault::status, .status = 300}, Json(), false, "HTTP status 300"},
        {"not modified", {{"result", 1}}, {.fault = Fault::status, .status = 304}, Json(), false, "HTTP status 304"},
        {"dropped connection", {{"result", 1}}, {.fault = Fault::drop}, Json(), false, ""},
        {"past the time-out", {{"result", 1}}, {.delayMs = 3000}, Json(), false, "timed out"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null document keeps the reply stored by an earlier case, because only the behaviour
        // decides then.
        if (!c.document.is_null()) server.setReply("QUERYUSER", c.document);
        server.setBehaviour("QUERYUSER", c.behaviour);
        // Only log lines written during this case are searched.
        const size_t linesBefore = logged.size();
        auto outcomes = send("QUERYUSER", {{"user_id", 7}});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].result, c.result);
        EXPECT_EQ(outcomes[0].ok, c.ok);
        // Once, by method and reason; never the request's fields, the reply or the server's address.
        std::vector<std::string> failures;
        for (size_t line = linesBefore; line < logged.size(); ++line)
            if (logged[line].find("server request") != std::string::npos) failures.push_back(logged[line]);
        if (!c.logged) {
            // The streamed front() is evaluated only when the expectation fails, and then failures
            // is not empty.
            EXPECT_TRUE(failures.empty()) << failures.front();
            continue;
        }
        ASSERT_EQ(failures.size(), 1u);
        // An empty reason, as for the dropped connection, makes this check match only the method
        // prefix.
        EXPECT_NE(failures[0].find(std::string("server request QUERYUSER failed: ") + c.logged), std::string::npos) << failures[0];
        for (const std::string& secret : {server.host(), std::string("user_id"), std::string("127.0.0.1")})
            EXPECT_EQ(failures[0].find(secret), std::string::npos) << failures[0];
    }
}

TEST_F(NetServiceTest, RepliesOfEverySizeAreReadInTurn) {
    // Raised because a 2 MiB reply has to be encrypted, sent and decrypted within one request's
    // limit.
    platform::Settings::shared().setOverride("server.timeoutMs", 20000);  // megabytes through triple-DES
    // Large, past what the envelope's buffers keep, then small again: each is read whole.
    for (size_t length : {size_t(100 * 1024), size_t(2 * 1024 * 1024), size_t(5), size_t(100 * 1024)}) {
        SCOPED_TRACE(length);
        // A 5-byte reply right after a 2 MiB one checks that nothing of the longer earlier reply
        // stays in the shorter later one.
        Json result = {{"data", std::string(length, 'r')}};
        server.setReply("DOWNLOADBACKUPDATA", {{"result", result}});
        auto outcomes = send("DOWNLOADBACKUPDATA", {{"user_id", 7}});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes[0].ok);
        EXPECT_TRUE(outcomes[0].result == result);  // not printed: megabytes
    }
}

TEST_F(NetServiceTest, WithoutAServerEveryRequestFailsFast) {
    // With IsEnVersion off and server.host empty, the request fails without reaching the server,
    // and the reason is logged.
    platform::Settings::shared().setOverride("IsEnVersion", false);
    platform::Settings::shared().setOverride("server.host", "");
    auto outcomes = send("DATE");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(loggedContains("server request DATE failed: no game server is set"));

    // The port is read before stopping, so the host can then name an address where nothing
    // listens.
    int port = server.port();
    server.stop();
    platform::Settings::shared().setOverride("server.host", "127.0.0.1:" + std::to_string(port));
    outcomes = send("DATE");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_TRUE(loggedContains("server request DATE failed: connection refused or unreachable"));
}

TEST_F(NetServiceTest, EditionIsChosenOnceAtCreation) {
    platform::Settings::shared().setOverride("IsEnVersion", false);
    platform::Settings::shared().setOverride("server.hostEn", "");
    // The service reads the edition when it is built. Switching IsEnVersion afterwards leaves its
    // endpoint on server.host. A service built after the switch uses the emptied server.hostEn and
    // gets an empty endpoint.
    NetService net;
    platform::Settings::shared().setOverride("IsEnVersion", true);
    EXPECT_EQ(net.endpoint(), "http://" + server.host() + "/BHApi.ashx");
    EXPECT_EQ(NetService().endpoint(), "");
}

TEST_F(NetServiceTest, RequestWithoutCompletionStillGoesOut) {
    NetService net;
    // No completion is given, so the test waits on the server's record of LOG requests instead.
    net.loadRequestOfType("LOG", {{"message", "cancelled"}});
    ASSERT_TRUE(runMainLoopUntil([&] { return !server.requestsFor("LOG").empty(); }));
    EXPECT_EQ(server.requestsFor("LOG")[0].arg["message"], "cancelled");
}

TEST_F(NetServiceTest, EchoingVariantHandsBackTheCallersArguments) {
    server.setReply("DATE", {{"result", nullptr}});
    NetService net;
    std::vector<std::tuple<std::optional<Json>, std::optional<Json>, bool>> outcomes;
    // nullopt arguments go out as an empty arg object and come back as an absent para. The null
    // result arrives as a present null.
    net.loadRequestOfTypes("DATE", std::nullopt, [&](auto& result, auto& para, bool ok) {
        outcomes.emplace_back(result, para, ok);
    });
    ASSERT_TRUE(runMainLoopUntil([&] { return !outcomes.empty(); }));
    auto& [result, para, ok] = outcomes[0];
    EXPECT_TRUE(result.has_value() && result->is_null());
    EXPECT_FALSE(para.has_value());
    EXPECT_TRUE(ok);
    EXPECT_EQ(server.requestsFor("DATE")[0].arg, Json::object());
}

TEST_F(NetServiceTest, ABurstOfRequestsIsAnsweredWithinAShortTimeOut) {
    // A login and a level report for each of many levels gained at once, all under way together; a
    // connection attempt the server's queue dropped would be retried only after a second. The second
    // burst goes over the connections the first one left open.
    platform::Settings::shared().setOverride("server.timeoutMs", 800);
    NetService net;
    for (int burst = 0; burst < 2; ++burst) {
        std::vector<bool> answers;
        auto collect = [&](const Json&, bool ok) { answers.push_back(ok); };
        net.loadRequestOfType("AUTHORIZE", {{"authorize_id", "G:1"}, {"nick_name", "Rin"}, {"level", 1}}, collect);
        for (int level = 2; level <= 24; ++level)
            net.loadRequestOfType("UPLEVEL", {{"user_id", 1}, {"level", level}}, collect);
        ASSERT_TRUE(runMainLoopUntil([&] { return answers.size() == 24; }));
        EXPECT_EQ(std::count(answers.begin(), answers.end(), false), 0) << "burst " << burst;
    }
}

TEST_F(NetServiceTest, DownloadReportsProgressThenTheSize) {
    server.serveFile("/GD/d1.zip", std::string(50000, 'z'));
    server.serveFile("/GD/none.zip", "", 500);
    NetService net;
    std::vector<std::tuple<Json, bool, bool, double>> reports, failed;
    auto path = platform::Paths::dataDir() / "d1.zip";
    net.downFilesOfType("http://" + server.host() + "/GD/d1.zip", path,
                        [&](const Json& object, bool success, bool progress, double fraction) {
                            reports.emplace_back(object, success, progress, fraction);
                        });
    net.downFilesOfType("http://" + server.host() + "/GD/none.zip", platform::Paths::dataDir() / "none.zip",
                        [&](const Json& object, bool success, bool progress, double fraction) {
                            failed.emplace_back(object, success, progress, fraction);
                        });
    ASSERT_TRUE(runMainLoopUntil([&] {
        // Waits until the last report of the good download is no longer a progress report and the
        // failing download has reported.
        return !reports.empty() && !std::get<2>(reports.back()) && !failed.empty();
    }));
    EXPECT_GE(reports.size(), 2u);
    EXPECT_TRUE(std::get<2>(reports.front()));
    // The final report carries the byte count 50000 as its object, success, no progress flag and
    // fraction 1.0. The first report is a progress report.
    EXPECT_EQ(reports.back(), std::make_tuple(Json(50000), true, false, 1.0));
    ASSERT_EQ(failed.size(), 1u);
    // A 500 gives exactly one report: null object, no success, no progress and fraction 0.
    EXPECT_EQ(failed[0], std::make_tuple(Json(), false, false, 0.0));
}

}  // namespace

TEST_F(NetServiceTest, AFailedDownloadIsLoggedByItsFileAndReasonNeverItsAddress) {
    server.serveFile("/GD/none.zip", "", 500);
    const std::string address = "http://" + server.host();
    const std::string port = std::to_string(server.port());
    // Each download builds its own service and waits for its first report that is not progress.
    auto download = [&](const std::string& file) {
        NetService net;
        bool ended = false;
        net.downFilesOfType(address + "/GD/" + file, platform::Paths::dataDir() / file,
                            [&](const Json&, bool, bool progress, double) { ended = ended || !progress; });
        EXPECT_TRUE(runMainLoopUntil([&] { return ended; }));
    };
    download("none.zip");
    server.stop();  // nothing answers at the address any more: curl's own text would name it
    download("gone.zip");

    EXPECT_TRUE(loggedContains("download of none.zip failed: HTTP status 500"));
    EXPECT_TRUE(loggedContains("download of gone.zip failed: connection refused or unreachable"));
    // Every line logged during the test is searched for both the loopback address and the port.
    for (const auto& line : logged) {
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        EXPECT_EQ(line.find(port), std::string::npos) << line;
    }
}

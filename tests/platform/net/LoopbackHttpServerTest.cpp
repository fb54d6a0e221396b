#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using brinhold_test::LoopbackHttpServer;

namespace {

constexpr int kBurstConnections = 100;
// Well under the library's keep-alive time of 5 s: a connection left waiting for a kept-alive one to
// let its worker go times out.
constexpr time_t kClientTimeoutSeconds = 2;

// A listener whose socket is gone by the time it would accept, as when it is stopped at once: it
// ends without serving.
class ListenerWithoutSocket : public LoopbackHttpServer {
public:
    ListenerWithoutSocket() {
        new_task_queue = [this] {
            ::close(svr_sock_.exchange(INVALID_SOCKET));
            return new httplib::ThreadPool(1);
        };
    }
};

TEST(LoopbackHttpServerTest, ABurstOfKeptAliveConnectionsIsAnsweredWithoutTimeOuts) {
    LoopbackHttpServer server;
    server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("pong", "text/plain");
    });
    const int port = server.start();
    ASSERT_GT(port, 0);
    // Every client keeps its connection open until the whole burst has been answered.
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < kBurstConnections; ++i) {
        auto& client = clients.emplace_back(std::make_unique<httplib::Client>("127.0.0.1", port));
        client->set_keep_alive(true);
        client->set_connection_timeout(kClientTimeoutSeconds);
        client->set_read_timeout(kClientTimeoutSeconds);
    }
    std::atomic<int> answered{0};
    std::vector<std::thread> requests;
    for (auto& client : clients)
        requests.emplace_back([&client, &answered] {
            auto reply = client->Get("/ping");
            if (reply && reply->status == 200 && reply->body == "pong") ++answered;
        });
    for (auto& request : requests) request.join();
    EXPECT_EQ(answered, kBurstConnections);
    server.stopAndJoin();
    EXPECT_FALSE(server.is_running());
}

TEST(LoopbackHttpServerTest, StartAndStopReturnWhenTheListenerEndsWithoutServing) {
    ListenerWithoutSocket server;
    server.start();  // the port or 0: the library reports its listener running for a moment
    server.stopAndJoin();
    EXPECT_FALSE(server.is_running());
}

}  // namespace

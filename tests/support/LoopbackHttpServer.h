#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

namespace brinhold_test {

// cpp-httplib's server run the way a real web server runs: a full listen queue, any number of
// connections served at once and kept alive across requests, and a stop that ends idle connections
// at once instead of leaving each to wait out its keep-alive time.
class LoopbackHttpServer : public httplib::Server {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // Listens on an ephemeral port of 127.0.0.1 on a thread of its own: the port, or 0 when the
    // listener ended or did not run within a few seconds.
    int start();
    // Returns once every connection is closed and the thread has ended.
    void stopAndJoin();

private:
    void endIdleConnections() const;

    int port_ = 0;
    std::atomic<bool> listenerEnded_{false};
    std::thread thread_;
};

}  // namespace brinhold_test

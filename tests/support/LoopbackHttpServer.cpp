#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace brinhold_test {

namespace {
// Each open connection holds one of the library's workers for as long as it lives, idle or not,
// and the game opens one per request under way at once.
constexpr size_t kConnectionWorkers = 64;
constexpr size_t kRequestsPerConnection = 1000;

// The local port of a connected TCP socket, or 0 for anything else.
int connectedLocalPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET)
        return 0;
    sockaddr_in peer{};
    length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return 0;
    return ntohs(address.sin_port);
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer() { set_keep_alive_max_count(kRequestsPerConnection); }

LoopbackHttpServer::~LoopbackHttpServer() { stopAndJoin(); }

int LoopbackHttpServer::start() {
    port_ = bind_to_any_port("127.0.0.1");
    // The library listens with a queue of 5, which a burst of connections overflows: the kernel then
    // drops the extra attempts and the client tries again only a second later.
    if (port_ <= 0 || ::listen(svr_sock_, SOMAXCONN) != 0) return 0;
    // The workers start here, not on the listening thread, so the first request never waits for them;
    // the library owns the pool from then on.
    auto* workers = new httplib::ThreadPool(kConnectionWorkers);
    new_task_queue = [workers] { return workers; };
    thread_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void LoopbackHttpServer::stopAndJoin() {
    if (!thread_.joinable()) return;
    stop();
    // The library closes a connection that waits for its next request only at the end of its
    // keep-alive time. Ending the reading side closes it now; an answer still being written is sent.
    while (is_running()) {
        endIdleConnections();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    thread_.join();
}

void LoopbackHttpServer::endIdleConnections() const {
    // The library does not show its connections; they are the sockets of this process whose own
    // end is the listening port.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        int fd = std::atoi(entry.path().filename().c_str());
        if (connectedLocalPort(fd) == port_) shutdown(fd, SHUT_RD);
    }
}

}  // namespace brinhold_test

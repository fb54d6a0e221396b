#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

namespace brinhold_test {

namespace {
constexpr size_t kRequestsPerConnection = 1000;
// Only keeps a listener that never gets to run from holding a test; a running one reports at once.
constexpr auto kListenerStartDeadline = std::chrono::seconds(10);

// The library gives each connection a worker for as long as it lives, idle or not. A fixed pool
// would leave a burst of connections beyond its size waiting for kept-alive ones to time out, so a
// worker is added whenever a connection arrives while none is free; freed workers are reused.
class GrowingWorkerPool : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> connection) override {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(connection));
        if (waiting_.size() > free_) {
            ++free_;
            workers_.emplace_back([this] { work(); });
        } else {
            wake_.notify_one();
        }
    }

    void shutdown() override {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            workers.swap(workers_);
        }
        wake_.notify_all();
        for (auto& worker : workers) worker.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
            if (waiting_.empty()) return;
            auto connection = std::move(waiting_.front());
            waiting_.pop_front();
            --free_;
            lock.unlock();
            connection();
            lock.lock();
            ++free_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    // Workers not serving a connection, counting those still starting.
    size_t free_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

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

LoopbackHttpServer::LoopbackHttpServer() {
    set_keep_alive_max_count(kRequestsPerConnection);
    new_task_queue = [] { return new GrowingWorkerPool; };
}

LoopbackHttpServer::~LoopbackHttpServer() { stopAndJoin(); }

int LoopbackHttpServer::start() {
    port_ = bind_to_any_port("127.0.0.1");
    // The library listens with a queue of 5, which a burst of connections overflows: the kernel then
    // drops the extra attempts and the client tries again only a second later.
    if (port_ <= 0 || ::listen(svr_sock_, SOMAXCONN) != 0) return 0;
    listenerEnded_ = false;
    thread_ = std::thread([this] {
        listen_after_bind();
        listenerEnded_ = true;
    });
    // The library ignores a stop until its listener runs, so the listener is running before the
    // server is handed out.
    const auto deadline = std::chrono::steady_clock::now() + kListenerStartDeadline;
    while (!is_running() && !listenerEnded_ && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return is_running() ? port_ : 0;
}

void LoopbackHttpServer::stopAndJoin() {
    if (!thread_.joinable()) return;
    // A stop asked before the listener runs is lost: it is asked once the listener is seen running.
    // The library closes a connection that waits for its next request only at the end of its
    // keep-alive time. Ending the reading side closes it now; an answer still being written is sent.
    bool stopAsked = false;
    while (!listenerEnded_) {
        if (!stopAsked && is_running()) {
            stop();
            stopAsked = true;
        }
        if (stopAsked) endIdleConnections();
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

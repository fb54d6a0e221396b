#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackGameState.h"
#include "platform/foundation/Json.h"

namespace httplib {
struct Request;
}

namespace brinhold_test {

class LoopbackHttpServer;

// One request as the server read it out of its envelope.
struct ServerRequest {
    std::string method;
    Json arg;
    std::string contentType;
    std::string body;  // the raw envelope text
};

// The game server on 127.0.0.1 for tests: it speaks the same envelope (the cipher from the same
// settings), keeps its own state in memory (LoopbackGameState), and on demand answers slowly,
// fails with a status, drops the connection or sends garbage. Tests start and stop it.
class LoopbackGameServer {
public:
    enum class Fault { none, status, drop, garbage, emptyBody };
    struct Behaviour {
        Fault fault = Fault::none;
        int status = 500;       // for Fault::status (also 3xx)
        int64_t delayMs = 0;    // real time before answering
    };

    LoopbackGameServer();
    ~LoopbackGameServer();

    // Listens on an ephemeral port and points the game's settings at it.
    bool start();
    void stop();
    int port() const { return port_; }
    std::string host() const;  // "127.0.0.1:<port>"

    // "" applies to every method without a behaviour of its own.
    void setBehaviour(const std::string& method, Behaviour behaviour);
    // Replaces the state's answer: the whole reply document, or {"result": payload}.
    void setReply(const std::string& method, Json document);
    void setResult(const std::string& method, Json payload);
    // Plain GET files for downloads and web pages, with a status (and a redirect target) and a
    // content type of their own when asked.
    void serveFile(const std::string& path, std::string content, int status = 200, std::string location = "",
                   std::string contentType = "application/octet-stream");
    // A file sent a byte at a time with a pause of real time before each, as over a failing network.
    void trickleFile(const std::string& path, std::string content, int64_t pauseMs);
    // While held, answers (to methods and to files) wait until they are let go or the server stops,
    // so a test can look at a screen that is still waiting without racing the loopback connection.
    void holdAnswers(bool held);
    // How often a served file was asked for.
    int fetchCount(const std::string& path) const;

    std::vector<ServerRequest> requests() const;
    std::vector<ServerRequest> requestsFor(const std::string& method) const;
    // The state behind the default answers; lock it while touching it from a test.
    LoopbackGameState& state() { return state_; }
    std::mutex& stateMutex() { return stateMutex_; }

private:
    void answerMethod(const std::string& plain, const httplib::Request& request, int& status, std::string& reply,
                      Behaviour& behaviour);
    bool waitOrStop(int64_t delayMs);
    bool waitWhileHeld();

    std::unique_ptr<LoopbackHttpServer> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, Behaviour> behaviours_;
    std::map<std::string, Json> replies_;
    struct File {
        int status;
        std::string content;
        std::string location;
        std::string contentType;
        int64_t pauseMs = 0;  // before each byte; 0 sends the file at once
        int fetches = 0;
    };
    std::map<std::string, File> files_;
    bool answersHeld_ = false;
    std::vector<ServerRequest> requests_;
    std::mutex stateMutex_;
    LoopbackGameState state_;
};

}  // namespace brinhold_test

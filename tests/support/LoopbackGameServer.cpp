/*
 * Plays the game server over loopback HTTP for tests. A POST to /BHApi.ashx is decrypted with the
 * cipher built from settings and recorded. It is then matched to a behaviour and a scripted reply,
 * or else answered by LoopbackGameState, and the reply is encrypted back unless a fault is chosen.
 * GETs serve registered files whole or a byte at a time. One mutex and one condition variable
 * cover the scripted data, the hold flag and the stop flag, so stop() and holdAnswers() wake every
 * waiting handler; the state has a mutex of its own.
 */
#include "LoopbackGameServer.h"

#include "LoopbackHttpServer.h"

#include <chrono>

#include "platform/foundation/Settings.h"
#include "platform/net/EnvelopeCipher.h"

namespace brinhold_test {

LoopbackGameServer::LoopbackGameServer() = default;

LoopbackGameServer::~LoopbackGameServer() { stop(); }

std::string LoopbackGameServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

bool LoopbackGameServer::start() {
    // Cleared so a server can be started again after stop().
    stopped_ = false;
    server_ = std::make_unique<LoopbackHttpServer>();
    // Held by shared pointer so it lives as long as the handler that captures it.
    auto cipher = std::make_shared<platform::EnvelopeCipher>(platform::EnvelopeCipher::fromSettings());
    server_->Post("/BHApi.ashx", [this, cipher](const httplib::Request& request, httplib::Response& response) {
        Behaviour behaviour;
        int status = 200;
        std::string reply;
        // A body that fails to decrypt becomes "", which parses to no object and gets status 400.
        answerMethod(cipher->decrypt(request.body).value_or(""), request, status, reply, behaviour);
        // A false wait means the server is stopping; the handler returns without filling in the
        // response.
        if (!waitWhileHeld() || !waitOrStop(behaviour.delayMs)) return;
        switch (behaviour.fault) {
            case Fault::status:
                response.status = behaviour.status;
                response.set_content("error", "text/plain");
                return;
            case Fault::drop:
                // The provider refuses to write, so a response announced as 1024 bytes is cut
                // short, as a dropped connection.
                response.set_content_provider(1024, "text/plain",
                                              [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            case Fault::garbage:
                response.set_content("%% not an envelope %%", "text/plain");
                return;
            // Status and body stay at the library's defaults.
            case Fault::emptyBody:
                return;
            case Fault::none:
                response.status = status;
                response.set_content(cipher->encrypt(reply), "text/plain");
        }
    });
    // ".*" catches every GET; files are then looked up by exact path.
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        if (!waitWhileHeld()) return;
        std::lock_guard lock(mutex_);
        auto found = files_.find(request.path);
        if (found == files_.end()) {
            response.status = 404;
            return;
        }
        File& file = found->second;
        ++file.fetches;
        response.status = file.status;
        if (!file.location.empty()) response.set_header("Location", file.location);
        // With no pause the whole file goes out in one response.
        if (file.pauseMs <= 0) return response.set_content(file.content, file.contentType);
        response.set_chunked_content_provider(
            file.contentType,
            [this, content = file.content, pauseMs = file.pauseMs](size_t offset, httplib::DataSink& sink) {
                if (offset >= content.size()) {
                    sink.done();
                    return true;
                }
                // One byte per call after a pause: "abc" with 50 ms takes three pauses, about 150
                // ms, before done(); a stop makes the write fail.
                return waitOrStop(pauseMs) && sink.write(content.data() + offset, 1);
            });
    });
    port_ = server_->start();
    // A port of 0 or below means the listener did not start.
    if (port_ <= 0) return false;
    platform::Settings::shared().setOverride("server.host", host());
    platform::Settings::shared().setOverride("server.hostEn", host());
    return true;
}

void LoopbackGameServer::stop() {
    // Does nothing when never started or already stopped, so the destructor may follow an explicit
    // stop.
    if (!server_) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so a waiter cannot miss it between its check and its wait.
        stopped_ = true;
    }
    stopping_.notify_all();
    // Waiters were woken first, so the join does not sit out pending delays or holds.
    server_->stopAndJoin();
    server_.reset();
}

bool LoopbackGameServer::waitOrStop(int64_t delayMs) {
    std::unique_lock lock(mutex_);
    // Returns early on stop; with a delay of 0 it only reports the current flag.
    stopping_.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return stopped_; });
    return !stopped_;
}

void LoopbackGameServer::answerMethod(const std::string& plain, const httplib::Request& request, int& status,
                                      std::string& reply, Behaviour& behaviour) {
    // Parsing without exceptions: malformed text gives a discarded value that is not an object.
    Json fields = Json::parse(plain, nullptr, false);
    ServerRequest received;
    received.contentType = request.get_header_value("Content-Type");
    received.body = request.body;
    if (fields.is_object()) {
        received.method = fields.value("method", "");
        received.arg = fields.contains("arg") ? fields["arg"] : Json();
    }
    Json document;
    {
        std::lock_guard lock(mutex_);
        // Every request is recorded, malformed ones included, before the 400 check.
        requests_.push_back(received);
        auto own = behaviours_.find(received.method);
        auto every = behaviours_.find("");
        // The method's own behaviour beats the "" one: with "" delayed 500 ms and "DATE" set to
        // drop, DATE drops at once while others wait.
        if (own != behaviours_.end()) {
            behaviour = own->second;
        } else if (every != behaviours_.end()) {
            behaviour = every->second;
        }
        auto scripted = replies_.find(received.method);
        if (scripted != replies_.end()) document = scripted->second;
    }
    // The behaviour chosen above still applies, so a fault or delay can replace this 400.
    if (!fields.is_object() || received.method.empty()) {
        status = 400;
        reply = "{}";
        return;
    }
    // A scripted reply keeps the state out entirely; a scripted AUTHORIZE adds no user.
    if (document.is_null()) {
        // A separate mutex, the one tests lock through stateMutex().
        std::lock_guard lock(stateMutex_);
        document = state_.answer(received.method, received.arg);
    }
    reply = document.dump();
}

void LoopbackGameServer::setBehaviour(const std::string& method, Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviours_[method] = behaviour;
}

void LoopbackGameServer::setReply(const std::string& method, Json document) {
    std::lock_guard lock(mutex_);
    replies_[method] = std::move(document);
}

void LoopbackGameServer::setResult(const std::string& method, Json payload) {
    setReply(method, Json{{"result", std::move(payload)}});
}

void LoopbackGameServer::serveFile(const std::string& path, std::string content, int status, std::string location,
                                   std::string contentType) {
    std::lock_guard lock(mutex_);
    // Rebuilding the entry resets its fetch count and pause to 0.
    files_[path] = {status, std::move(content), std::move(location), std::move(contentType)};
}

void LoopbackGameServer::holdAnswers(bool held) {
    {
        std::lock_guard lock(mutex_);
        answersHeld_ = held;
    }
    // Handlers waiting in waitWhileHeld recheck the flag.
    stopping_.notify_all();
}

bool LoopbackGameServer::waitWhileHeld() {
    std::unique_lock lock(mutex_);
    // Wakes on release or on stop; only a stop makes it return false.
    stopping_.wait(lock, [this] { return !answersHeld_ || stopped_; });
    return !stopped_;
}

int LoopbackGameServer::fetchCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = files_.find(path);
    return found == files_.end() ? 0 : found->second.fetches;
}

void LoopbackGameServer::trickleFile(const std::string& path, std::string content, int64_t pauseMs) {
    std::lock_guard lock(mutex_);
    // Trickled files always answer 200, with no redirect.
    files_[path] = {200, std::move(content), "", "application/octet-stream", pauseMs};
}

std::vector<ServerRequest> LoopbackGameServer::requests() const {
    std::lock_guard lock(mutex_);
    // A copy taken under the lock, so callers read a snapshot.
    return requests_;
}

std::vector<ServerRequest> LoopbackGameServer::requestsFor(const std::string& method) const {
    std::vector<ServerRequest> found;
    for (auto& request : requests()) {
        if (request.method == method) found.push_back(request);
    }
    return found;
}

}  // namespace brinhold_test

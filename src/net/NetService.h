#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/net/HttpClient.h"

// The game's one door to its server: sends a method with its argument dictionary in the
// encrypted envelope and hands the reply's "result" to a completion on the main run loop.
// The ok flag says only that the exchange completed; a reply without payload is still ok.
class NetService {
public:
    // result: the payload (null when the reply carried none); ok: the HTTP exchange completed.
    using Result = std::function<void(const Json& result, bool ok)>;
    using ResultWithPara =
        std::function<void(const std::optional<Json>& result, const std::optional<Json>& para, bool ok)>;
    // Progress reports (object null, success NO, progress YES, fraction), then one final call.
    using DownResult = std::function<void(const Json& object, bool success, bool progress, double fraction)>;

    // The one instance of the process.
    static std::shared_ptr<NetService> shareInstance();

    NetService();

    std::shared_ptr<platform::HttpClient> getEngine() const { return engine_; }
    static std::string getNetPath() { return "BHApi.ashx"; }
    // The address every method goes to; empty when no server is configured.
    const std::string& endpoint() const { return endpoint_; }

    void loadRequestOfType(const std::string& method, const Json& para = Json(), Result result = {});
    void loadRequestOfTypes(const std::string& method, const std::optional<Json>& para, ResultWithPara result);
    void downFilesOfType(const std::string& url, const std::filesystem::path& path, DownResult result);

    // The payload of a reply body: nothing when the body is empty, does not decrypt, is not a JSON
    // object or has no "result" member; the member's value otherwise (which may be null).
    static std::optional<Json> payloadOfReply(const std::string& body);

private:
    // The payload as payloadOfReply reads it (nothing when the exchange failed) and the ok flag.
    using Reply = std::function<void(const std::optional<Json>& payload, bool ok)>;
    void send(const std::string& method, const Json& para, Reply done);
    // The decrypted reply when it is a JSON object; its "result" member.
    static std::optional<Json> replyDocument(const std::string& body);
    static std::optional<Json> resultOf(Json document);

    std::shared_ptr<platform::HttpClient> engine_;
    std::string endpoint_;
    int64_t timeoutMs_;
};

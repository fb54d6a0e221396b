/*
 * Sends game-server requests and downloads through the client this shared instance owns. send
 * encodes the method and its parameters as the body, posts it to the endpoint fixed at
 * construction, and passes the reply's "result" member to the callback. loadRequestOfType and
 * loadRequestOfTypes adapt that to their callback shapes. A reply is decrypted with the cipher
 * from the settings and must parse to a JSON object; payloadOfReply applies the same decoding to a
 * body the caller already holds.
 */
#include "net/NetService.h"

#include "net/RequestBodyEncoder.h"
#include "net/ServerSettings.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/net/EnvelopeCipher.h"
#include "platform/net/ReusedBuffer.h"

std::shared_ptr<NetService> NetService::shareInstance() { return platform::SharedInstance<NetService>::get(); }

NetService::NetService()
    : engine_(std::make_shared<platform::HttpClient>()),
      endpoint_(ServerSettings::gameServerUrl(getNetPath())),
      timeoutMs_(ServerSettings::requestTimeoutMs()) {}

void NetService::send(const std::string& method, const Json& para, Reply done) {
    std::string body = RequestBodyEncoder::encode(RequestBodyEncoder::requestFields(method, para));
    // Each failed request is logged once, by method and reason: never its fields, reply or address.
    // Without a server every request fails at once; that is the offline game, not a fault.
    auto finished = [method, offline = endpoint_.empty(), done = std::move(done)](const platform::HttpResponse& response) {
        if (!response.ok) {
            if (offline) platform::Log::info("server request " + method + " failed: no game server is set");
            else if (!response.cancelled) platform::Log::warn(response.failure("server request " + method));
            if (done) done(std::nullopt, false);
            return;
        }
        std::optional<Json> document;
        // An empty body skips decoding: document stays empty and the callback gets nothing with ok
        // true.
        if (!response.body.empty() && !(document = replyDocument(response.body)))
            platform::Log::warn("server request " + method + " failed: the reply does not decode");
        // ok reports the transfer, not the payload: a reply that does not decode, or one without
        // "result", still gives (nullopt, true).
        if (done) done(document ? resultOf(std::move(*document)) : std::nullopt, true);
    };
    engine_->post(endpoint_, std::move(body), {RequestBodyEncoder::kContentType}, timeoutMs_, std::move(finished));
}

void NetService::loadRequestOfType(const std::string& method, const Json& para, Result result) {
    send(method, para, [result = std::move(result)](const std::optional<Json>& payload, bool ok) {
        // A missing payload becomes a null Json, so this callback cannot tell a missing "result"
        // from a null one.
        if (result) result(payload.value_or(Json()), ok);
    });
}

void NetService::loadRequestOfTypes(const std::string& method, const std::optional<Json>& para,
                                    ResultWithPara result) {
    // Absent parameters are sent as null, while the callback receives the original optional back.
    send(method, para.value_or(Json()), [para, result = std::move(result)](const std::optional<Json>& payload, bool ok) {
        if (result) result(payload, para, ok);
    });
}

void NetService::downFilesOfType(const std::string& url, const std::filesystem::path& path, DownResult result) {
    auto progress = [result](double fraction) {
        // Progress arrives as (null, false, true, fraction); the end arrives with the third value
        // false.
        if (result) result(Json(), false, true, fraction);
    };
    // Like server requests, a failed download is logged without its address: only the file it was for.
    engine_->download(url, path, progress, [result, file = path.filename().string()](const platform::HttpResponse& response) {
        if (!response.ok) {
            platform::Log::warn(response.failure("download of " + file));
            if (result) result(Json(), false, false, 0.0);
            return;
        }
        // On success the byte count is the JSON value and the fraction is 1.0; a failure reports
        // 0.0.
        if (result) result(Json(response.downloadedBytes), true, false, 1.0);
    });
}

std::optional<Json> NetService::payloadOfReply(const std::string& body) {
    // An empty body gives nothing without being decrypted.
    if (body.empty()) return std::nullopt;
    auto document = replyDocument(body);
    return document ? resultOf(std::move(*document)) : std::nullopt;
}

std::optional<Json> NetService::replyDocument(const std::string& body) {
    // The text lives only until it is parsed: one buffer per thread serves every reply.
    thread_local std::string textBuffer;
    platform::ReusedBuffer text(textBuffer);
    if (!platform::EnvelopeCipher::fromSettings().decrypt(body, text.text())) return std::nullopt;
    Json document = Json::parse(text.text(), nullptr, false);
    // Text that does not parse is a discarded value and is not an object; arrays and scalars are
    // rejected as well.
    if (!document.is_object()) return std::nullopt;
    return document;
}

std::optional<Json> NetService::resultOf(Json document) {
    auto found = document.find("result");
    // Without a "result" member there is nothing; the member is moved out of this copy of the
    // document.
    if (found == document.end()) return std::nullopt;
    return std::move(*found);
}

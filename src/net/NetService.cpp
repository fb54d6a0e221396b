#include "net/NetService.h"

#include "net/RequestBodyEncoder.h"
#include "net/ServerSettings.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/net/EnvelopeCipher.h"

std::shared_ptr<NetService> NetService::shareInstance() { return platform::SharedInstance<NetService>::get(); }

NetService::NetService()
    : engine_(std::make_shared<platform::HttpClient>()),
      endpoint_(ServerSettings::gameServerUrl(getNetPath())),
      timeoutMs_(ServerSettings::requestTimeoutMs()) {}

void NetService::send(const std::string& method, const Json& para,
                      std::function<void(const platform::HttpResponse&)> done) {
    std::string body = RequestBodyEncoder::encode(RequestBodyEncoder::requestFields(method, para));
    engine_->post(endpoint_, std::move(body), {RequestBodyEncoder::kContentType}, timeoutMs_, std::move(done));
}

void NetService::loadRequestOfType(const std::string& method, const Json& para, Result result) {
    send(method, para, [result = std::move(result)](const platform::HttpResponse& response) {
        if (!result) return;
        if (!response.ok) return result(Json(), false);
        result(payloadOfReply(response.body).value_or(Json()), true);
    });
}

void NetService::loadRequestOfTypes(const std::string& method, const std::optional<Json>& para,
                                    ResultWithPara result) {
    send(method, para.value_or(Json()), [para, result = std::move(result)](const platform::HttpResponse& response) {
        if (!result) return;
        if (!response.ok) return result(std::nullopt, para, false);
        result(payloadOfReply(response.body), para, true);
    });
}

void NetService::downFilesOfType(const std::string& url, const std::filesystem::path& path, DownResult result) {
    auto progress = [result](double fraction) {
        if (result) result(Json(), false, true, fraction);
    };
    engine_->download(url, path, progress, [result](const platform::HttpResponse& response) {
        if (!response.ok) {
            platform::Log::warn("download file error: " + response.error);
            if (result) result(Json(), false, false, 0.0);
            return;
        }
        if (result) result(Json(response.downloadedBytes), true, false, 1.0);
    });
}

std::optional<Json> NetService::payloadOfReply(const std::string& body) {
    if (body.empty()) return std::nullopt;
    // The text lives only until it is parsed: one buffer per thread serves every reply, so a large
    // one does not grow a new buffer through fresh pages each time.
    thread_local std::string text;
    if (!platform::EnvelopeCipher::fromSettings().decrypt(body, text)) return std::nullopt;
    Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    auto found = document.find("result");
    if (found == document.end()) return std::nullopt;
    return std::move(*found);
}

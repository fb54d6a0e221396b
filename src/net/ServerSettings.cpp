/*
 * Reads the server settings from the shared settings store on every call and picks the host key by
 * the edition flag. The game-server host is turned into a full URL.
 */
#include "net/ServerSettings.h"

#include "platform/foundation/Settings.h"

namespace {
// Fallback handed to the settings reader when "server.timeoutMs" gives no value.
constexpr int64_t kRequestTimeoutMs = 30000;
}

bool ServerSettings::isEnVersion() { return platform::Settings::shared().boolean("IsEnVersion", false); }

std::string ServerSettings::gameServerUrl(const std::string& path) {
    std::string host = platform::Settings::shared().text(isEnVersion() ? "server.hostEn" : "server.host", "");
    if (host.empty()) return {};
    if (host.find("://") == std::string::npos) host = "http://" + host;
    if (host.back() != '/') host += '/';
    return host + path;
}

int64_t ServerSettings::requestTimeoutMs() {
    return platform::Settings::shared().milliseconds("server.timeoutMs", kRequestTimeoutMs);
}

std::string ServerSettings::headImageBaseUrl() { return platform::Settings::shared().text("server.headImageUrl", ""); }

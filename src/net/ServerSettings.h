#pragma once

#include <cstdint>
#include <string>

// The game server's settings, in one place. Hosts may be "host" or "host:port"; an empty host
// means no server is configured, and every request then fails at once.
class ServerSettings {
public:
    // The edition flag that picks the server; read once by whoever caches an endpoint.
    static bool isEnVersion();
    // "http://<host>/<path>" for the edition's host, or "" when none is configured.
    static std::string gameServerUrl(const std::string& path);
    static int64_t requestTimeoutMs();
    // Base address of the avatar images that the server sells.
    static std::string headImageBaseUrl();
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What one HTTP exchange came to. `ok` is set only for a final 2xx status: redirects that curl did
// not resolve itself, client and server errors, time-outs and dropped connections are failures.
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;       // the reply body; empty for downloads, which go to their file
    std::string contentType;   // the reply's Content-Type header, as sent
    std::string effectiveUrl;  // where the reply came from, after redirects
    std::string error;      // why it failed, for the log
    // Why it failed in words that name no host or address ("HTTP status 503", "timed out",
    // "connection refused or unreachable", ...), for logs that must not show the server.
    std::string reason;
    bool cancelled = false;
    int64_t downloadedBytes = 0;

    // "<what> failed: <reason>", the one wording of every failed exchange in the log.
    std::string failure(std::string_view what) const;
};

// libcurl on its own worker thread. Every request gets exactly one completion, handed to the
// poster (the main run loop in the game), also when it fails at once or is cancelled.
// Only http and https URLs are ever opened, also across redirects. Everything read is bounded while
// it arrives: a reply by the setting "net.maxReplyBytes", a download by its `maxBytes`, its deadline
// ("net.downloadDeadlineMs") and its stall limit ("net.downloadStallMs"); past a bound it fails.
class HttpClient {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using Completion = std::function<void(const HttpResponse&)>;
    using Progress = std::function<void(double fraction)>;
    using RequestId = uint64_t;

    // Without a poster, completions are posted to the main run loop.
    explicit HttpClient(Poster poster = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId post(std::string url, std::string body, std::vector<std::string> headers, int64_t timeoutMs,
                   Completion completion);
    // GET into memory: the reply body, at most `maxBytes`, within `timeoutMs`.
    RequestId get(std::string url, int64_t timeoutMs, int64_t maxBytes, Completion completion);
    // Any method ("GET", "POST", ...); a body is sent only when it is not empty. The reply is
    // bounded as for post.
    RequestId send(std::string method, std::string url, std::string body, std::vector<std::string> headers,
                   int64_t timeoutMs, Completion completion);
    // GET into `path`. The file appears only when the download succeeded; an older file of that
    // name is replaced then and left alone otherwise. `maxBytes` bounds what is accepted.
    RequestId download(std::string url, std::filesystem::path path, Progress progress, Completion completion,
                       int64_t maxBytes = 512LL * 1024 * 1024);
    // The request completes (cancelled, not ok) unless its completion was already posted.
    void cancel(RequestId id);

    static bool isWebUrl(std::string_view url);

private:
    class Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace platform

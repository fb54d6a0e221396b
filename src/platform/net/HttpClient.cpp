/*
 * Runs HTTP requests and file downloads on one libcurl worker thread. Each public call fills a
 * Transfer and hands it to the Worker, whose submit queues it under a mutex and wakes the thread.
 * The thread's loop starts queued transfers, applies queued cancels, drives the multi handle and
 * turns each finished easy handle into an HttpResponse. finish releases a transfer's handle,
 * header list and file in one place, and deliver posts the completion through the poster rather
 * than calling it on the worker thread. The library, the multi handle and the thread are created
 * on the first accepted request or cancel.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/CurlLibrary.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {

// Applied to every transfer; the total time-out is set per request.
constexpr int64_t kConnectTimeoutMs = 10000;
// Default reply bound of send and post, read through the setting "net.maxReplyBytes": 8 MiB, that
// is 8388608 bytes.
constexpr int64_t kMaxReplyBytes = 8LL * 1024 * 1024;
constexpr int64_t kDownloadDeadlineMs = 10LL * 60 * 1000;
// A download that moves no byte for the stall period is given up (curl counts it in seconds).
constexpr int64_t kDownloadStallMs = 60000;
// The speed floor curl checks over the stall period: under 1 byte per second counts as moving
// nothing.
constexpr long kStallBytesPerSecond = 1;
// Redirect hops curl follows before it fails the transfer.
constexpr long kMaxRedirects = 5;

}  // namespace

// One request from submit to completion. The public calls fill the fields down to completion, and
// submit sets id. postProgress and everything after it is worker-thread state, used by start,
// onData, onProgress, complete and finish.
struct Transfer {
    HttpClient::RequestId id = 0;
    std::string url;
    std::string method;  // empty for downloads (GET)
    std::string body;
    std::vector<std::string> headers;
    int64_t timeoutMs = 0;
    // Used only by downloads, rounded up to whole seconds for CURLOPT_LOW_SPEED_TIME.
    int64_t stallMs = 0;
    std::filesystem::path path;
    // path with ".part" appended; the bytes land here, and the file is renamed to path only on
    // success.
    std::filesystem::path partPath;
    int64_t maxBytes = 0;
    HttpClient::Progress progress;
    HttpClient::Completion completion;
    std::function<void(double)> postProgress;

    // Owned until finish, which removes it from the multi handle and cleans it up, then sets it
    // back to null.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::FILE* file = nullptr;
    std::string received;
    // Bytes accepted so far, in memory or on disk; reported as downloadedBytes.
    int64_t written = 0;
    bool writeFailed = false;
    bool tooLarge = false;
    // Last whole percent passed to postProgress; -1 so the first callback with a known total
    // reports.
    int lastPercent = -1;
    // curl writes its message for a failed transfer here; it lives in the Transfer so it stays
    // valid while curl uses it.
    char errorText[CURL_ERROR_SIZE] = {};
};

// Owns the curl multi handle and the one thread that drives it. Callers touch only the queues
// under mutex_, while active_ is used by the worker thread alone.
class HttpClient::Worker {
public:
    explicit Worker(Poster poster) : poster_(std::move(poster)) {}

    // Without a running thread there is no loop to stop.
    ~Worker() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Breaks the thread out of multi_poll so it sees stopping_ at once, even when it waits
        // with no time limit.
        curl_->multi_wakeup(multi_);
        thread_.join();
        // Only after join, because the loop may use the multi handle until then.
        curl_->multi_cleanup(multi_);
    }

    RequestId submit(std::unique_ptr<Transfer> transfer) {
        // Ids start at 1 and are atomic, so submits from several threads get distinct ones. A
        // refused request still uses an id and gets its completion.
        RequestId id = nextId_++;
        transfer->id = id;
        // A URL that is not http or https is refused before the worker is started, and its
        // completion is posted with ok false.
        if (!isWebUrl(transfer->url)) {
            HttpResponse response;
            response.error = "refused: only http and https URLs are opened";
            deliver(std::move(transfer->completion), std::move(response));
            return id;
        }
        if (!started()) {
            HttpResponse response;
            response.error = "curl unavailable";
            deliver(std::move(transfer->completion), std::move(response));
            return id;
        }
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        // Wakes multi_poll so the new transfer starts without waiting out the poll time-out.
        curl_->multi_wakeup(multi_);
        return id;
    }

    void cancel(RequestId id) {
        if (!started()) return;  // nothing was ever under way
        {
            std::lock_guard lock(mutex_);
            // Queued even for an unknown or finished id; cancelActive then finds nothing and
            // ignores it.
            cancels_.push_back(id);
        }
        curl_->multi_wakeup(multi_);
    }

private:
    // The library and the thread come with the first request, not with the client.
    bool started() {
        // call_once does not run again after a failure, so a missing library or multi handle
        // leaves started false for good.
        std::call_once(start_, [this] {
            curl_ = CurlLibrary::shared();
            if (curl_) multi_ = curl_->multi_init();
            if (multi_) thread_ = std::thread([this] { run(); });
        });
        return thread_.joinable();
    }

    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> incoming;
            std::vector<RequestId> cancels;
            bool stopping;
            {
                std::lock_guard lock(mutex_);
                // Takes the queues whole under the lock, so curl is driven without holding mutex_.
                incoming.swap(incoming_);
                cancels.swap(cancels_);
                stopping = stopping_;
            }
            if (stopping) {
                // The owner is gone: nothing is left to hand completions to.
                for (auto& [id, transfer] : active_) finish(*transfer, nullptr);
                active_.clear();
                return;
            }
            // Starting comes before cancelling, so a cancel that arrives in the same batch as its
            // submit still finds the transfer in active_.
            for (auto& transfer : incoming) start(std::move(transfer));
            for (RequestId id : cancels) cancelActive(id);

            int running = 0;
            // onData and onProgress run inside this call, on this thread.
            curl_->multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* done = nullptr;
                // CURLOPT_PRIVATE holds the Transfer's address, which stays stable because the
                // Transfer lives behind a unique_ptr in active_.
                curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
                complete(done->id, message->data.result);
            }
            // With nothing under way it sleeps until new work, a cancel or the end wakes it.
            curl_->multi_poll(multi_, nullptr, 0, active_.empty() ? std::numeric_limits<int>::max() : 1000, nullptr);
        }
    }

    // Configures one easy handle from the Transfer and adds it to the multi handle. On failure the
    // Transfer is finished with an error and destroyed with transfer.
    void start(std::unique_ptr<Transfer> transfer) {
        Transfer& t = *transfer;
        t.easy = curl_->easy_init();
        // A download opens its part file before any option is set, so a path that cannot be
        // written fails before any network traffic.
        if (!t.easy || (!t.path.empty() && !openPartFile(t))) {
            HttpResponse response;
            response.error = t.easy ? "cannot write " + t.partPath.string() : "curl unavailable";
            finish(t, &response);
            return;
        }
        curl_->easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
        curl_->easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
        // Keeps curl from using signals, which a worker thread cannot rely on.
        curl_->easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        // Limiting both the first URL and every redirect target keeps a redirect from leaving http
        // and https.
        curl_->easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_->easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_->easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_->easy_setopt(t.easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_->easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kConnectTimeoutMs));
        curl_->easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        curl_->easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Worker::onData);
        curl_->easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        if (t.timeoutMs > 0) curl_->easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeoutMs));
        // A POST with an empty body still sends a zero-length body. Any other method with a body
        // goes out as a POST, whose verb CUSTOMREQUEST then replaces.
        if (t.method == "POST" || !t.body.empty()) {
            // Must come before COPYPOSTFIELDS: curl copies exactly this many bytes, so a body that
            // holds NUL bytes is copied whole.
            curl_->easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            curl_->easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, t.body.c_str());
            t.headers.push_back("Expect:");  // no 100-continue round trip for large bodies
        }
        // send always passes a method, so send("GET") sets CUSTOMREQUEST "GET". get and download
        // leave the method empty and use curl's default GET.
        if (!t.method.empty() && t.method != "POST")
            curl_->easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
        // The list is kept in the Transfer because curl reads it while the transfer runs; finish
        // frees it.
        for (const auto& header : t.headers) t.headerList = curl_->slist_append(t.headerList, header.c_str());
        if (t.headerList) curl_->easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headerList);
        // An announced length over the bound is refused at once; onData counts what arrives.
        curl_->easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
        if (!t.path.empty()) {
            curl_->easy_setopt(t.easy, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
            // Rounds up to whole seconds: 60000 ms gives 60 s, and 1500 ms gives 2 s.
            curl_->easy_setopt(t.easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>((t.stallMs + 999) / 1000));
            if (t.progress) {
                curl_->easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
                curl_->easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, &Worker::onProgress);
                curl_->easy_setopt(t.easy, CURLOPT_XFERINFODATA, &t);
                // Copies progress into the posted call, so that call never touches the Transfer,
                // which may be gone by the time it runs.
                t.postProgress = [this, progress = t.progress](double fraction) {
                    poster_([progress, fraction] { progress(fraction); });
                };
            }
        }
        curl_->multi_add_handle(multi_, t.easy);
        // From here active_ owns the Transfer until complete, cancelActive or the stop in run
        // finishes it.
        active_[t.id] = std::move(transfer);
    }

    bool openPartFile(Transfer& t) {
        t.partPath = t.path;
        t.partPath += ".part";
        // "wb" truncates an existing part file, so bytes left by an earlier attempt never mix in.
        t.file = std::fopen(t.partPath.c_str(), "wb");
        return t.file != nullptr;
    }

    // Finishing removes the easy handle from the multi handle, so curl reports nothing more for it
    // and the cancelled response is its one completion.
    void cancelActive(RequestId id) {
        auto found = active_.find(id);
        if (found == active_.end()) return;
        HttpResponse response;
        response.cancelled = true;
        response.error = "cancelled";
        finish(*found->second, &response);
        active_.erase(found);
    }

    // curl's error buffer names the host; these words do not.
    std::string failureWithoutAddress(CURLcode code) const {
        switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "timed out";
        case CURLE_COULDNT_CONNECT: return "connection refused or unreachable";
        case CURLE_COULDNT_RESOLVE_HOST: return "host name not found";
        default: return curl_->easy_strerror(code);
        }
    }

    // Builds the one response of a transfer that curl reports done. The order of checks picks the
    // error: too large comes first, because the abort it causes also comes back as a curl error
    // code. A status outside 200..299 fails but keeps its body, so a 404 page still reaches the
    // caller.
    void complete(RequestId id, CURLcode code) {
        auto found = active_.find(id);
        if (found == active_.end()) return;
        Transfer& t = *found->second;
        HttpResponse response;
        curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        const char* info = nullptr;
        if (curl_->easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &info) == CURLE_OK && info) response.contentType = info;
        info = nullptr;
        if (curl_->easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &info) == CURLE_OK && info) response.effectiveUrl = info;
        if (t.tooLarge) {
            response.error = "more than " + std::to_string(t.maxBytes) + " bytes arrived; stopped";
        } else if (code != CURLE_OK) {
            // curl's own text may name the host; reason gets the wording that names none.
            response.error = t.errorText[0] ? t.errorText : curl_->easy_strerror(code);
            response.reason = failureWithoutAddress(code);
        } else if (t.writeFailed) {
            response.error = "cannot write " + t.partPath.string();
        } else if (response.status < 200 || response.status > 299) {
            response.error = "HTTP status " + std::to_string(response.status);
        } else {
            response.ok = true;
        }
        // A reply stopped at the bound keeps no partial body; for downloads received is empty.
        if (!t.tooLarge) response.body = std::move(t.received);
        response.downloadedBytes = t.written;
        finish(t, &response);
        active_.erase(found);
    }

    // Releases the transfer's resources and, when given a response, posts its one completion.
    void finish(Transfer& t, HttpResponse* response) {
        // Each resource is released only if present, so this also serves a transfer whose
        // easy_init or part file failed.
        if (t.easy) {
            curl_->multi_remove_handle(multi_, t.easy);
            curl_->easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_->slist_free_all(t.headerList);
        t.headerList = nullptr;
        if (t.file) {
            // The file is closed before any rename so that every buffered byte is written when it
            // moves.
            bool closed = std::fclose(t.file) == 0;
            t.file = nullptr;
            std::error_code ignored;
            // Without a response (the worker stopping) or with a failed one, nothing is renamed,
            // so an older file at path stays untouched.
            if (response && response->ok && closed) {
                std::filesystem::rename(t.partPath, t.path, ignored);
                if (ignored) {
                    response->ok = false;
                    response->error = "cannot move download into place: " + ignored.message();
                }
            }
            // Deletes the part file for a stop, a cancel or any failure, including a rename that
            // has just failed.
            if (!response || !response->ok) std::filesystem::remove(t.partPath, ignored);
        }
        if (response) deliver(std::move(t.completion), std::move(*response));
    }

    void deliver(Completion completion, HttpResponse response) {
        if (!completion) return;
        // curl failures already carry a reason that names no address; other failures reuse error,
        // as in "HTTP status 503".
        if (!response.ok && response.reason.empty()) response.reason = response.error;
        poster_([completion = std::move(completion), response = std::move(response)] { completion(response); });
    }

    // Returning fewer bytes than offered makes curl abort the transfer, and both bounds stop it
    // this way. Example: with maxBytes 8388608, 8388000 bytes written and a 1000-byte chunk give
    // 8389000, which is over the bound, so no part of the chunk is kept.
    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // Stopped while it arrives: nothing past the bound is kept, in memory or on disk.
        if (static_cast<uint64_t>(t.written) + bytes > static_cast<uint64_t>(t.maxBytes)) {
            t.tooLarge = true;
            return 0;
        }
        if (t.file) {
            if (std::fwrite(data, 1, bytes, t.file) != bytes) {
                t.writeFailed = true;
                return 0;
            }
        } else {
            t.received.append(data, bytes);
        }
        t.written += static_cast<int64_t>(bytes);
        return bytes;
    }

    // Reports whole percents only, so a large download does not flood the main loop.
    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& t = *static_cast<Transfer*>(user);
        // curl passes 0 for total while the length is unknown, and nothing is reported then.
        if (total <= 0) return 0;
        // A total of 2000 and 1234 bytes so far give 61; the next report comes only when the
        // percent changes.
        int percent = static_cast<int>(now * 100 / total);
        if (percent != t.lastPercent) {
            t.lastPercent = percent;
            t.postProgress(static_cast<double>(now) / static_cast<double>(total));
        }
        // Zero lets the transfer go on; a non-zero return would abort it.
        return 0;
    }

    Poster poster_;
    std::once_flag start_;
    const CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    std::vector<RequestId> cancels_;
    std::map<RequestId, std::unique_ptr<Transfer>> active_;
    std::atomic<RequestId> nextId_{1};
};

// Example: failure("Upload") with reason "timed out" gives "Upload failed: timed out".
std::string HttpResponse::failure(std::string_view what) const { return std::string(what) + " failed: " + reason; }

HttpClient::HttpClient(Poster poster) {
    if (!poster) {
        // Bound to the loop of today: a loop replaced meanwhile (tests reset it) gets nothing.
        std::weak_ptr<RunLoop> loop = SharedInstance<RunLoop>::get();
        // The weak_ptr keeps the client from holding the loop alive. Once the loop is gone, posted
        // work is dropped and its completion never runs.
        poster = [loop](std::function<void()> work) {
            if (auto alive = loop.lock()) alive->post(std::move(work));
        };
    }
    // The worker starts without a thread; the first accepted request starts it.
    worker_ = std::make_shared<Worker>(std::move(poster));
}

// When worker_ is released, the Worker's destructor stops the loop and joins the thread. Open
// transfers are finished without completions.
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::post(std::string url, std::string body, std::vector<std::string> headers,
                                       int64_t timeoutMs, Completion completion) {
    return send("POST", std::move(url), std::move(body), std::move(headers), timeoutMs, std::move(completion));
}

HttpClient::RequestId HttpClient::send(std::string method, std::string url, std::string body,
                                       std::vector<std::string> headers, int64_t timeoutMs, Completion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->method = method.empty() ? "GET" : std::move(method);
    transfer->body = std::move(body);
    transfer->headers = std::move(headers);
    transfer->timeoutMs = timeoutMs;
    // Read for each request, so a changed setting applies to the next send.
    transfer->maxBytes = Settings::shared().integer("net.maxReplyBytes", kMaxReplyBytes, 1);
    transfer->completion = std::move(completion);
    return worker_->submit(std::move(transfer));
}

// The method stays empty and no path is set, so the reply goes to memory with curl's default GET
// and no stall limit.
HttpClient::RequestId HttpClient::get(std::string url, int64_t timeoutMs, int64_t maxBytes, Completion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->timeoutMs = timeoutMs;
    transfer->maxBytes = maxBytes;
    transfer->completion = std::move(completion);
    return worker_->submit(std::move(transfer));
}

HttpClient::RequestId HttpClient::download(std::string url, std::filesystem::path path, Progress progress,
                                           Completion completion, int64_t maxBytes) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->path = std::move(path);
    transfer->progress = std::move(progress);
    transfer->completion = std::move(completion);
    transfer->maxBytes = maxBytes;
    // Deadline and stall limit are read from settings for each download; the connect time-out
    // still applies.
    transfer->timeoutMs = Settings::shared().milliseconds("net.downloadDeadlineMs", kDownloadDeadlineMs);
    transfer->stallMs = Settings::shared().milliseconds("net.downloadStallMs", kDownloadStallMs);
    return worker_->submit(std::move(transfer));
}

void HttpClient::cancel(RequestId id) { worker_->cancel(id); }

bool HttpClient::isWebUrl(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace platform

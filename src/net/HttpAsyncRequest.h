#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

class HttpAsyncRequest;

// What a request of the older layer sends.
struct UrlRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::string> headers;
    std::string body;
};

// Told how a request of the older layer ended; both are optional.
class HttpAsyncDelegate {
public:
    virtual ~HttpAsyncDelegate() = default;
    virtual void onAsyncFinished(HttpAsyncRequest& request, const std::string& url, const std::optional<std::string>& data) {}
    virtual void LoadAsyncError(HttpAsyncRequest& request, const std::string& url, const std::string& error,
                                const std::optional<std::string>& data) {}
};

// Loads one request through the game's HTTP client (only http and https, the reply bounded) and
// tells its delegate on the main run loop. The request lives until it has told its end.
class HttpAsyncRequest : public std::enable_shared_from_this<HttpAsyncRequest> {
public:
    ~HttpAsyncRequest();

    void loadHttpData(const UrlRequest& request, std::shared_ptr<HttpAsyncDelegate> delegate);
    // Cancels the transfer still on its way; its end is then told to nobody.
    void resetRequest();

private:
    void finished(const platform::HttpResponse& response);

    std::shared_ptr<platform::HttpClient> engine_;
    std::optional<platform::HttpClient::RequestId> _connection;
    std::optional<std::string> _httpData;
    std::shared_ptr<HttpAsyncDelegate> _delegate;
    std::string _url;
};

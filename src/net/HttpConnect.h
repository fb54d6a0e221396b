#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/CommunicationResult.h"
#include "net/HttpAsyncRequest.h"
#include "platform/foundation/JsonFwd.h"

class HttpConnect;

// Told the outcome of an exchange with its communication type; both are optional.
class CommunicationDelegate {
public:
    virtual ~CommunicationDelegate() = default;
    virtual void didLoadFinishWithObject(int32_t comType, const CommunicationResult& result) {}
    virtual void didFailWithError(int32_t comType, const CommunicationResult& result, const std::optional<std::string>& error) {}
};

// Told when an exchange has ended, whatever its outcome.
class HttpConnectDelegate {
public:
    virtual ~HttpConnectDelegate() = default;
    virtual void didAsyncFinish(HttpConnect& connect) {}
};

// One exchange of the older request layer: a GET of `strUrl` whose answer becomes a result for
// the communication delegate, or an answer served from the cache table of its type. A parsed
// answer is a success only where a subclass reads it (parseData); the base reads none.
class HttpConnect : public HttpAsyncDelegate, public std::enable_shared_from_this<HttpConnect> {
public:
    static constexpr const char* defaultFailMessage = "目前无法连接网络";

    HttpConnect(int32_t comType, std::shared_ptr<CommunicationDelegate> delegate);
    HttpConnect(std::string keyObject, int32_t comType, std::shared_ptr<CommunicationDelegate> delegate);

    void doLoad();
    std::optional<UrlRequest> getRequest() const;
    static UrlRequest createRequest(const std::string& url, const std::string& httpMethod, const std::string& requestContent,
                                    bool isUsingGzip);
    // YES when nothing was served from the text.
    bool doCache(const std::optional<std::string>& text);
    std::shared_ptr<CommunicationResult> doLoadFinish(const std::string& text);
    // Reads a parsed answer into the result; YES when it could. The base reads nothing.
    virtual bool parseData(const Json& json, CommunicationResult& result);

    void onAsyncFinished(HttpAsyncRequest& request, const std::string& url, const std::optional<std::string>& data) override;
    void LoadAsyncError(HttpAsyncRequest& request, const std::string& url, const std::string& error,
                        const std::optional<std::string>& data) override;
    void doEndConnect(bool success, bool isCache);
    void doEndConnect(bool success) { doEndConnect(success, false); }
    void onRequestFinished(const CommunicationResult& result);
    std::shared_ptr<CommunicationResult> getCommonResult() const;

    std::shared_ptr<HttpConnectDelegate> ConnectDelegate() const { return connectDelegate_.lock(); }
    void setConnectDelegate(std::weak_ptr<HttpConnectDelegate> delegate) { connectDelegate_ = std::move(delegate); }
    bool isParse = true;
    bool isUseCache = false;
    std::string strUrl;
    std::optional<std::string> strReqKey;
    std::string keyObject;

private:
    void doComDelegateWithObject(const CommunicationResult& result);
    void doComFailDelegate(const CommunicationResult& result, const std::optional<std::string>& error);
    void didConnectEnd();

    int32_t _comType = 0;
    std::shared_ptr<HttpAsyncRequest> _httpAsyncRequest;
    std::shared_ptr<CommunicationDelegate> _comDelegate;
    std::weak_ptr<HttpConnectDelegate> connectDelegate_;
};

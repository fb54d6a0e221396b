/*
 * Runs one request of the older layer through the game server's HTTP client and tells the delegate
 * how it ended. loadHttpData cancels any earlier transfer, keeps the delegate and URL, and hands
 * the client a handler that holds this object until finished runs. finished clears the connection
 * and takes the delegate before telling it, so each transfer is told at most once.
 */
#include "net/HttpAsyncRequest.h"

#include "net/NetService.h"
#include "net/ServerSettings.h"

HttpAsyncRequest::~HttpAsyncRequest() { resetRequest(); }

void HttpAsyncRequest::loadHttpData(const UrlRequest& request, std::shared_ptr<HttpAsyncDelegate> delegate)
{
    // A reused request first cancels its earlier transfer; that transfer's end then arrives marked
    // cancelled and is dropped.
    resetRequest();
    _delegate = std::move(delegate);
    _url = request.url;
    _httpData.reset();
    engine_ = NetService::shareInstance()->getEngine();
    // The transfer holds the request until its end is told, as a connection holds its delegate.
    auto self = shared_from_this();
    _connection = engine_->send(request.method, request.url, request.body, request.headers, ServerSettings::requestTimeoutMs(),
                                [self](const platform::HttpResponse& response) { self->finished(response); });
}

void HttpAsyncRequest::finished(const platform::HttpResponse& response)
{
    // With no transfer on its way (after resetRequest) or a cancelled one, nothing is stored and
    // nobody is told.
    if (!_connection || response.cancelled)
        return;
    if (!response.body.empty())
        _httpData = response.body;
    _connection.reset();
    // Moving the delegate out leaves none behind, so a second end of the same transfer cannot
    // reach it.
    auto delegate = std::move(_delegate);
    if (delegate && response.ok)
        delegate->onAsyncFinished(*this, _url, _httpData);
    else if (delegate)
        delegate->LoadAsyncError(*this, _url, response.error.empty() ? "status " + std::to_string(response.status) : response.error,
                                 _httpData);
}

void HttpAsyncRequest::resetRequest()
{
    if (_connection && engine_)
        engine_->cancel(*_connection);
    _connection.reset();
}

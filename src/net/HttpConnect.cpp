/*
 * Carries one exchange of the older layer from doLoad to its delegates. A load without the cache
 * builds a GET with createRequest and sends it through HttpAsyncRequest; the answer comes back in
 * onAsyncFinished or LoadAsyncError. A cached load reads the type's data table instead. Every path
 * that tells the communication delegate then calls didConnectEnd, which tells the connect
 * delegate. Network answers that end as a success are saved into their type's table.
 */
#include "net/HttpConnect.h"

#include "BaseFunction/DataBaseService.h"
#include "BaseFunction/ServiceManager.h"
#include "net/JSONTextObject.h"
#include "platform/net/EnvelopeCipher.h"

namespace {

// Percent escapes for what may not stand in a URL as it is (spaces, controls, quotes, braces and
// every byte of a non-ASCII character); escapes already in the text are kept.
std::string escaped(const std::string& url)
{
    static const std::string unsafe = " \"<>\\^`{|}";
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        // Example: a space (0x20) becomes "%20", and each of the two UTF-8 bytes of an accented
        // letter is escaped on its own. '%' is not in the list, so an existing "%2F" passes
        // through unchanged.
        if (c <= 0x20 || c >= 0x7F || unsafe.find(char(c)) != std::string::npos) {
            out += '%';
            // High nibble first, then low: the quote 0x22 gives "%22".
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace

HttpConnect::HttpConnect(int32_t comType, std::shared_ptr<CommunicationDelegate> delegate)
    : _comType(comType), _comDelegate(std::move(delegate))
{
}

HttpConnect::HttpConnect(std::string key, int32_t comType, std::shared_ptr<CommunicationDelegate> delegate)
    : keyObject(std::move(key)), _comType(comType), _comDelegate(std::move(delegate))
{
}

void HttpConnect::doLoad()
{
    // With an empty strUrl, getRequest gives nothing; then nothing is sent and no delegate is
    // told.
    if (!isUseCache) {
        if (auto request = getRequest()) {
            // The member keeps the transfer alive and lets a later doLoad replace it.
            // shared_from_this requires this connect to be owned by a shared_ptr.
            _httpAsyncRequest = std::make_shared<HttpAsyncRequest>();
            _httpAsyncRequest->loadHttpData(*request, shared_from_this());
        }
        return;
    }
    bool notServed = true;
    auto database = ServiceManager::getDataBaseService();
    // The cache is read only for a type with a data table; otherwise notServed stays true.
    if (database && DataBaseService::checkDataTable(_comType))
        notServed = doCache(database->getDataByKey(_comType, keyObject));
    // When nothing was served, the exchange ends as a failure marked as coming from the cache.
    if (notServed)
        doEndConnect(false, true);
}

std::optional<UrlRequest> HttpConnect::getRequest() const
{
    if (strUrl.empty())
        return std::nullopt;
    // createRequest ignores its fourth argument.
    return createRequest(strUrl, "GET", "", true);
}

UrlRequest HttpConnect::createRequest(const std::string& url, const std::string& httpMethod, const std::string& requestContent, bool)
{
    UrlRequest request;
    request.url = escaped(url);
    request.method = httpMethod;
    // A header and a body are added only when there is content, so this GET carries neither.
    if (!requestContent.empty()) {
        request.headers.push_back("Content-Type: application/json");
        request.body = requestContent;
    }
    return request;
}

bool HttpConnect::doCache(const std::optional<std::string>& text)
{
    // Missing or empty cached text serves nothing. The true return leaves it to the caller to end
    // the exchange.
    if (!text || text->empty())
        return true;
    // The flag stays set. A later doLoad on this object takes the cache path, and onAsyncFinished
    // no longer saves answers.
    isUseCache = true;
    auto result = doLoadFinish(*text);
    // Cached text that fails to parse counts as not served, so the caller falls back.
    if (result->ResultID == CommunicationResult::failure)
        return true;
    onRequestFinished(*result);
    return false;
}

std::shared_ptr<CommunicationResult> HttpConnect::doLoadFinish(const std::string& text)
{
    auto result = std::make_shared<CommunicationResult>();
    // Without parsing, the raw text is returned as it is and ResultID keeps its default.
    if (!isParse) {
        result->ReturnObject = text;
        result->RequestObject = strReqKey;
        return result;
    }
    auto json = JSONTextObject::objectWithString(text);
    // The base parseData always returns false, so in the base class a parsed answer always ends
    // here as a failure.
    if (json && parseData(*json, *result))
        return result;
    result->ResultID = CommunicationResult::failure;
    // A message set by parseData is kept; the default message is used only when it left none.
    if (result->ResultInfo.empty())
        result->ResultInfo = defaultFailMessage;
    return result;
}

bool HttpConnect::parseData(const Json&, CommunicationResult&) { return false; }

void HttpConnect::onAsyncFinished(HttpAsyncRequest&, const std::string& url, const std::optional<std::string>& data)
{
    // A missing answer, or one that is not valid UTF-8, ends as a failure not marked as cache.
    if (!data || !platform::EnvelopeCipher::isValidUtf8(*data))
        return doEndConnect(false);
    auto result = doLoadFinish(*data);
    auto database = ServiceManager::getDataBaseService();
    // Only successes that came from the network are saved, and only for types with a table; the
    // URL is stored with the text.
    if (result->ResultID == CommunicationResult::success && !isUseCache && database && DataBaseService::checkDataTable(_comType))
        database->saveDataByKey(_comType, keyObject, url, *data);
    onRequestFinished(*result);
}

void HttpConnect::LoadAsyncError(HttpAsyncRequest&, const std::string&, const std::string& error, const std::optional<std::string>&)
{
    auto database = ServiceManager::getDataBaseService();
    // On a network error, a type that is cached tries its stored answer; when doCache served it,
    // the delegates have already been told.
    if (database && DataBaseService::checkIsCache(_comType) && !doCache(database->getDataByKey(_comType, keyObject)))
        return;
    // Otherwise the delegate gets the common failure result together with the transfer's error
    // text.
    auto result = getCommonResult();
    result->RequestObject = strReqKey;
    doComFailDelegate(*result, error);
    didConnectEnd();
}

void HttpConnect::doEndConnect(bool success, bool isCache)
{
    CommunicationResult result;
    result.isUseCache = isCache;
    result.ResultID = success ? CommunicationResult::success : CommunicationResult::failure;
    onRequestFinished(result);
}

void HttpConnect::onRequestFinished(const CommunicationResult& result)
{
    // A ResultID that is neither success nor failure tells the communication delegate nothing, yet
    // didConnectEnd still runs.
    if (result.ResultID == CommunicationResult::success)
        doComDelegateWithObject(result);
    else if (result.ResultID == CommunicationResult::failure)
        doComFailDelegate(result, std::nullopt);
    didConnectEnd();
}

std::shared_ptr<CommunicationResult> HttpConnect::getCommonResult() const
{
    auto result = std::make_shared<CommunicationResult>();
    result->ResultID = CommunicationResult::failure;
    result->ResultInfo = defaultFailMessage;
    return result;
}

void HttpConnect::doComDelegateWithObject(const CommunicationResult& result)
{
    if (_comDelegate)
        _comDelegate->didLoadFinishWithObject(_comType, result);
}

void HttpConnect::doComFailDelegate(const CommunicationResult& result, const std::optional<std::string>& error)
{
    if (_comDelegate)
        _comDelegate->didFailWithError(_comType, result, error);
}

void HttpConnect::didConnectEnd()
{
    // The connect delegate is held weakly; once it is gone, nobody is told.
    if (auto delegate = ConnectDelegate())
        delegate->didAsyncFinish(*this);
}

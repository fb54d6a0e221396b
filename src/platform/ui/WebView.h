#pragma once

#include "platform/net/HttpClient.h"
#include "platform/ui/HtmlContainer.h"
#include "platform/ui/ScrollView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WebView;

// What a web view tells its delegate, on the main thread.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    // Asked before a page is requested: a load of an address and every link tapped.
    virtual bool webViewShouldStartLoad(WebView&, const std::string& url) { return true; }
    virtual void webViewDidStartLoad(WebView&) {}
    virtual void webViewDidFinishLoad(WebView&) {}
    virtual void webViewDidFailLoad(WebView&, const std::string& error) {}
};

// An embedded browser: it fetches web pages (http and https only, bounded in size and time), lays out
// their HTML and CSS with litehtml and shows them in a scrolling view, fetching their pictures on the
// side and laying the page out again as each arrives. A tap on a link asks the delegate and follows
// it; a history of the pages visited serves back and forward. It runs no script.
class WebView : public ScrollView {
public:
    // Larger pages and pictures fail while they arrive; a page asks for so many pictures at most.
    static constexpr int64_t kMaxPageBytes = 4LL << 20;
    static constexpr int64_t kMaxPictureBytes = 4LL << 20;
    static constexpr size_t kMaxPictures = 256;

    explicit WebView(Rect frame);
    ~WebView() override;

    // How long one page or picture may take, in milliseconds.
    int64_t requestTimeoutMs = 30000;
    std::weak_ptr<WebViewDelegate> delegate;

    void loadRequest(const std::string& url);
    // Shows a page given as text, in place of the current one; the history stays as it is.
    void loadHTMLString(const std::string& html, const std::string& baseUrl = "");
    void reload();
    void goBack();
    void goForward();
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < static_cast<int>(history_.size()); }
    bool isLoading() const { return loading_; }

    // The shown page: its address (after redirects), title, text, and where an element lies in the
    // content (the first that matches a CSS selector).
    const std::string& currentUrl() const { return url_; }
    const std::string& pageTitle() const { return container_.caption(); }
    std::string pageText() const;
    std::optional<Rect> frameOfElement(const std::string& selector) const;
    // Pictures of the page asked for and not yet answered.
    size_t picturesLoading() const { return picturesLoading_; }

    void layoutSubviews() override;

protected:
    void didTap(Point location) override;

private:
    class Canvas;
    void navigate(const std::string& url);
    void fetch(const std::string& url);
    void pageArrived(const std::string& url, const HttpResponse& response);
    void show(const std::string& html, const std::string& url);
    void fail(const std::string& error);
    void fetchPicture(const std::string& url);
    void relayout();
    void relayoutSoon();
    // The page's look changed: its paint list is gathered again at the next frame.
    void repaint();
    void drawPage(DrawContext& context);
    HttpClient& http();

    std::unique_ptr<HttpClient> http_;
    HtmlContainer container_;
    std::shared_ptr<litehtml::document> document_;
    // What the laid-out page draws, gathered at its first frame; empty again after each layout.
    HtmlPaintList paintList_;
    bool painted_ = false;
    std::shared_ptr<View> canvas_;
    std::vector<std::string> history_;
    int index_ = -1;
    bool loading_ = false;
    uint64_t generation_ = 0;  // of the shown page: answers for an older one are dropped
    HttpClient::RequestId pageRequest_ = 0;
    size_t picturesAsked_ = 0;
    size_t picturesLoading_ = 0;
    bool relayoutPending_ = false;
    std::string linkTapped_;
    std::string url_;
    float laidOutWidth_ = -1;
};

}  // namespace platform

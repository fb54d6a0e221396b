#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Label;
}
class WebPageView;

class WebPageViewDelegate {
public:
    virtual ~WebPageViewDelegate() = default;
    virtual bool webViewShouldStartLoad(WebPageView&, const std::string& url) { return true; }
    virtual void webViewDidStartLoad(WebPageView&) {}
    virtual void webViewDidFinishLoad(WebPageView&) {}
    virtual void webViewDidFailLoad(WebPageView&, const std::string& error) {}
};

// A minimal stand-in for an embedded browser on the desktop: it fetches a web page (http and https
// only) and shows its title, its address and its plain text, or a page handed to it as HTML. It keeps
// a history for back and forward. It renders no layout, runs no script and follows no link itself.
class WebPageView : public platform::View {
public:
    explicit WebPageView(platform::Rect frame);

    void loadRequest(const std::string& url);
    void loadHTMLString(const std::string& html);
    void reload();
    void goBack();
    void goForward();
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < static_cast<int>(history_.size()); }
    bool isLoading() const { return loading_ > 0; }

    std::weak_ptr<WebPageViewDelegate> delegate;
    const std::string& pageTitle() const { return title_; }
    const std::string& pageText() const { return text_; }
    const std::string& currentUrl() const { return url_; }
    // The text of an HTML page: tags and scripts dropped, entities of the common kinds read.
    static std::string plainText(const std::string& html, std::string* title = nullptr);

private:
    void fetch(const std::string& url);
    void show(const std::string& html);
    std::shared_ptr<platform::Label> header_;
    std::shared_ptr<platform::Label> body_;
    std::vector<std::string> history_;
    int index_ = -1;
    int loading_ = 0;
    std::string url_;
    std::string title_;
    std::string text_;
};

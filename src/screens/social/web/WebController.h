#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "screens/social/web/BottomWebView.h"

#include <memory>
#include <string>

// Screen 7: one web page with a bar of back and forward buttons; a page that cannot be loaded is
// replaced by the package's not-found page.
class WebController : public CommonBaseController, public WebPageViewDelegate {
public:
    // The screen for an object [address, title]; anything else makes none.
    static std::shared_ptr<ControllerBase> createWithObject(const std::any& object);
    // The address as it is loaded: trimmed, and escaped where it may not stand in an address.
    static std::string escapedAddress(const std::string& address);

    void initWithURL(const std::string& url, const std::string& title);
    void initUI() override;
    bool webViewShouldStartLoad(WebPageView& view, const std::string& url) override;
    void webViewDidFailLoad(WebPageView& view, const std::string& error) override;
    void noFoundHtml();

    const std::shared_ptr<WebPageView>& webView() const { return _webView; }
    const std::shared_ptr<BottomWebView>& bottomWebView() const { return _bottomWebView; }
    const std::string& webTitle() const { return _webTitle; }

private:
    std::shared_ptr<WebPageView> _webView;
    std::shared_ptr<BottomWebView> _bottomWebView;
    std::string _webURL;
    std::string _webTitle;
};

#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "screens/social/web/BottomWebView.h"

#include <memory>
#include <string>

// Screen 7: one web page with a bar of back and forward buttons; a page that cannot be loaded is
// replaced by the package's not-found page.
class WebController : public CommonBaseController, public platform::WebViewDelegate {
public:
    // The screen for an object [address, title]; anything else makes none.
    static std::shared_ptr<ControllerBase> createWithObject(const std::any& object);
    // The address as it is loaded: trimmed, and escaped where it may not stand in an address.
    static std::string escapedAddress(const std::string& address);

    void initWithURL(const std::string& url, const std::string& title);
    void initUI() override;
    bool webViewShouldStartLoad(platform::WebView& view, const std::string& url) override;
    void webViewDidFailLoad(platform::WebView& view, const std::string& error) override;
    void noFoundHtml();
    void webDelegateOfLoadWebRequest(const std::string& url);
    // Pages run no script here: the script is logged and nothing else happens.
    void webDelegateOfdealFinshedWithObject(const std::string& script);

    const std::shared_ptr<platform::WebView>& webView() const { return _webView; }
    const std::shared_ptr<BottomWebView>& bottomWebView() const { return _bottomWebView; }
    const std::string& webTitle() const { return _webTitle; }

private:
    std::shared_ptr<platform::WebView> _webView;
    std::shared_ptr<BottomWebView> _bottomWebView;
    std::string _webURL;
    std::string _webTitle;
};

#pragma once

#include "platform/ui/WebView.h"

#include <memory>

namespace platform {
class Button;
class ImageView;
}  // namespace platform

// The web page screen's bottom bar: back and forward (enabled as the history allows) and a loading
// animation. It is the web view's delegate and passes every event on to its own delegate.
class BottomWebView : public platform::View, public platform::WebViewDelegate {
public:
    static constexpr int kBackTag = 10000;
    static constexpr int kForwardTag = 10001;
    static constexpr int kRefreshTag = 10002;
    static std::shared_ptr<BottomWebView> initWithWeb(platform::Rect frame, std::shared_ptr<platform::WebView> webView);
    using platform::View::View;

    void startLoad();
    void didLoad();
    void refreshButtonState();
    void buttonBarTouch(int tag);

    bool webViewShouldStartLoad(platform::WebView& view, const std::string& url) override;
    void webViewDidStartLoad(platform::WebView& view) override;
    void webViewDidFinishLoad(platform::WebView& view) override;
    void webViewDidFailLoad(platform::WebView& view, const std::string& error) override;

    std::weak_ptr<platform::WebViewDelegate> delegate;
    const std::shared_ptr<platform::Button>& btnBack() const { return _btnBack; }
    const std::shared_ptr<platform::Button>& btnPre() const { return _btnPre; }
    const std::shared_ptr<platform::ImageView>& animationView() const { return _animationView; }

private:
    void initUI();
    std::shared_ptr<platform::WebView> _webView;
    std::shared_ptr<platform::Button> _btnBack, _btnPre, _btnRefresh;
    std::shared_ptr<platform::ImageView> _animationView;
};

/*
 * Builds the bottom bar of a web page screen and keeps it in step with a platform web view. The
 * factory makes the bar the web view's delegate and then builds its subviews. Each web view event
 * goes first to the bar's own weak delegate, then drives the loading animation and the enabled
 * state of back and forward. Taps go through buttonBarTouch, which moves the web view and then
 * re-reads its history.
 */
#include "screens/social/web/BottomWebView.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/social/SocialStyle.h"

std::shared_ptr<BottomWebView> BottomWebView::initWithWeb(platform::Rect frame, std::shared_ptr<platform::WebView> webView)
{
    // Made with make_shared first, so that initUI can call shared_from_this for the button owner.
    auto bar = std::make_shared<BottomWebView>(frame);
    bar->_webView = std::move(webView);
    // The bar becomes the web view's delegate before its buttons exist.
    bar->_webView->delegate = bar;
    bar->initUI();
    return bar;
}

void BottomWebView::initUI()
{
    float w = bounds().size.width;
    auto background = std::make_shared<platform::ImageView>(platform::Rect{0, 0, w, 44});
    background->setImage(SocialStyle::image("bottom_web_bgImage"));
    addSubview(background);

    _animationView = std::make_shared<platform::ImageView>(platform::Rect{w - 39, 9, 25, 25});
    std::vector<platform::ImagePtr> frames;
    // Seven frames, refresh_image_01 to refresh_image_07, are played once per second; the
    // animation starts at once, as the first load is taken to be under way.
    for (int i = 1; i <= 7; ++i) frames.push_back(SocialStyle::image(platform::format("refresh_image_%02d", {i})));
    _animationView->animationImages = frames;
    _animationView->animationDuration = 1.0;
    _animationView->startAnimating();
    addSubview(_animationView);

    auto owner = platform::Owner::of(shared_from_this());
    // Each button calls buttonBarTouch with its own tag; a disabled-state image is set only when
    // one is named.
    auto button = [&](platform::Rect frame, const std::string& normal, const std::string& down, const std::string& disabled, int tag) {
        auto made = CreateButton::selectButton(frame, owner, [this, tag](platform::Control&) { buttonBarTouch(tag); }, normal, down, "", "");
        if (!disabled.empty()) made->setBackgroundImage(SocialStyle::image(disabled), platform::ControlState::Disabled);
        made->setTag(tag);
        addSubview(made);
        return made;
    };
    _btnRefresh = button({w - 39, 9, 25, 25}, "bottom_web_refresh_image_down", "bottom_web_refresh_image", "", kRefreshTag);
    // The hidden refresh button sits in the same frame as the loading animation.
    _btnRefresh->setHidden(true);
    _btnBack = button({14, 13, 25, 18}, "bottom_web_back_image", "bottom_web_back_image_down", "bottom_web_back_image_un", kBackTag);
    _btnPre = button({64, 13, 25, 18}, "bottom_web_pre_image", "bottom_web_pre_image_down", "bottom_web_pre_image_un", kForwardTag);
}

void BottomWebView::startLoad() { _animationView->startAnimating(); }

void BottomWebView::didLoad() { _animationView->stopAnimating(); }

void BottomWebView::refreshButtonState()
{
    // Stops the loading animation, then enables back and forward only as far as the web view's
    // history reaches.
    didLoad();
    _btnBack->setEnabled(_webView->canGoBack());
    _btnPre->setEnabled(_webView->canGoForward());
}

void BottomWebView::buttonBarTouch(int tag)
{
    if (tag == kBackTag) _webView->goBack();
    else if (tag == kForwardTag) _webView->goForward();
    else if (tag == kRefreshTag) {
        startLoad();
        _webView->reload();
    }
    // Runs after every tap, whatever the tag.
    refreshButtonState();
}

bool BottomWebView::webViewShouldStartLoad(platform::WebView& view, const std::string& url)
{
    auto d = delegate.lock();
    // With no delegate, or one already gone, every load is allowed.
    return d ? d->webViewShouldStartLoad(view, url) : true;
}

void BottomWebView::webViewDidStartLoad(platform::WebView& view)
{
    if (auto d = delegate.lock()) d->webViewDidStartLoad(view);
    startLoad();
}

void BottomWebView::webViewDidFinishLoad(platform::WebView& view)
{
    if (auto d = delegate.lock()) d->webViewDidFinishLoad(view);
    refreshButtonState();
}

void BottomWebView::webViewDidFailLoad(platform::WebView& view, const std::string& error)
{
    if (auto d = delegate.lock()) d->webViewDidFailLoad(view, error);
}

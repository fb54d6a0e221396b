/*
 * Fetches web pages over HTTP, checks that each reply is HTML, converts it to UTF-8 and hands it
 * to litehtml, then draws the laid-out page on a canvas subview and turns taps into link
 * navigation. Every load raises `generation_`, and each HTTP completion compares the generation it
 * captured with the current one, so answers for a page no longer shown are dropped. Page pictures
 * are fetched separately: each is size-checked from its header before decoding, and all pictures
 * that arrive in one run-loop turn share a single layout. `relayout` must run before any drawing,
 * because it creates the canvas that `repaint` and `drawPage` rely on.
 */
#include "platform/ui/WebView.h"

#include "platform/foundation/Charset.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/DrawContext.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

namespace platform {

namespace {
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A reply is a page when it says so, or says nothing of its kind.
bool isHtml(const std::string& contentType)
{
    // Only the media type before any parameters counts, e.g. "Text/HTML; charset=utf-8" becomes
    // "text/html" once lowercased and stripped of spaces.
    std::string type = lower(contentType.substr(0, contentType.find(';')));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    return type.empty() || type == "text/html" || type == "application/xhtml+xml";
}

std::string withoutFragment(const std::string& url) { return url.substr(0, url.find('#')); }

// Pictures larger than this are not decoded: a small file can unpack into gigabytes.
constexpr int64_t kMaxPicturePixels = 4096LL * 4096;

// Reads `bytes` bytes starting at `at`, most significant first; e.g. the bytes 0x01 0x02 give 258.
// The caller must make sure they lie inside `b`.
uint32_t bigEndian(std::string_view b, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return value;
}

// The pixel count a PNG, JPEG or GIF file announces in its header; nothing for other kinds or a
// header that is cut off.
std::optional<int64_t> announcedPixels(std::string_view b)
{
    // After the PNG signature, the header chunk holds the width at bytes 16 to 19 and the height
    // at 20 to 23, so 24 bytes are needed.
    if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n")
        return static_cast<int64_t>(bigEndian(b, 16, 4)) * bigEndian(b, 20, 4);
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        // GIF stores width (offset 6) and height (offset 8) as two-byte little-endian values.
        auto little = [&](size_t at) { return static_cast<int64_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8); };
        return little(6) * little(8);
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
        // The frame header (SOF0 to SOF15, other than DHT, JPG and DAC) holds the size.
        for (size_t at = 2; at + 9 <= b.size();) {
            if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
            unsigned marker = static_cast<unsigned char>(b[at + 1]);
            // A run of 0xFF bytes is padding before a marker, so the walk steps over them one byte
            // at a time.
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
                return static_cast<int64_t>(bigEndian(b, at + 5, 2)) * bigEndian(b, at + 7, 2);
            at += 2 + bigEndian(b, at + 2, 2);
        }
    }
    return std::nullopt;
}

ImagePtr decodedPicture(const std::string& bytes)
{
    auto pixels = announcedPixels(bytes);
    // A zero size, an unknown kind, or e.g. 5000 × 4000 = 20,000,000 pixels (over 4096² =
    // 16,777,216) is refused without decoding.
    if (!pixels || *pixels <= 0 || *pixels > kMaxPicturePixels) return nullptr;
    return Image::fromEncoded(bytes);
}
}  // namespace

// Draws the visible part of the laid-out page; it lies over the whole content and takes no touches.
class WebView::Canvas : public View {
public:
    explicit Canvas(WebView& web) : web_(web) { setUserInteractionEnabled(false); }
    void drawContent(DrawContext& context) const override { web_.drawPage(context); }

private:
    WebView& web_;
};

WebView::WebView(Rect frame) : ScrollView(frame)
{
    setBackgroundColor(Color::white());
    setClipsToBounds(true);
    container_.onPictureWanted = [this](const std::string& url) { fetchPicture(url); };
    container_.onLinkTapped = [this](const std::string& url) { linkTapped_ = url; };
}

WebView::~WebView() = default;

HttpClient& WebView::http()
{
    if (!http_) http_ = std::make_unique<HttpClient>();
    return *http_;
}

void WebView::loadRequest(const std::string& url)
{
    // Only an address given here and a tapped link ask the delegate; `reload`, `goBack` and
    // `goForward` fetch without asking.
    if (auto d = delegate.lock(); d && !d->webViewShouldStartLoad(*this, url)) return;
    navigate(url);
}

void WebView::navigate(const std::string& url)
{
    // Drops forward entries: with [A, B, C] at index 0, navigating to D gives [A, D] at index 1.
    history_.resize(static_cast<size_t>(index_ + 1));
    history_.push_back(url);
    index_ = static_cast<int>(history_.size()) - 1;
    fetch(url);
}

void WebView::reload()
{
    if (index_ >= 0) fetch(history_[static_cast<size_t>(index_)]);
}

void WebView::goBack()
{
    if (canGoBack()) fetch(history_[static_cast<size_t>(--index_)]);
}

void WebView::goForward()
{
    if (canGoForward()) fetch(history_[static_cast<size_t>(++index_)]);
}

void WebView::fetch(const std::string& url)
{
    if (loading_ && pageRequest_) http().cancel(pageRequest_);
    // The new generation makes any earlier page or picture completion a no-op, even one that was
    // not cancelled.
    uint64_t generation = ++generation_;
    loading_ = true;
    if (auto d = delegate.lock()) d->webViewDidStartLoad(*this);
    std::weak_ptr<View> weak = weak_from_this();
    // Refused addresses (not http or https) fail through the same completion, on the run loop.
    pageRequest_ = http().get(url, requestTimeoutMs, kMaxPageBytes, [weak, generation, url](const HttpResponse& response) {
        // The completion holds only a weak pointer, so a web view destroyed before the reply
        // arrives is simply skipped.
        auto self = std::static_pointer_cast<WebView>(weak.lock());
        if (!self || generation != self->generation_ || response.cancelled) return;
        self->pageArrived(url, response);
    });
}

void WebView::pageArrived(const std::string& url, const HttpResponse& response)
{
    // Zero means no page request is outstanding, so a later `fetch` has nothing to cancel.
    pageRequest_ = 0;
    // On failure the previous page stays shown; `fail` clears `loading_` and tells the delegate.
    if (!response.ok) return fail(response.reason);
    if (!isHtml(response.contentType)) return fail("not a web page: " + response.contentType);
    std::string charset = Charset::declared(response.contentType, response.body);
    auto text = Charset::toUtf8(response.body, charset);
    if (!text) Log::warn("Web page in an unknown character set, read as UTF-8: " + charset);
    // When the charset is unknown, the raw body is shown as it is. After a redirect, links and
    // pictures resolve against the final address.
    show(text ? *text : response.body, response.effectiveUrl.empty() ? url : response.effectiveUrl);
    loading_ = false;
    if (auto d = delegate.lock()) d->webViewDidFinishLoad(*this);
}

void WebView::fail(const std::string& error)
{
    Log::warn("Web page failed: " + error);
    loading_ = false;
    if (auto d = delegate.lock()) d->webViewDidFailLoad(*this, error);
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseUrl)
{
    if (loading_ && pageRequest_) http().cancel(pageRequest_);
    // Bumping the generation drops answers still pending for the previous page and its pictures.
    ++generation_;
    loading_ = true;
    if (auto d = delegate.lock()) d->webViewDidStartLoad(*this);
    show(html, baseUrl);
    loading_ = false;
    if (auto d = delegate.lock()) d->webViewDidFinishLoad(*this);
}

void WebView::show(const std::string& html, const std::string& url)
{
    url_ = url;
    // Counts restart per page, so the picture limit applies to each page separately.
    picturesAsked_ = 0;
    picturesLoading_ = 0;
    container_.clearPage();
    container_.setPageUrl(url);
    // The document is built while `container_` is cleared and already knows the page address, so
    // the picture requests it makes during parsing resolve against this page.
    document_ = litehtml::document::createFromUTF8(html.c_str(), &container_, &HtmlContainer::context());
    relayout();
    // Each newly shown page starts scrolled to the top.
    setContentOffset(minimumOffset());
}

void WebView::fetchPicture(const std::string& url)
{
    // Non-web addresses and requests over the per-page limit get an immediate empty answer, with
    // no request sent.
    if (!HttpClient::isWebUrl(url) || picturesAsked_ >= kMaxPictures) {
        container_.setPicture(url, nullptr);
        return;
    }
    ++picturesAsked_;
    ++picturesLoading_;
    // The generation is captured at request time, so a picture that arrives after another page is
    // shown is ignored.
    uint64_t generation = generation_;
    std::weak_ptr<View> weak = weak_from_this();
    http().get(url, requestTimeoutMs, kMaxPictureBytes, [weak, generation, url](const HttpResponse& response) {
        auto self = std::static_pointer_cast<WebView>(weak.lock());
        if (!self || generation != self->generation_) return;
        --self->picturesLoading_;
        ImagePtr picture = response.ok ? decodedPicture(response.body) : nullptr;
        if (!response.ok) Log::warn(response.failure("Web picture"));
        else if (!picture) Log::warn("Web picture not shown: not a PNG, JPEG or GIF of a bounded size");
        self->container_.setPicture(url, picture);
        // Only a picture that actually arrived can change the layout; failures leave it as it is.
        if (picture) self->relayoutSoon();
    });
}

// Pictures often arrive together: one layout serves all that came in one turn of the run loop.
void WebView::relayoutSoon()
{
    // The flag coalesces requests: only the first in a run-loop turn posts a layout, and the
    // posted task clears it.
    if (relayoutPending_) return;
    relayoutPending_ = true;
    std::weak_ptr<View> weak = weak_from_this();
    RunLoop::main().post([weak] {
        auto self = std::static_pointer_cast<WebView>(weak.lock());
        if (!self) return;
        self->relayoutPending_ = false;
        self->relayout();
    });
}

void WebView::relayout()
{
    // The canvas is created on first layout and put at index 0, beneath the view's other subviews.
    if (!canvas_) {
        canvas_ = std::make_shared<Canvas>(*this);
        insertSubview(canvas_, 0);
    }
    Size size = bounds().size;
    // Recording the width lets `layoutSubviews` skip layout unless the width changes.
    laidOutWidth_ = size.width;
    container_.setClientSize(size);
    Size content = size;
    if (document_) {
        document_->render(static_cast<int>(size.width));
        // The content is at least as wide as the view. E.g. a 320-point view with a page 500 wide
        // and 1200 tall scrolls over 500 × 1200, while a 300 × 200 page gives 320 × 200.
        content = {std::max(size.width, static_cast<float>(document_->width())), static_cast<float>(document_->height())};
    }
    // The canvas is at least as tall as the view, so a short page still covers the visible area.
    canvas_->setFrame({0, 0, content.width, std::max(content.height, size.height)});
    repaint();
    setContentSize(content);
}

void WebView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    if (bounds().width() != laidOutWidth_) relayout();
}

void WebView::repaint()
{
    // Precondition: `canvas_` exists, which holds once `relayout` has run.
    painted_ = false;
    paintList_.clear();
    canvas_->setNeedsDisplay();
}

void WebView::drawPage(DrawContext& context)
{
    if (!document_) return;
    if (!painted_) {
        // The whole page once; each frame then draws the part of it in view.
        document_->draw(reinterpret_cast<litehtml::uint_ptr>(&paintList_), 0, 0, nullptr);
        painted_ = true;
    }
    // Only paint items within the web view's drawn bounds are painted each frame.
    paintList_.forEachIn(presentationBounds(), [&](const auto& item) { container_.paint(context, item); });
}

void WebView::didTap(Point location)
{
    if (!document_) return;
    auto page = document_;  // the page stays alive while it answers the tap
    // The tap is in content coordinates; the client position subtracts the scroll offset.
    int x = static_cast<int>(location.x), y = static_cast<int>(location.y);
    int clientX = static_cast<int>(location.x - contentOffset().x), clientY = static_cast<int>(location.y - contentOffset().y);
    litehtml::position::vector redraw;
    // The simulated mouse events below may call the container's link callback, which sets
    // `linkTapped_`; clearing it first means only this tap's link counts.
    linkTapped_.clear();
    page->on_mouse_over(x, y, clientX, clientY, redraw);
    page->on_lbutton_down(x, y, clientX, clientY, redraw);
    page->on_lbutton_up(x, y, clientX, clientY, redraw);
    page->on_mouse_leave(redraw);
    if (!redraw.empty()) repaint();
    if (linkTapped_.empty()) return;
    std::string url = std::exchange(linkTapped_, {});
    if (auto d = delegate.lock(); d && !d->webViewShouldStartLoad(*this, url)) return;
    // A link into the shown page moves to its anchor instead of loading the page again.
    size_t hash = url.find('#');
    if (hash != std::string::npos && !url_.empty() && withoutFragment(url) == withoutFragment(url_)) {
        std::string anchor = url.substr(hash + 1);
        // Only anchors made of letters, digits, '-' and '_' are turned into an id selector. Any
        // other anchor, or one that matches no element, loads the address instead.
        bool plain = !anchor.empty() && std::all_of(anchor.begin(), anchor.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
        if (auto target = plain ? frameOfElement("#" + anchor) : std::nullopt) {
            // E.g. "page#top" while showing "page" scrolls so the element's top is in view,
            // clamped to the scroll range.
            setContentOffset({contentOffset().x, std::clamp(target->minY(), minimumOffset().y, maximumOffset().y)});
            return;
        }
    }
    navigate(url);
}

std::string WebView::pageText() const
{
    std::string text;
    if (document_ && document_->root()) document_->root()->get_text(text);
    return text;
}

std::optional<Rect> WebView::frameOfElement(const std::string& selector) const
{
    if (!document_ || !document_->root()) return std::nullopt;
    auto element = document_->root()->select_one(selector);
    if (!element) return std::nullopt;
    // The placement is in page coordinates, the same space as the content offset.
    litehtml::position p = element->get_placement();
    return Rect(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width), static_cast<float>(p.height));
}

}  // namespace platform

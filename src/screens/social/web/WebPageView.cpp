/*
 * Implements a text-only page view: loadRequest records an address in the history, and fetch
 * downloads it to one fixed file under the documents folder. show then reduces the HTML to plain
 * text and fills the header and body labels. Back, forward and reload call fetch on a history
 * entry and leave the history itself unchanged, while loadHTMLString shows HTML directly without
 * touching the history. loading_ counts loads in progress, and the delegate is told of each start,
 * finish or failure. The download callback holds only a weak pointer, so a view destroyed
 * meanwhile is left untouched.
 */
#include "screens/social/web/WebPageView.h"

#include "net/NetService.h"
#include "platform/foundation/Paths.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {
constexpr float kHeaderHeight = 40;
// 1 << 20 is 1,048,576 bytes; it is passed to the download call and also cuts what readFile
// returns.
constexpr int64_t kMaxPageBytes = 1 << 20;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // substr returns the whole text when it is shorter than the limit, so only oversized files are
    // cut.
    return text.str().substr(0, kMaxPageBytes);
}
}  // namespace

WebPageView::WebPageView(platform::Rect frame) : platform::View(frame)
{
    setBackgroundColor(platform::Color::white());
    setClipsToBounds(true);
    // Two lines are allowed so that show can put the title on the first line and the address on
    // the second.
    header_ = std::make_shared<platform::Label>(platform::Rect{8, 4, frame.width() - 16, kHeaderHeight});
    header_->setNumberOfLines(2);
    header_->setFont(SocialStyle::font(13, 12));
    addSubview(header_);
    // The body starts 8 points below the header. For a 400-point-high frame it spans y 48 to 396,
    // which is a height of 348.
    body_ = std::make_shared<platform::Label>(platform::Rect{8, kHeaderHeight + 8, frame.width() - 16, frame.height() - kHeaderHeight - 12});
    body_->setNumberOfLines(0);
    body_->setVerticalAlignment(platform::VerticalAlignment::Top);
    body_->setFont(SocialStyle::font(12, 11));
    addSubview(body_);
}

// The steps must run in this order. The title is read first because the head block is removed
// next. Hidden blocks go before tag stripping so that their contents do not survive as text.
// Line-ending tags become newlines before all other tags vanish. Entities are decoded last with
// &amp; last, so "&amp;lt;" ends as "&lt;" rather than "<".
std::string WebPageView::plainText(const std::string& html, std::string* title)
{
    std::smatch found;
    static const std::regex titleTag("<title[^>]*>([\\s\\S]*?)</title>", std::regex::icase);
    // With no title tag the title is empty. The title text is taken raw and is not entity-decoded.
    if (title) *title = std::regex_search(html, found, titleTag) ? found[1].str() : "";
    // The \1 backreference makes the closing tag match the opening name, and the lazy match stops
    // at the first such closing tag.
    static const std::regex hidden("<(script|style|head)[^>]*>[\\s\\S]*?</\\1>", std::regex::icase);
    static const std::regex breaks("<(br|/p|/div|/h[1-6]|/li)[^>]*>", std::regex::icase);
    static const std::regex tags("<[^>]*>");
    std::string text = std::regex_replace(html, hidden, "");
    text = std::regex_replace(text, breaks, "\n");
    text = std::regex_replace(text, tags, "");
    for (auto [entity, plain] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}}) {
        // The search resumes just past the replacement, so text is decoded once. For example,
        // "&amp;amp;" becomes "&amp;", not "&".
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) text.replace(at, strlen(entity), plain);
    }
    return text;
}

void WebPageView::show(const std::string& html)
{
    text_ = plainText(html, &title_);
    // With no title the header shows only the address.
    header_->setText(title_.empty() ? url_ : title_ + "\n" + url_);
    body_->setText(text_);
}

void WebPageView::loadRequest(const std::string& url)
{
    // A delegate may veto the load. A vetoed address is neither recorded nor fetched.
    if (auto d = delegate.lock(); d && !d->webViewShouldStartLoad(*this, url)) return;
    // Forward entries are dropped here. For history [a,b,c] at index 0, loading d gives [a,d] with
    // index 1. With index -1 the history is emptied first.
    history_.resize(index_ + 1);
    history_.push_back(url);
    index_ = static_cast<int>(history_.size()) - 1;
    fetch(url);
}

void WebPageView::fetch(const std::string& url)
{
    // url_ changes before the result is known, so currentUrl reports the requested address even
    // when the load fails.
    url_ = url;
    // The counter is decremented once, either by fail or by the success branch below.
    ++loading_;
    if (auto d = delegate.lock()) d->webViewDidStartLoad(*this);
    std::weak_ptr<WebPageView> weak = std::static_pointer_cast<WebPageView>(shared_from_this());
    auto fail = [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        --self->loading_;
        if (auto d = self->delegate.lock()) d->webViewDidFailLoad(*self, error);
    };
    // Non-web addresses fail at once, after the start notification, so the delegate still sees
    // start followed by fail.
    if (!platform::HttpClient::isWebUrl(url)) return fail("not a web address");
    auto folder = platform::Paths::documentsDir() / "WebPage";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Every load writes the same file, overwriting the previous page.
    auto file = folder / "page.html";
    NetService::shareInstance()->getEngine()->download(url, file, {}, [weak, file, fail](const platform::HttpResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        // Failure covers both transport errors and HTTP statuses of 400 and above. The library's
        // error text is preferred; otherwise the message reads like "status 404".
        if (!response.ok || response.status >= 400) return fail(response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        --self->loading_;
        // The page shown is read back from the saved file, not from the response object.
        self->show(readFile(file));
        if (auto d = self->delegate.lock()) d->webViewDidFinishLoad(*self);
    }, kMaxPageBytes);
}

void WebPageView::loadHTMLString(const std::string& html)
{
    // This runs synchronously: loading_ rises and falls within the call. The history and url_ are
    // unchanged, so the header shows the previous address.
    ++loading_;
    if (auto d = delegate.lock()) d->webViewDidStartLoad(*this);
    show(html);
    --loading_;
    if (auto d = delegate.lock()) d->webViewDidFinishLoad(*this);
}

void WebPageView::reload()
{
    // Does nothing while the history is empty (index -1).
    if (index_ >= 0) fetch(history_[index_]);
}

void WebPageView::goBack()
{
    if (!canGoBack()) return;
    // The index moves before fetch, so the position changes even if that load then fails.
    // webViewShouldStartLoad is not consulted for back or forward.
    fetch(history_[--index_]);
}

void WebPageView::goForward()
{
    if (!canGoForward()) return;
    fetch(history_[++index_]);
}

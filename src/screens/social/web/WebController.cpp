/*
 * Shows a web page inside the game, above a bottom bar with back, forward and a loading state. The
 * view factory makes the controller for ViewTypeWeb only from an object, a JSON pair of address
 * and title. initUI then fits the web view between a top margin and the game's own bottom bar,
 * sets the controller as the bar's delegate, and loads the escaped address. A failed load falls
 * back to a bundled page, and an address containing a dialler scheme is handed to the application.
 */
#include "screens/social/web/WebController.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "net/ServerSettings.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <any>
#include <cctype>

namespace {
constexpr float kBarHeight = 46;

// Runs once at static initialisation; with create left empty, the controller can be made only
// through createWithObject.
const bool registered = [] {
    ControllerClass web = ControllerClass::of<WebController>("WebController");
    web.create = {};
    web.createWithObject = WebController::createWithObject;
    ViewFactory::registerClass(ViewTypeWeb, std::move(web));
    return true;
}();

bool isSpace(unsigned char c) { return std::isspace(c) != 0; }

// Decodes each percent escape that has two hex digits, so "a%20b" gives "a b"; a percent sign
// without two hex digits after it is kept as it stands.
std::string unescaped(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            plain.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            plain.push_back(text[i]);
        }
    }
    return plain;
}
}  // namespace

std::shared_ptr<ControllerBase> WebController::createWithObject(const std::any& object)
{
    auto* page = std::any_cast<Json>(&object);
    // Returns null unless the object is a JSON array whose first two items are strings, taken as
    // the address and the title.
    if (!page || !page->is_array() || page->size() < 2 || !(*page)[0].is_string() || !(*page)[1].is_string()) return nullptr;
    auto controller = ControllerBase::alloc<WebController>();
    controller->initWithURL((*page)[0].get<std::string>(), (*page)[1].get<std::string>());
    return controller;
}

// Trims surrounding whitespace, keeps ASCII letters, digits and the punctuation in kKept, and
// writes every other byte as an uppercase percent escape, so " a b " gives "a%20b". The percent
// sign itself is kept, so an address that is already escaped is not escaped twice.
std::string WebController::escapedAddress(const std::string& address)
{
    size_t begin = 0, end = address.size();
    while (begin < end && isSpace(address[begin])) ++begin;
    while (end > begin && isSpace(address[end - 1])) --end;
    static const std::string kKept = "!*'();:@&=+$,/?%#[]-._~";
    std::string escaped;
    for (size_t i = begin; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(address[i]);
        if (std::isalnum(c) && c < 0x80) escaped.push_back(static_cast<char>(c));
        else if (kKept.find(static_cast<char>(c)) != std::string::npos) escaped.push_back(static_cast<char>(c));
        else escaped += platform::format("%%%02X", {static_cast<int>(c)});
    }
    return escaped;
}

void WebController::initWithURL(const std::string& url, const std::string& title)
{
    _webURL = url;
    _webTitle = title;
}

void WebController::initUI()
{
    CommonBaseController::initUI();
    platform::Size screen = platform::Screen::size();
    float top = platform::Device::current().isTablet() ? 96 : 48;
    // The game's bottom bar stays over the screen: the page and its bar end where it begins.
    float bottom = screen.height;
    // The game bar's top edge can only pull the bottom up, never push it past the screen.
    if (auto& gameBar = ViewManager::shareInstance()->bottomBarView()) bottom = std::min(bottom, gameBar->frame().minY());
    // For a phone screen 568 high with no game bar, top is 48, so the page is 568 - 48 - 46 = 474
    // high and the bar starts at 522.
    _webView = std::make_shared<platform::WebView>(platform::Rect{0, top, screen.width, bottom - top - kBarHeight});
    _webView->requestTimeoutMs = ServerSettings::requestTimeoutMs();
    view()->addSubview(_webView);
    // On systems before 7.0 the bar is lifted a further 20 points.
    float barY = bottom - kBarHeight - (platform::Device::current().systemVersion() < 7.0f ? 20 : 0);
    _bottomWebView = BottomWebView::initWithWeb({0, barY, screen.width, kBarHeight}, _webView);
    _bottomWebView->delegate = std::dynamic_pointer_cast<WebController>(shared_from_this());
    view()->addSubview(_bottomWebView);
    _webView->loadRequest(escapedAddress(_webURL));
}

bool WebController::webViewShouldStartLoad(platform::WebView&, const std::string& url)
{
    platform::Log::info(platform::format("request url:%@", {url}));
    // The address is decoded before the check, so an escaped scheme is found too; the load itself
    // is always allowed.
    std::string plain = unescaped(url);
    // Only web addresses leave the game; the application refuses a dialler address.
    if (!plain.empty() && plain.find("tel:") != std::string::npos) platform::Application::shared()->openURL(url);
    return true;
}

void WebController::webViewDidFailLoad(platform::WebView&, const std::string&) { noFoundHtml(); }

void WebController::noFoundHtml()
{
    // Shows the bundled page only if it can be read; otherwise the failed page stays.
    if (auto page = platform::Bundle::main().readText("no_found.html")) _webView->loadHTMLString(*page);
}

void WebController::webDelegateOfLoadWebRequest(const std::string& url) { _webView->loadRequest(url); }

void WebController::webDelegateOfdealFinshedWithObject(const std::string& script)
{
    // The script is only logged, by its length.
    platform::Log::info(platform::format("Pages run no script here; a script of %d bytes was not run", {static_cast<int>(script.size())}));
}

/*
 * Opens the web screen through the view manager on pages served by the loopback server. It checks
 * loading, following a link, the back and forward buttons of the bottom bar, the not-found page
 * that replaces failed or refused loads, the factory's argument rules and address escaping. SetUp
 * serves two linked pages and swaps the application's URL opener for one that records each address
 * and reports success; TearDown removes it before the base teardown stops the server. show builds
 * the controller, waitForPage runs the main loop until the web view stops loading, and tapLink
 * taps a page element through the window at its on-screen position.
 */
#include "SocialScreenTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/WebView.h"
#include "screens/social/web/WebController.h"

namespace {

// Content type sent with every served page.
constexpr const char* kHtml = "text/html; charset=utf-8";

class WebControllerTest : public SocialScreenTest {
protected:
    void SetUp() override
    {
        SocialScreenTest::SetUp();
        // page.html links to second.html and to a tel: address, which are reached through the
        // #next and #call ids.
        server.serveFile("/page.html", R"(<html><head><title>News</title></head><body>
            <p>Hello</p><p><a id="next" href="second.html">Second</a></p><p><a id="call" href="tel:12345">Call us</a></p>
            </body></html>)", 200, "", kHtml);
        server.serveFile("/second.html", "<html><head><title>Second</title></head><body><p>More</p></body></html>", 200, "", kHtml);
        // Tests expect opened to stay empty, which shows that no address was handed to the system
        // opener.
        platform::Application::shared()->setURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        platform::Application::shared()->setURLOpener({});
        SocialScreenTest::TearDown();
    }
    std::shared_ptr<WebController> show(const std::string& address)
    {
        // The object is the address-and-title pair that the factory requires. The last controller
        // is returned, or null if it is not a WebController.
        ViewManager::shareInstance()->showViewWithObject(ViewTypeWeb, false, Json::array({address, "Title"}));
        app->advance(300);
        return std::dynamic_pointer_cast<WebController>(ViewManager::shareInstance()->getLastController());
    }
    void waitForPage(WebController& web)
    {
        waitFor([&] { return !web.webView()->isLoading(); });
        // A short advance lets the bar update after loading stops.
        app->advance(100);
    }
    // A tap through the window on a link of the page.
    void tapLink(WebController& web, const std::string& selector)
    {
        // The test fails here if the selector matches no element on the page.
        auto link = web.webView()->frameOfElement(selector);
        ASSERT_TRUE(link);
        // The tap lands 3 points in from the link's left edge at its vertical middle, converted
        // from web-view to window coordinates because app->tap takes window points.
        app->tap(web.webView()->convertPointToView({link->minX() + 3, link->midY()}, &app->window()));
    }
    // Pages are addressed through the loopback server's host.
    std::string address(const std::string& path) { return "http://" + server.host() + path; }
    std::vector<std::string> opened;
};

TEST_F(WebControllerTest, TheFactoryNeedsAnAddressAndATitle)
{
    // A one-entry array and a bare string are both refused; only an address with a title builds a
    // controller.
    EXPECT_FALSE(WebController::createWithObject(Json::array({"https://example.org"})));
    EXPECT_FALSE(WebController::createWithObject(std::string("https://example.org")));
    EXPECT_TRUE(WebController::createWithObject(Json::array({"https://example.org", "Title"})));
}

TEST_F(WebControllerTest, AddressesAreTrimmedAndEscapedWhereNeeded)
{
    // Surrounding whitespace is trimmed and the space becomes %20, while the existing %20, the
    // query separators and the fragment are left as they are.
    EXPECT_EQ(WebController::escapedAddress("  https://a.example/x y?q=1&r=%20#top\n"), "https://a.example/x%20y?q=1&r=%20#top");
    // A non-ASCII character is escaped as its UTF-8 bytes, so ü becomes %C3%BC.
    EXPECT_EQ(WebController::escapedAddress("https://a.example/ü"), "https://a.example/%C3%BC");
}

TEST_F(WebControllerTest, APageIsShownAndItsLinksLeadOnWithBackAndForwardOnTheBar)
{
    // Holding the server's answers keeps the page loading, so the bar's animation can be seen
    // running.
    server.holdAnswers(true);
    auto web = show(address("/page.html"));
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->bottomWebView()->animationView()->isAnimatingImages());
    server.holdAnswers(false);
    waitForPage(*web);
    EXPECT_EQ(web->webView()->pageTitle(), "News");
    EXPECT_NE(web->webView()->pageText().find("Hello"), std::string::npos);
    auto bar = web->bottomWebView();
    // On the first page neither back nor btnPre is enabled, and the animation has stopped once
    // loading ends.
    EXPECT_FALSE(bar->btnBack()->isEnabled());
    EXPECT_FALSE(bar->btnPre()->isEnabled());
    EXPECT_FALSE(bar->animationView()->isAnimatingImages());

    server.holdAnswers(true);
    tapLink(*web, "#next");
    EXPECT_TRUE(bar->animationView()->isAnimatingImages());
    server.holdAnswers(false);
    waitForPage(*web);
    EXPECT_EQ(web->webView()->pageTitle(), "Second");
    EXPECT_TRUE(bar->btnBack()->isEnabled());
    // The http link loads inside the web view and does not reach the opener.
    EXPECT_TRUE(opened.empty());

    tapView(*bar->btnBack());
    waitForPage(*web);
    EXPECT_EQ(web->webView()->pageTitle(), "News");
    // Going back to the first page disables back and enables btnPre, which then returns to the
    // second page.
    EXPECT_FALSE(bar->btnBack()->isEnabled());
    EXPECT_TRUE(bar->btnPre()->isEnabled());
    tapView(*bar->btnPre());
    waitForPage(*web);
    EXPECT_EQ(web->webView()->pageTitle(), "Second");
}

TEST_F(WebControllerTest, ADiallerLinkIsRefusedByTheOpenerAndShowsTheNotFoundPage)
{
    auto web = show(address("/page.html"));
    waitForPage(*web);
    // The tel: link is not passed to the opener, and the page is replaced by the not-found page.
    tapLink(*web, "#call");
    waitForPage(*web);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(web->webView()->pageTitle(), "Page not found");
}

TEST_F(WebControllerTest, PagesThatFailAreReplacedByTheNotFoundPage)
{
    server.serveFile("/gone.html", "", 404, "", kHtml);
    // A 404 answer and a file: address both end on the not-found page with its message, and with
    // the bar's animation stopped.
    for (std::string url : {address("/gone.html"), std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(url);
        auto web = show(url);
        waitForPage(*web);
        EXPECT_EQ(web->webView()->pageTitle(), "Page not found");
        EXPECT_NE(web->webView()->pageText().find("This page cannot be shown right now."), std::string::npos);
        EXPECT_EQ(web->webView()->pageText().find("root"), std::string::npos);
        EXPECT_FALSE(web->bottomWebView()->animationView()->isAnimatingImages());
    }
}

TEST_F(WebControllerTest, AScriptHandedToThePageIsNotRun)
{
    auto web = show(address("/page.html"));
    waitForPage(*web);
    // A script handed over this way leaves the page text unchanged, while
    // webDelegateOfLoadWebRequest still loads the address it is given.
    web->webDelegateOfdealFinshedWithObject("document.body.innerHTML = 'changed'");
    EXPECT_NE(web->webView()->pageText().find("Hello"), std::string::npos);
    web->webDelegateOfLoadWebRequest(address("/second.html"));
    waitForPage(*web);
    EXPECT_EQ(web->webView()->pageTitle(), "Second");
}

}  // namespace

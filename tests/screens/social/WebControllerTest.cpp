#include "SocialScreenTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/social/web/WebController.h"

namespace {

class WebControllerTest : public SocialScreenTest {
protected:
    std::shared_ptr<WebController> show(const std::string& address)
    {
        ViewManager::shareInstance()->showViewWithObject(ViewTypeWeb, false, Json::array({address, "Title"}));
        app->advance(300);
        auto web = std::dynamic_pointer_cast<WebController>(ViewManager::shareInstance()->getLastController());
        return web;
    }
};

TEST_F(WebControllerTest, TheFactoryNeedsAnAddressAndATitle)
{
    EXPECT_FALSE(WebController::createWithObject(Json::array({"https://example.org"})));
    EXPECT_FALSE(WebController::createWithObject(std::string("https://example.org")));
    EXPECT_TRUE(WebController::createWithObject(Json::array({"https://example.org", "Title"})));
}

TEST_F(WebControllerTest, AddressesAreTrimmedAndEscapedWhereNeeded)
{
    EXPECT_EQ(WebController::escapedAddress("  https://a.example/x y?q=1&r=%20#top\n"), "https://a.example/x%20y?q=1&r=%20#top");
    EXPECT_EQ(WebController::escapedAddress("https://a.example/ü"), "https://a.example/%C3%BC");
}

TEST_F(WebControllerTest, APageThatLoadsIsShownWithItsTitle)
{
    server.serveFile("/page.html", "<html><head><title>News</title></head><body><p>Hello</p></body></html>");
    auto web = show("http://" + server.host() + "/page.html");
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->bottomWebView()->animationView()->isAnimatingImages());
    waitFor([&] { return !web->webView()->isLoading(); });
    app->advance(100);
    EXPECT_EQ(web->webView()->pageTitle(), "News");
    EXPECT_NE(web->webView()->pageText().find("Hello"), std::string::npos);
    EXPECT_FALSE(web->bottomWebView()->btnBack()->isEnabled());
    EXPECT_FALSE(web->bottomWebView()->btnPre()->isEnabled());
    EXPECT_FALSE(web->bottomWebView()->animationView()->isAnimatingImages());
}

TEST_F(WebControllerTest, AFailingPageIsReplacedByTheNotFoundPage)
{
    server.serveFile("/gone.html", "", 404);
    auto web = show("http://" + server.host() + "/gone.html");
    waitFor([&] { return !web->webView()->isLoading() && !web->webView()->pageTitle().empty(); });
    EXPECT_EQ(web->webView()->pageTitle(), "Page not found");
    EXPECT_FALSE(web->bottomWebView()->animationView()->isAnimatingImages());
}

TEST_F(WebControllerTest, NonWebAddressesAreNotFetched)
{
    auto web = show("file:///etc/passwd");
    waitFor([&] { return !web->webView()->isLoading(); });
    EXPECT_EQ(web->webView()->pageTitle(), "Page not found");
    EXPECT_EQ(web->webView()->pageText().find("root"), std::string::npos);
}

}  // namespace

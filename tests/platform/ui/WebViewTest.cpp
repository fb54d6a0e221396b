/*
 * Drives a WebView inside a headless app window against a local loopback HTTP server and checks
 * what a user would see and what the delegate hears. The fixture serves a small news page, a
 * second page and a red picture, builds the view 40 points down the window, hooks an EventLog as
 * its delegate and adds the view to the window. Each test then loads an address and calls settle,
 * so the page and every picture are in before it asserts. placed and tapElement read element
 * frames from the page and turn them into window points, so layout, drawing, taps, history,
 * failures, logging, character sets and scrolling are all checked through the same coordinates.
 */
#include "platform/ui/WebView.h"

#include "platform/ui/Window.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"
#include "support/ui/HeadlessAppTest.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

// Content type given to served HTML pages, except where a test wants the charset to come from the
// page itself.
constexpr const char* kHtml = "text/html; charset=utf-8";

// Every event the web view reports, in order; it can refuse addresses.
struct EventLog : WebViewDelegate {
    // Names of the load callbacks in the order they arrived: "started", "finished" or "failed".
    std::vector<std::string> events;
    // Every address offered to webViewShouldStartLoad, refused ones included, so a test can see
    // that a link was tried.
    std::vector<std::string> asked;
    // Substring that marks an address to refuse; while it is empty, every address is allowed.
    std::string refused;
    bool webViewShouldStartLoad(WebView&, const std::string& url) override
    {
        asked.push_back(url);
        return refused.empty() || url.find(refused) == std::string::npos;
    }
    void webViewDidStartLoad(WebView&) override { events.push_back("started"); }
    void webViewDidFinishLoad(WebView&) override { events.push_back("finished"); }
    void webViewDidFailLoad(WebView&, const std::string& error) override { events.push_back("failed"); }
};

// A PNG of a size in one colour, as a web server sends it.
std::string pngBytes(int width, int height, const Color& color, const std::filesystem::path& folder)
{
    auto image = std::make_shared<Image>(width, height, 1);
    for (int i = 0; i < width * height; ++i) {
        // Four bytes per pixel: red, green, blue, then alpha set fully opaque.
        uint8_t* p = image->mutablePixels() + static_cast<size_t>(i) * 4;
        p[0] = Color::byte(color.r), p[1] = Color::byte(color.g), p[2] = Color::byte(color.b), p[3] = 255;
    }
    // Every call writes the same picture.png in the folder, so the bytes are read back at once,
    // before another call replaces the file.
    auto file = folder / "picture.png";
    image->writePng(file);
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file in binary mode into a string, the body the server sends.
    return {std::istreambuf_iterator<char>(in), {}};
}

class WebViewTest : public HeadlessAppTest {
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The server must be up before files are registered and before address() asks it for its
        // host.
        ASSERT_TRUE(server.start());
        // The page's links and picture use addresses that resolve against /first.html; /third.html
        // is not served here, so the refusal test can show it was never fetched.
        server.serveFile("/first.html", R"(<html><head><title>Notice</title></head><body>
            <h1 id="title">Tower news</h1>
            <h2 id="sub">This week</h2>
            <p id="text">The tower opens a new floor.</p>
            <ul id="list"><li>Monsters</li><li>Runes</li><li>Crystals</li></ul>
            <p><img id="picture" src="pictures/red.png"></p>
            <p><a id="next" href="second.html">Next page</a></p><p><a id="away" href="/third.html">Other</a></p>
            </body></html>)", 200, "", kHtml);
        server.serveFile("/second.html", "<html><head><title>Second</title></head><body><p>Second page</p></body></html>", 200, "", kHtml);
        // The 40 by 30 red picture that first.html's img points to; tests compare its laid-out
        // size and drawn colour against these numbers.
        server.serveFile("/pictures/red.png", pngBytes(40, 30, Color::rgb(255, 0, 0), dataDir), 200, "", "image/png");
        // The view is 320 by 400 at y 40; tests carry page points through this frame to reach
        // window pixels.
        web = View::make<WebView>(Rect{0, 40, 320, 400});
        web->delegate = log;
        app->window().addSubview(web);
    }
    void TearDown() override
    {
        server.stop();
        HeadlessAppTest::TearDown();
    }
    std::string address(const std::string& path) { return "http://" + server.host() + path; }
    // Loads and waits until the page and its pictures are in.
    void load(const std::string& path)
    {
        web->loadRequest(address(path));
        settle();
    }
    void settle()
    {
        // Waits until the page is done and no picture is still coming, and fails the test at once
        // if the wait reports false; runUntilIdle then drains the work those loads queued, so
        // layout and delegate calls are complete before a test looks.
        ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return !web->isLoading() && web->picturesLoading() == 0; }));
        app->runUntilIdle();
    }
    Rect placed(const std::string& selector)
    {
        // A selector that matches nothing is reported with its text, but the test goes on with an
        // empty Rect instead of stopping.
        auto frame = web->frameOfElement(selector);
        EXPECT_TRUE(frame) << selector;
        return frame.value_or(Rect{});
    }
    // A tap through the window on an element of the page.
    void tapElement(const std::string& selector)
    {
        Rect r = placed(selector);
        // Taps 4 points in from the element's left edge, at its vertical middle, converted from
        // the web view into window coordinates so the window routes the tap as it would a finger.
        app->tap(web->convertPointToView({r.minX() + 4, r.midY()}, &app->window()));
    }

    brinhold_test::LoopbackGameServer server;
    std::shared_ptr<WebView> web;
    // Shared, so the view can hold it as delegate while tests read and set its fields.
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
};

TEST_F(WebViewTest, APageIsLaidOutWithItsHeadingsTextListAndPicture)
{
    load("/first.html");
    // A single load reports exactly one start and one finish, in that order.
    EXPECT_EQ(log->events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(web->pageTitle(), "Notice");
    EXPECT_NE(web->pageText().find("The tower opens a new floor."), std::string::npos);
    Rect title = placed("#title"), sub = placed("#sub"), text = placed("#text"), list = placed("#list");
    Rect picture = placed("#picture");
    // Block after block down the page, the first heading in the largest letters.
    EXPECT_LT(title.maxY(), sub.minY());
    EXPECT_LT(sub.maxY(), text.minY());
    EXPECT_LT(text.maxY(), list.minY());
    EXPECT_LT(list.maxY(), picture.minY());
    // Heights fall from h1 to h2 to p, since larger letters make taller boxes.
    EXPECT_GT(title.height(), sub.height());
    EXPECT_GT(sub.height(), text.height());
    // The list's items stand one under the other, indented past their markers.
    Rect first = placed("#list li:nth-child(1)"), third = placed("#list li:nth-child(3)");
    // Item three starts two item heights below item one, within a point, so the items stack with
    // no extra gap.
    EXPECT_NEAR(third.minY() - first.minY(), 2 * first.height(), 1);
    // Items begin at least 40 points from the page's left edge, leaving room for their markers.
    EXPECT_GE(first.minX(), 40);
    // The picture takes the size the server's file has.
    EXPECT_EQ(picture.size.width, 40);
    EXPECT_EQ(picture.size.height, 30);
    // The content height reaches at least the bottom of the last link, so the whole page can be
    // scrolled into view.
    EXPECT_GE(web->contentSize().height, placed("#next").maxY());
    // Drawn: red where the picture lies, dark letters in the heading.
    auto frame = app->render();
    // The picture's centre is carried from page points to window points before its pixel is read.
    Point inPicture = web->convertPointToView({picture.midX(), picture.midY()}, &app->window());
    EXPECT_EQ(app->pixelAt(frame, inPicture), Color::rgb(255, 0, 0));
    bool inked = false;
    // Walks the heading's middle line one point at a time across up to 120 points; any pixel whose
    // red channel is below one half counts as ink.
    for (float x = title.minX(); x < title.minX() + 120 && !inked; x += 1)
        inked = app->pixelAt(frame, web->convertPointToView({x, title.midY()}, &app->window())).r < 0.5f;
    EXPECT_TRUE(inked);
}

TEST_F(WebViewTest, ATappedLinkLoadsItsPageAndTheHistoryGoesBackAndForward)
{
    load("/first.html");
    // A first load has nothing to go back to.
    EXPECT_FALSE(web->canGoBack());
    tapElement("#next");
    settle();
    // The relative href "second.html" was resolved to the server's /second.html before it was
    // offered to the delegate.
    EXPECT_EQ(log->asked.back(), address("/second.html"));
    EXPECT_EQ(web->pageTitle(), "Second");
    EXPECT_TRUE(web->canGoBack());
    EXPECT_FALSE(web->canGoForward());

    // Back and forward move between the two pages and keep both entries in the history.
    web->goBack();
    settle();
    EXPECT_EQ(web->pageTitle(), "Notice");
    EXPECT_FALSE(web->canGoBack());
    EXPECT_TRUE(web->canGoForward());
    web->goForward();
    settle();
    EXPECT_EQ(web->pageTitle(), "Second");

    // Reload must fetch again: the server's count for the page rises by exactly one.
    int fetched = server.fetchCount("/second.html");
    web->reload();
    settle();
    EXPECT_EQ(server.fetchCount("/second.html"), fetched + 1);
    EXPECT_EQ(web->pageTitle(), "Second");
}

TEST_F(WebViewTest, ALinkTheDelegateRefusesIsNotFollowed)
{
    // Any address containing "third" is refused, which matches the #away link.
    log->refused = "third";
    load("/first.html");
    tapElement("#away");
    settle();
    // The link was offered to the delegate, yet the first page stays, no history entry is made and
    // the server never sees the request.
    EXPECT_EQ(log->asked.back(), address("/third.html"));
    EXPECT_EQ(web->pageTitle(), "Notice");
    EXPECT_FALSE(web->canGoBack());
    EXPECT_EQ(server.fetchCount("/third.html"), 0);
}

TEST_F(WebViewTest, PagesThatCannotBeShownFail)
{
    // Each address here must fail: a 404, a picture body with an image type, a page one byte over
    // kMaxPageBytes, a redirect to a file: address, a plain file: address and a tel: address.
    server.serveFile("/gone.html", "missing", 404, "", kHtml);
    server.serveFile("/picture.png", "\x89PNG", 200, "", "image/png");
    server.serveFile("/huge.html", std::string(WebView::kMaxPageBytes + 1, 'x'), 200, "", kHtml);
    server.serveFile("/moved.html", "", 302, "file:///etc/passwd", kHtml);
    for (std::string url : {address("/gone.html"), address("/picture.png"), address("/huge.html"), address("/moved.html"),
                            std::string("file:///etc/passwd"), std::string("tel:12345")}) {
        SCOPED_TRACE(url);
        // Cleared on each pass, so every address is judged on its own events.
        log->events.clear();
        web->loadRequest(url);
        settle();
        EXPECT_EQ(log->events, (std::vector<std::string>{"started", "failed"}));
        // pageText must never hold "root", a word the local file's content would bring onto the
        // page.
        EXPECT_EQ(web->pageText().find("root"), std::string::npos);
    }
}

TEST_F(WebViewTest, APictureThatFailsLeavesThePageReadable)
{
    // A picture that says it is 100000 pixels wide is not unpacked.
    std::string huge = pngBytes(4, 4, Color::rgb(0, 0, 255), dataDir);
    // Bytes 16 to 23 of a PNG are the width and height in its header chunk; both are overwritten
    // while the pixel data stays 4 by 4.
    huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
    server.serveFile("/huge.png", huge, 200, "", "image/png");
    server.serveFile("/pictures/red.png", "not a picture", 200, "", "image/png");
    // Picture a points at a path the server was not given, b at text served as a PNG and c at the
    // oversized header; each must lay out with width 0 while the page still finishes.
    server.serveFile("/broken.html", "<p id='text'>Still here</p><img id='a' src='/nothing.png'><img id='b' src='pictures/red.png'>"
                                     "<img id='c' src='/huge.png'>", 200, "", kHtml);
    load("/broken.html");
    EXPECT_EQ(log->events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_NE(web->pageText().find("Still here"), std::string::npos);
    EXPECT_EQ(placed("#a").size.width, 0);
    EXPECT_EQ(placed("#b").size.width, 0);
    EXPECT_EQ(placed("#c").size.width, 0);
    // Drawing the page with all three failed pictures still yields a frame.
    EXPECT_NE(app->render(), nullptr);
}

TEST_F(WebViewTest, FailedPagesAndPicturesAreLoggedWithoutTheirAddress)
{
    // A second server is started only to get a local address and port, then stopped, so
    // connections to it are refused.
    brinhold_test::LoopbackGameServer gone;
    ASSERT_TRUE(gone.start());
    const std::string goneAddress = "http://" + gone.host();
    const std::string gonePort = std::to_string(gone.port());
    gone.stop();  // nothing answers there: curl's own text would name the address
    // The page itself loads, but its picture points at the dead address; the next load then sends
    // a page request there too.
    server.serveFile("/away.html", "<p>Text</p><img src='" + goneAddress + "/red.png'>", 200, "", kHtml);
    load("/away.html");
    web->loadRequest(goneAddress + "/page.html");
    settle();

    EXPECT_TRUE(loggedContains("Web picture failed: connection refused or unreachable"));
    EXPECT_TRUE(loggedContains("Web page failed: connection refused or unreachable"));
    // No logged line may name the loopback address or the dead port, only the kind of failure.
    for (const auto& line : logged) {
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        EXPECT_EQ(line.find(gonePort), std::string::npos) << line;
    }
}

TEST_F(WebViewTest, PagesInOtherCharacterSetsAreRead)
{
    // The first page names its charset in a meta tag, the second only in the Content-Type header,
    // and the third names a set that does not exist and must still be read as plain text.
    server.serveFile("/latin.html", "<html><head><meta charset=\"iso-8859-1\"></head><body>caf\xE9</body></html>", 200, "", "text/html");
    server.serveFile("/header.html", "<p>\xC4\xE3\xBA\xC3</p>", 200, "", "text/html; charset=GBK");
    server.serveFile("/unknown.html", "<p>plain</p>", 200, "", "text/html; charset=no-such-set");
    for (auto [path, text] : {std::pair{"/latin.html", "café"}, {"/header.html", "你好"}, {"/unknown.html", "plain"}}) {
        load(path);
        EXPECT_NE(web->pageText().find(text), std::string::npos) << path;
    }
}

TEST_F(WebViewTest, AStringPageIsShownWithoutTouchingTheHistory)
{
    load("/first.html");
    // Checked with no settle, so the string page is in place when the call returns; it reports its
    // own start and finish but adds no history entry.
    web->loadHTMLString("<title>Page not found</title><p>Cannot be shown</p>");
    EXPECT_EQ(web->pageTitle(), "Page not found");
    EXPECT_EQ(log->events, (std::vector<std::string>{"started", "finished", "started", "finished"}));
    EXPECT_FALSE(web->canGoBack());
}

TEST_F(WebViewTest, ALongPageScrollsAndDrawsWhatComesIntoView)
{
    std::string body;
    // Sixty paragraphs, p0 to p59, tall enough to need scrolling.
    for (int i = 0; i < 60; ++i) body += "<p id='p" + std::to_string(i) + "'>Paragraph " + std::to_string(i) + "</p>";
    server.serveFile("/long.html", body, 200, "", kHtml);
    load("/long.html");
    EXPECT_GT(web->contentSize().height, 1000);
    // Drags up 300 points, then lets 2000 ms pass so any motion after the finger lifts has come to
    // rest before the offset is read.
    app->drag({160, 400}, {160, 100});
    app->advance(2000);
    EXPECT_GT(web->contentOffset().y, 200);
    EXPECT_NE(app->render(), nullptr);
}

TEST_F(WebViewTest, AScrolledFrameShowsWhatADrawOfTheWholePageShowsThere)
{
    // A coloured background, links, bold text, lists and bordered boxes give many edges where a
    // misplaced row would show.
    std::string body = "<body style='background: #f0f0e0'>";
    for (int i = 0; i < 30; ++i) {
        body += "<h2>Part " + std::to_string(i) + "</h2><p>Tower <a href='second.html'>news</a> and <b>runes</b> for floor " +
                std::to_string(i) + "</p><ul><li>Monsters</li><li>Crystals</li></ul>";
        body += "<div style='border: 2px solid #3366cc; background: #ffeecc; padding: 4px'>Note " + std::to_string(i) + "</div>";
        if (i == 12) body += "<p><img id='picture' src='pictures/red.png'></p>";
    }
    server.serveFile("/long.html", body + "</body>", 200, "", kHtml);
    load("/long.html");
    // Scrolled frame by frame, as a finger moves it, to just past the picture.
    const float target = std::floor(placed("#picture").minY()) - 100.5f;
    // Example: a picture at minY 1234.7 gives a target of 1133.5; the loop renders at 0, 97, 194
    // and so on up to 1067, then the final offset lands on a half point, so fractional scroll
    // positions are drawn as well.
    for (float y = 0; y < target; y += 97) {
        web->setContentOffset({0, y});
        app->render();
    }
    web->setContentOffset({0, target});
    app->advance(2000);  // the scroll bar fades
    auto scrolled = app->render();

    // The same page in a view as tall as the page, placed so that the same part lies on the same pixels.
    auto whole = View::make<WebView>(Rect{0, web->frame().minY() - target, 320, web->contentSize().height});
    // The second view starts at the first view's minY minus the target (40 − 1133.5 = −1093.5 in
    // that example) and is as tall as the content, so each page row falls on the same window row
    // in both views.
    app->window().addSubview(whole);
    whole->loadRequest(address("/long.html"));
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return !whole->isLoading() && whole->picturesLoading() == 0; }));
    app->runUntilIdle();
    // The scrolled view is hidden, so the full render shows only the whole-page view in that band.
    web->setHidden(true);
    auto full = app->render();

    // Equal widths make the row offsets match between the two pixel buffers.
    ASSERT_EQ(scrolled->pixelWidth(), full->pixelWidth());
    // Rows are the frame's point edges times two, so the band compared is the web view's area at
    // two pixel rows per point; a row counts as differing if any byte in it differs.
    int firstRow = static_cast<int>(web->frame().minY() * 2), lastRow = static_cast<int>(web->frame().maxY() * 2);
    size_t rowBytes = static_cast<size_t>(scrolled->pixelWidth()) * 4, differing = 0;
    for (int row = firstRow; row < lastRow; ++row)
        differing += std::memcmp(scrolled->pixels() + row * rowBytes, full->pixels() + row * rowBytes, rowBytes) != 0;
    EXPECT_EQ(differing, 0u);
    Rect picture = placed("#picture");
    EXPECT_EQ(app->pixelAt(scrolled, web->convertPointToView({picture.midX(), picture.midY()}, &app->window())), Color::rgb(255, 0, 0));
}

TEST_F(WebViewTest, APictureThatArrivesAfterThePageWasDrawnShowsInTheNextFrame)
{
    // Served with trickleFile; the wait below covers only the page, and one frame is drawn before
    // settle waits for the picture.
    server.trickleFile("/pictures/red.png", pngBytes(40, 30, Color::rgb(255, 0, 0), dataDir), 2);
    web->loadRequest(address("/first.html"));
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return !web->isLoading(); }));
    app->render();
    settle();
    Rect picture = placed("#picture");
    EXPECT_EQ(picture.size.width, 40);
    // Once the picture lands, its box takes the file's width of 40 and the very next frame draws
    // it red.
    auto frame = app->render();
    EXPECT_EQ(app->pixelAt(frame, web->convertPointToView({picture.midX(), picture.midY()}, &app->window())), Color::rgb(255, 0, 0));
}

}  // namespace

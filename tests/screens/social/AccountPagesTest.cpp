/*
 * Tests the pages inside the account popup against the fixture's loopback game server: the waiting
 * and error overlays, head images, the check-in strip and the head picker with buying. Server
 * state is edited under its mutex before login so the client fetches it. Network replies are
 * awaited with waitFor, and timed UI steps with app->advance. ticks reads the checked state of the
 * check-in tiles in order, and loginWithHeads seeds three heads before logging in.
 */
#include "SocialScreenTest.h"

#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/waiting/WaitingView.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHMonsterHead.h"
#include "net/entities/BHUser.h"
#include "net/entities/BHWebHead.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/account/AccountInfoBaseView.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/account/HeadImageView.h"
#include "screens/social/me/CheckInfoItemView.h"
#include "screens/social/me/HeadView.h"
#include "screens/social/me/MyInfo.h"
#include "support/BuildPaths.h"

#include <fstream>
#include <iterator>

namespace {

class AccountPagesTest : public SocialScreenTest {
protected:
    std::shared_ptr<AccountPopView> openPopup() { return showPopup<AccountPopView>(); }
    // Returns one flag per check-in tile, in display order.
    std::vector<bool> ticks(MyInfo& page)
    {
        std::vector<bool> checked;
        for (auto& tile : page.checkInfoViews()) checked.push_back(tile->isChecked());
        return checked;
    }
    // Logs in with the server holding a web head for sale, a hidden one and an owned one.
    void loginWithHeads(int32_t price)
    {
        {
            // Server state is only touched while its mutex is held.
            std::lock_guard<std::mutex> lock(server.stateMutex());
            // The price of the first head varies per test. The second head is hidden and must not
            // be listed. The third head is already owned.
            server.state().heads = Json::array({{{"id", 100001}, {"price", price}, {"own", false}},
                                                {{"id", 100002}, {"price", 5}, {"own", false}, {"is_hidden", true}},
                                                {{"id", 100003}, {"price", 5}, {"own", true}}});
        }
        login();
    }
};

TEST_F(AccountPagesTest, PageShowsWaitingThenErrorOverItThenNothing)
{
    auto page = AccountInfoBaseView::create<AccountInfoBaseView>({0, 0, 240, 303});
    ASSERT_TRUE(page->waitingView());
    // A new page starts with its waiting view on top of all its subviews.
    EXPECT_EQ(page->subviews().back(), page->waitingView());
    page->switchError();
    ASSERT_TRUE(page->errorView());
    EXPECT_EQ(page->subviews().back(), page->errorView());
    // The error view goes above the waiting view without removing it, and clearStatus then drops
    // both.
    EXPECT_TRUE(page->waitingView()->superview());
    page->clearStatus();
    EXPECT_FALSE(page->waitingView());
    EXPECT_FALSE(page->errorView());
    EXPECT_TRUE(page->subviews().empty());
    // Calling clearStatus on a page with no overlays leaves it empty.
    page->clearStatus();
    EXPECT_TRUE(page->subviews().empty());
}

TEST_F(AccountPagesTest, HeadImageShowsTheMonsterOfItsHeadOrThePictureAtItsAddress)
{
    auto view = std::make_shared<HeadImageView>(platform::Rect{0, 0, 33, 33});
    auto monsterHead = std::make_shared<BHMonsterHead>();
    monsterHead->monsterId = 1001;
    monsterHead->monsterLevel = 1;
    // A monster head shows the box image for its monster id and level. The fallback is not needed
    // for it.
    view->setupWithHead(monsterHead, nullptr);
    ASSERT_TRUE(GameMonsterImage::getBoxImage(1001, 1));
    EXPECT_EQ(view->image(), GameMonsterImage::getBoxImage(1001, 1));

    // A head sold by the server shows the default picture until its own has arrived.
    const std::string picture = std::string(brinholdSourceDir()) + "/assets/images/rank_head_normal@2x.png";
    std::ifstream file(picture, std::ios::binary);
    // The raw bytes are served over HTTP, while the image is decoded separately to compare its
    // size.
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto pixels = platform::Image::fromFile(picture);
    ASSERT_TRUE(pixels);
    server.serveFile("/heads/5.png", png);
    auto webHead = std::make_shared<BHWebHead>();
    webHead->setHeadId(100005);
    webHead->setUrl("http://" + server.host() + "/heads/5.png");
    const auto fallback = ImageService::load("default_head");
    view->setupWithHead(webHead, fallback);
    EXPECT_EQ(view->image(), fallback);
    // The download finishes on its own schedule, so the test waits until the image has changed.
    waitFor([&] { return view->image() != fallback; });
    ASSERT_TRUE(view->image());
    // For example, a file 200 pixels wide shows 100 points wide.
    EXPECT_FLOAT_EQ(view->image()->size().width, pixels->pixelWidth() / 2.0f);  // a downloaded picture is double resolution
    // Once held, the picture shows at once.
    HeadImageView again({0, 0, 33, 33});
    again.setupWithHead(webHead, fallback);
    EXPECT_NE(again.image(), fallback);

    // A null head falls back to the given image.
    view->setupWithHead(nullptr, fallback);
    EXPECT_EQ(view->image(), fallback);
}

TEST_F(AccountPagesTest, CurrentIsThePopupOnScreenOnly)
{
    EXPECT_FALSE(AccountPopView::current());
    auto popup = openPopup();
    EXPECT_EQ(AccountPopView::current(), popup);
    popup->closeWithoutAnimal();
    EXPECT_FALSE(AccountPopView::current());
}

TEST_F(AccountPagesTest, CheckInTicksTheDaysAndCreditsTheDaysReward)
{
    // Open check-in with days 3 ticks only two tiles, since today's tick is still to be claimed.
    login([](auto& user) { user.checkInfo = {{"can_check_in", true}, {"days", 3}}; });
    // The reward is measured as the change in getPotion1 across the check-in.
    int32_t rebirthBefore = gameData->getPotion1();
    auto popup = openPopup();
    auto page = popup->myInfoView();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->waitingView());
    EXPECT_EQ(ticks(*page), (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(titleOf(*page->checkinButton()), text("checkInLabel"));

    // The reply comes through the main run loop: until the loop runs, the button stays hidden.
    auto& button = *page->checkinButton();
    // The tap is sent as raw touch down and up at the button's centre in window coordinates, so
    // the button can be checked before the reply arrives.
    platform::Point at = button.convertPointToView(button.bounds().center(), &app->window());
    app->window().touchDown(0, at);
    app->window().touchUp(0, at);
    EXPECT_TRUE(button.isHidden());
    waitFor([&] { return !page->checkinButton()->isHidden(); });
    // 500 ms lets the strip and the button title update after the reply.
    app->advance(500);
    EXPECT_EQ(ticks(*page), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(titleOf(*page->checkinButton()), text("checkedLabel"));
    EXPECT_EQ(gameData->getPotion1(), rebirthBefore + 2);

    // Closed for today: a tap sends nothing more.
    tapView(*page->checkinButton());
    // After settling, the server must still have only the first CHECKIN request.
    settle();
    EXPECT_EQ(server.requestsFor("CHECKIN").size(), 1u);
}

// When closed, days 3 ticks three tiles, and days 9 is capped at all seven. When open, days 0
// ticks none and still offers check-in.
TEST_F(AccountPagesTest, ClosedCheckInAndDaysOutsideTheStrip)
{
    struct Case {
        bool open;
        int days;
        std::vector<bool> ticked;
        const char* title;
    } cases[] = {
        {false, 3, {true, true, true, false, false, false, false}, "checkedLabel"},
        {false, 9, {true, true, true, true, true, true, true}, "checkedLabel"},
        {true, 0, {false, false, false, false, false, false, false}, "checkInLabel"},
    };
    login();
    for (auto& c : cases) {
        SCOPED_TRACE(c.days);
        // The client's check-in info is edited directly, and a fresh page is built for each case.
        client->checkInfo()->canCheckin = c.open;
        client->checkInfo()->days = c.days;
        auto page = AccountInfoBaseView::create<MyInfo>(AccountPopView::pageFrame());
        page->setup();
        EXPECT_EQ(ticks(*page), c.ticked);
        EXPECT_EQ(titleOf(*page->checkinButton()), text(c.title));
    }
}

TEST_F(AccountPagesTest, HeadListSkipsHiddenHeadsAndStartsWithTheDefault)
{
    loginWithHeads(30);
    auto popup = openPopup();
    auto page = popup->myInfoView();
    tapView(*page->selectHeadButton());
    waitFor([&] { return page->headViews().size() >= 3; });
    auto tiles = page->headViews();
    ASSERT_EQ(tiles.size(), 3u);
    // The default head comes first and the hidden head 100002 is dropped. The for-sale head has a
    // bottom view and the owned one does not.
    EXPECT_EQ(tiles[0]->head(), BHHead::defaultHead());
    EXPECT_EQ(tiles[1]->head()->headId(), 100001);
    EXPECT_TRUE(tiles[1]->bottomView());
    EXPECT_EQ(tiles[2]->head()->headId(), 100003);
    EXPECT_FALSE(tiles[2]->bottomView());
    // The second tile sits at x 55.
    EXPECT_EQ(tiles[1]->frame().origin, (platform::Point{55, 0}));
    EXPECT_TRUE(page->myInfoView()->isHidden());

    // Nothing chosen: returning sends nothing and shows the info view.
    tapView(*page->returnButton());
    EXPECT_FALSE(page->myInfoView()->isHidden());
    EXPECT_TRUE(server.requestsFor("SETHEAD").empty());
}

TEST_F(AccountPagesTest, AHeadTooDearOffersTheMallAndClosesThePopup)
{
    loginWithHeads(30);
    // The balance is 20 tokens against a price of 30.
    gameData->setToken(20);
    auto popup = openPopup();
    auto page = popup->myInfoView();
    tapView(*page->selectHeadButton());
    waitFor([&] { return page->headViews().size() == 3; });
    tapView(*page->headViews()[1]);
    app->advance(300);
    EXPECT_EQ(lastMessage(), text("buyHeadMsg"));
    // Saying yes to the purchase leads to the prompt to go to the mall, not to an unlock request.
    // Saying yes again closes the popup.
    answerLastBox(true);
    EXPECT_EQ(lastMessage(), text("navigateMarket"));
    EXPECT_TRUE(server.requestsFor("UNLOCKHEAD").empty());
    answerLastBox(true);
    EXPECT_FALSE(AccountPopView::current());
    EXPECT_FALSE(popup->superview());
}

TEST_F(AccountPagesTest, ABoughtHeadIsChosenAndSetOnReturn)
{
    loginWithHeads(30);
    gameData->setToken(50);
    auto popup = openPopup();
    auto page = popup->myInfoView();
    tapView(*page->selectHeadButton());
    waitFor([&] { return page->headViews().size() == 3; });
    auto forSale = page->headViews()[1];
    tapView(*forSale);
    app->advance(300);
    answerLastBox(true);
    // The purchase takes 30 of the 50 tokens. Once bought, the head is checked and its price view
    // is hidden.
    waitFor([&] { return forSale->isChecked(); });
    EXPECT_TRUE(forSale->bottomView()->isHidden());
    EXPECT_EQ(gameData->getToken(), 20);

    tapView(*page->returnButton());
    waitFor([&] { return !page->myInfoView()->isHidden(); });
    // SETHEAD is sent only on return and carries the chosen head id, which the client then takes
    // as its own.
    EXPECT_EQ(server.requestsFor("SETHEAD").back().arg.value("head_id", 0), 100001);
    EXPECT_EQ(client->me()->headID(), 100001);
}

}  // namespace

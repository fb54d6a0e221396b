/*
 * Tests the account popup's tabs, badges, pages made on demand, error and waiting states, the ways
 * it closes, and the notice page. The helpers open the popup, choose a tab by tapping its switch
 * button and waiting 300 ms, read the new-item badges of all five tabs, and set the server's
 * notice under its mutex. Most tests log in first so the pages have data. The others check
 * behaviour with no login or with a failing server.
 */
#include "SocialScreenTest.h"

#include "net/entities/BHNotice.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichLabel.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/account/QuestSwitch.h"
#include "screens/social/friends/FriendsView.h"
#include "screens/social/me/MyInfo.h"
#include "screens/social/notice/NoticeView.h"

namespace {

class AccountPopViewTest : public SocialScreenTest {
protected:
    std::shared_ptr<AccountPopView> open() { return showPopup<AccountPopView>(); }
    void chooseTab(AccountPopView& popup, int index)
    {
        tapView(*popup.tabs()->switchButtons()[index]);
        app->advance(300);
    }
    std::vector<bool> badges(AccountPopView& popup)
    {
        std::vector<bool> shown;
        // Reads the badges of tabs 0 to 4 in switch order.
        for (int i = 0; i < 5; ++i) shown.push_back(popup.tabs()->hasNewIcon(i));
        return shown;
    }
    void serveNotice(Json notice)
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().notice = std::move(notice);
    }
};

TEST_F(AccountPopViewTest, OpensOnTheMePageWithItsTitle)
{
    login();
    auto popup = open();
    EXPECT_EQ(popup->titleLabel()->text(), text("myAccountLabel"));
    EXPECT_EQ(popup->tabs()->getSelectIndex(), 0);
    ASSERT_TRUE(popup->myInfoView());
    EXPECT_FALSE(popup->friendsView());
    // The second switch button sits at y equal to kPitch.
    EXPECT_EQ(popup->tabs()->switchButtons()[1]->frame().y(), QuestSwitch::kPitch);
}

TEST_F(AccountPopViewTest, BadgesMarkNewsAndGoWhenTheirTabIsChosen)
{
    serveNotice({{"id", 8}, {"content", "Hello"}, {"content_en", "Hello"}});
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().dailyQuests = Json::array({{{"id", 1}, {"name", "Q"}, {"property", "WinCount"}, {"progress", 2}, {"need", 2}}});
    }
    login([](auto& user) {
        user.messages = Json::array({{{"id", 1}, {"message_type", 1}, {"from", {{"id", 3001}}}}});
    });
    waitFor([&] { return client->notice() && !client->dailyQuests().empty(); });
    auto popup = open();
    // The notice, the message and the completed quest light badges 2 to 4. Choosing the messages
    // tab clears badge 2 only.
    EXPECT_EQ(badges(*popup), (std::vector<bool>{false, false, true, true, true}));
    chooseTab(*popup, AccountPopView::TabMessages);
    EXPECT_EQ(badges(*popup), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(popup->titleLabel()->text(), text("myMessagesLabel"));

    chooseTab(*popup, AccountPopView::TabNotice);
    // The notice is marked read on the client, so a popup opened later shows no notice badge.
    EXPECT_TRUE(client->notice()->hasRead());
    popup->closeWithoutAnimal();
    auto again = open();
    EXPECT_FALSE(again->tabs()->hasNewIcon(AccountPopView::TabNotice));
    chooseTab(*again, AccountPopView::TabDaily);
    // This title is the plain text "Daily quests", not a localized key.
    EXPECT_EQ(again->titleLabel()->text(), "Daily quests");
}

TEST_F(AccountPopViewTest, APageIsMadeOnceAndKeptHidden)
{
    login();
    auto popup = open();
    chooseTab(*popup, AccountPopView::TabFriends);
    auto friends = popup->friendsView();
    chooseTab(*popup, AccountPopView::TabMe);
    // Switching away hides the friends page instead of removing it, and returning shows the same
    // object.
    EXPECT_TRUE(friends->isHidden());
    chooseTab(*popup, AccountPopView::TabFriends);
    EXPECT_EQ(popup->friendsView(), friends);
    EXPECT_FALSE(friends->isHidden());
}

TEST_F(AccountPopViewTest, WithoutAServerEveryNewPageShowsTheErrorView)
{
    // A status fault on FETCHINFO leaves the client in serverError, and each page made after that
    // shows its error view.
    server.setBehaviour("FETCHINFO", {brinhold_test::LoopbackGameServer::Fault::status});
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().addUser("G:1", "Rin", 1);
    }
    client->login();
    waitFor([&] { return client->loadState() == BHAccountClient::serverError; });
    auto popup = open();
    EXPECT_TRUE(popup->myInfoView()->errorView());
    chooseTab(*popup, AccountPopView::TabNotice);
    EXPECT_TRUE(popup->noticeView()->errorView());
}

TEST_F(AccountPopViewTest, ALoginErrorClosesThePopupWithAMessage)
{
    auto popup = open();
    // Without a login, the first page shows its waiting view.
    EXPECT_TRUE(popup->myInfoView()->waitingView());
    // A login error closes the popup after 500 ms and shows the message asking the player to log
    // in first.
    popup->loginError();
    app->advance(500);
    EXPECT_FALSE(popup->superview());
    EXPECT_EQ(lastMessage(), text("loginGameCenterFirst"));
}

TEST_F(AccountPopViewTest, TouchesAboveOrBelowThePanelCloseIt)
{
    login();
    auto popup = open();
    platform::Rect root = popup->root()->frame();
    // A tap beside the panel leaves the popup open, while a tap above it closes the popup.
    app->tap({root.x() - 10, root.midY()});
    app->advance(500);
    EXPECT_TRUE(popup->superview());
    app->tap({root.midX(), root.y() - 10});
    app->advance(500);
    EXPECT_FALSE(popup->superview());
}

TEST_F(AccountPopViewTest, EnteringTheBackgroundRemovesItAndItsDelegateRole)
{
    login();
    auto popup = open();
    // Going to the background removes the popup and clears current at once, with no time advanced.
    platform::Application::shared()->enterBackground();
    EXPECT_FALSE(popup->superview());
    EXPECT_FALSE(AccountPopView::current());
}

TEST_F(AccountPopViewTest, NavigateToAddFriendOpensTheAddView)
{
    login();
    auto popup = PopViewBase::create<AccountPopView>();
    // When called before showView, this selects the friends tab and opens the add-friend view once
    // shown.
    popup->navigateToAddFriend();
    popup->showView();
    app->advance(300);
    EXPECT_EQ(popup->tabs()->getSelectIndex(), AccountPopView::TabFriends);
    ASSERT_TRUE(popup->friendsView());
    EXPECT_TRUE(popup->friendsView()->addFriendView()->superview());
}

TEST_F(AccountPopViewTest, TheNoticeIsShownInThePlayersLanguage)
{
    setEdition(true, false);
    serveNotice({{"id", 9}, {"content", "Default"}, {"content_en", "English"}});
    login();
    waitFor([&] { return client->notice() != nullptr; });
    auto popup = open();
    chooseTab(*popup, AccountPopView::TabNotice);
    auto page = popup->noticeView();
    std::string language = ServiceManager::getImageService()->getCurrentLan();
    // The expected text is taken from the current language: English text for "en", default text
    // otherwise.
    EXPECT_EQ(page->contentLabel()->text(), language == "en" ? "English" : "Default");
    EXPECT_FALSE(page->noNoticeLabel());
    EXPECT_GT(page->scrollView()->contentSize().height, 0);
}

TEST_F(AccountPopViewTest, AMissingTextShowsTheNoNoticeLine)
{
    login();
    auto page = AccountInfoBaseView::create<NoticeView>(AccountPopView::pageFrame());
    auto notice = std::make_shared<BHNotice>();
    // A notice with no text shows the no-notice line and clears the waiting view.
    page->setupWithNotice(notice);
    ASSERT_TRUE(page->noNoticeLabel());
    EXPECT_EQ(page->noNoticeLabel()->text(), text("noNotice"));
    EXPECT_FALSE(page->waitingView());
}

TEST_F(AccountPopViewTest, ANoticeLinkOpensOnlyWebAddresses)
{
    std::vector<std::string> opened;
    // The opener is replaced to record URLs and is reset afterwards. Of the three links, only the
    // https address reaches it.
    platform::Application::shared()->setURLOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto page = AccountInfoBaseView::create<NoticeView>(AccountPopView::pageFrame());
    page->richLabelDidSelectLinkWithURL("https://brinhold.example.org/news");
    page->richLabelDidSelectLinkWithURL("javascript:alert(1)");
    page->richLabelDidSelectLinkWithURL("");
    platform::Application::shared()->setURLOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://brinhold.example.org/news"});
}

}  // namespace

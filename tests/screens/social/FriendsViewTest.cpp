/*
 * Exercises the friends tab of the account popup: the empty and list states, per-friend item
 * requests, delete mode, and adding friends by id or from the recommended list. openFriends seeds
 * the logged-in user's friends through the login hook, switches to the friends tab and waits 300
 * ms. Tests then read the visible FriendItemView rows or the add-friend view. The server records
 * each request by name, so tests check both what the screen shows and what was or was not sent.
 */
#include "SocialScreenTest.h"

#include "net/entities/BHFriend.h"
#include "net/entities/BHUser.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/friends/FriendInvitationItem.h"
#include "screens/social/friends/FriendItemView.h"
#include "screens/social/friends/FriendsView.h"

namespace {

Json friendRecord(int64_t id, const std::string& name, bool canRequire)
{
    // can_require decides whether the cell offers the request button or the already-requested
    // mark.
    return {{"user", {{"id", id}, {"nick_name", name}, {"level", 7}}}, {"can_require", canRequire}};
}

class FriendsViewTest : public SocialScreenTest {
protected:
    std::shared_ptr<FriendsView> openFriends(Json friends)
    {
        // The hook edits the server's user before login, so the friends arrive with the login
        // answer.
        login([&](auto& user) { user.friends = friends; });
        popup = showPopup<AccountPopView>();
        tapView(*popup->tabs()->switchButtons()[AccountPopView::TabFriends]);
        app->advance(300);
        return popup->friendsView();
    }
    std::vector<std::shared_ptr<FriendItemView>> cells(FriendsView& page)
    {
        return visibleRows<FriendItemView>(*page.friendsContainer());
    }
    void typeId(FriendsView& page, const std::string& id)
    {
        tapView(*page.idField());
        app->type(id);
    }
    std::shared_ptr<AccountPopView> popup;
};

TEST_F(FriendsViewTest, NoFriendsShowsTheNoFriendViewAndTheAddViewReturnsToIt)
{
    auto page = openFriends(Json::array());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->noFriendView()->isHidden());
    EXPECT_TRUE(page->friendListView()->isHidden());
    // Opening the add view puts it into the hierarchy and hides the no-friend view. Returning
    // removes it and shows the no-friend view again.
    page->btnSwitchAddFriendClick();
    EXPECT_TRUE(page->addFriendView()->superview());
    EXPECT_TRUE(page->noFriendView()->isHidden());
    page->btnReturnClick();
    EXPECT_FALSE(page->addFriendView()->superview());
    EXPECT_FALSE(page->noFriendView()->isHidden());
}

TEST_F(FriendsViewTest, CellsFollowTheRequestStateAndAGrantedRequestIsMarked)
{
    auto page = openFriends(Json::array({friendRecord(2001, "Ada", true), friendRecord(2002, "Bo", false)}));
    auto shown = cells(*page);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0]->requestButton()->isHidden());
    EXPECT_TRUE(shown[0]->requestedMark()->isHidden());
    EXPECT_TRUE(shown[1]->requestButton()->isHidden());
    EXPECT_FALSE(shown[1]->requestedMark()->isHidden());

    // Holding answers keeps the request open, so the cell's waiting view can be seen. Releasing
    // them lets the grant arrive, which turns the friend to kCannotRequire and swaps the button
    // for the mark.
    server.holdAnswers(true);
    tapView(*shown[0]->requestButton());
    EXPECT_FALSE(shown[0]->requestWaiting()->isHidden());
    server.holdAnswers(false);
    waitFor([&] { return shown[0]->friendInfo->requireState == BHFriend::kCannotRequire; });
    app->advance(100);
    EXPECT_FALSE(shown[0]->requestedMark()->isHidden());
    EXPECT_TRUE(shown[0]->requestWaiting()->isHidden());
    EXPECT_EQ(server.requestsFor("REQUESTITEM").back().arg.value("friend_id", 0), 2001);
}

TEST_F(FriendsViewTest, ARefusedRequestSaysWhyAndOffersTheButtonAgain)
{
    // This is set before opening, so the very first request is answered with required false.
    server.setResult("REQUESTITEM", {{"required", false}});
    auto page = openFriends(Json::array({friendRecord(2001, "Ada", true)}));
    auto cell = cells(*page).at(0);
    tapView(*cell->requestButton());
    waitFor([&] { return !messageBoxes().empty(); });
    EXPECT_EQ(lastMessage(), text("failToRequest"));
    EXPECT_FALSE(cell->requestButton()->isHidden());
}

TEST_F(FriendsViewTest, DeleteModeTogglesEveryCellAndTheAddButton)
{
    auto page = openFriends(Json::array({friendRecord(2001, "Ada", true)}));
    tapView(*page->deleteModeButton());
    // The mode switch animates, so each toggle is followed by 500 ms before cells are read.
    app->advance(500);
    EXPECT_TRUE(page->isDeleteMode());
    EXPECT_EQ(titleOf(*page->deleteModeButton()), text("completedLabel"));
    EXPECT_FALSE(page->addFriendButton()->isEnabled());
    EXPECT_TRUE(cells(*page)[0]->normalControls()->isHidden());
    EXPECT_FALSE(cells(*page)[0]->deleteControls()->isHidden());
    tapView(*page->deleteModeButton());
    app->advance(500);
    EXPECT_EQ(titleOf(*page->deleteModeButton()), text("deleteFriend"));
    EXPECT_TRUE(page->addFriendButton()->isEnabled());
    EXPECT_FALSE(cells(*page)[0]->normalControls()->isHidden());
    EXPECT_TRUE(cells(*page)[0]->deleteControls()->isHidden());
}

TEST_F(FriendsViewTest, DeletingTheLastFriendShowsTheNoFriendView)
{
    auto page = openFriends(Json::array({friendRecord(2001, "Ada", true)}));
    tapView(*page->deleteModeButton());
    app->advance(500);
    // Deleting first asks for confirmation. Only after a yes is DELETEFRIEND sent; with no friends
    // left, the page falls back to the no-friend view.
    tapView(*cells(*page)[0]->deleteButton());
    app->advance(300);
    EXPECT_EQ(lastMessage(), text("confirmToDeleteFriend"));
    answerLastBox(true);
    waitFor([&] { return client->friends().empty(); });
    app->advance(100);
    EXPECT_EQ(server.requestsFor("DELETEFRIEND").back().arg.value("friend_id", 0), 2001);
    EXPECT_FALSE(page->noFriendView()->isHidden());
    EXPECT_TRUE(page->friendListView()->isHidden());
}

TEST_F(FriendsViewTest, AddingByIdChecksTheIdBeforeAskingTheServer)
{
    auto page = openFriends(Json::array());
    page->switchAddFriendView();
    struct Case {
        std::string typed;
        const char* result;
    } cases[] = {{"0", "invalidIdLabel"}, {"-5", "invalidIdLabel"}, {"abc", "invalidIdLabel"},
                 {std::to_string(client->me()->userId), "cantAddSelf"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.typed);
        page->idField()->setText(c.typed);
        page->btnAddFriendClick();
        EXPECT_EQ(page->addResultLabel()->text(), text(c.result));
        EXPECT_FALSE(page->addResultLabel()->isHidden());
    }
    EXPECT_TRUE(server.requestsFor("QUERYUSER").empty());

    // A well-formed id that the server does not know is queried, reported as not found and never
    // invited.
    page->idField()->setText("987654");
    page->btnAddFriendClick();
    waitFor([&] { return !page->addResultLabel()->isHidden(); });
    EXPECT_EQ(page->addResultLabel()->text(), text("userNoFound"));
    EXPECT_TRUE(server.requestsFor("INVITE").empty());
}

TEST_F(FriendsViewTest, AddingAKnownPlayerSendsTheInvitation)
{
    int64_t other = 0;
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        // addUser returns the new player's id. That id is typed into the field and must appear as
        // friend_id in INVITE.
        other = server.state().addUser("G:2", "Kai", 4);
    }
    auto page = openFriends(Json::array());
    page->switchAddFriendView();
    page->idField()->setText(std::to_string(other));
    page->btnAddFriendClick();
    waitFor([&] { return !page->addResultLabel()->isHidden(); });
    EXPECT_EQ(page->addResultLabel()->text(), text("requestSend"));
    EXPECT_EQ(server.requestsFor("INVITE").back().arg.value("friend_id", int64_t{0}), other);
}

TEST_F(FriendsViewTest, TheIdFieldTakesAtMostTenCharacters)
{
    auto page = openFriends(Json::array());
    page->switchAddFriendView();
    // Ten characters fill the field and an eleventh is dropped. Typing six into a five-character
    // field is dropped whole rather than cut to fit.
    typeId(*page, "1234567890");
    app->type("1");
    EXPECT_EQ(page->idField()->text(), "1234567890");
    page->idField()->setText("12345");
    app->type("123456");
    EXPECT_EQ(page->idField()->text(), "12345");
    // Characters are counted, not their bytes.
    page->idField()->setText("123456789");
    // This is twelve bytes in all, yet it is accepted.
    app->type("\xef\xbc\x90");
    EXPECT_EQ(page->idField()->text(), "123456789\xef\xbc\x90");
}

TEST_F(FriendsViewTest, RecommendedPlayersAreListedAndInvitedOnce)
{
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().addUser("G:2", "Kai", 4);
        server.state().addUser("G:3", "Lu", 5);
    }
    auto page = openFriends(Json::array());
    page->switchAddFriendView();
    std::vector<std::shared_ptr<FriendInvitationItem>> rows;
    // Rows load from the server, so the search repeats until both recommended players are in the
    // container.
    waitFor([&] {
        rows.clear();
        for (auto& view : page->recommendContainer()->subviews())
            if (auto row = std::dynamic_pointer_cast<FriendInvitationItem>(view)) rows.push_back(row);
        return rows.size() == 2;
    });
    EXPECT_GE(page->recommendContainer()->contentSize().height, 2 * FriendInvitationItem::kSize.height);
    rows[0]->btnInviteClick();
    waitFor([&] { return rows[0]->hasInvited(); });
    app->advance(500);
    EXPECT_FALSE(rows[0]->invitedMark()->isHidden());
    EXPECT_TRUE(rows[0]->inviteButton()->isHidden());
    // Once a row has invited, a second click sends nothing, leaving exactly one INVITE.
    rows[0]->btnInviteClick();
    settle();
    EXPECT_EQ(server.requestsFor("INVITE").size(), 1u);
}

}  // namespace

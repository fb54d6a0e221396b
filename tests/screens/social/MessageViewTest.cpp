/*
 * Checks the messages tab of the account popup: how each message kind is worded, which buttons it
 * offers, how row heights are measured, and what accepting or rejecting does to the message state
 * and the player data. openMessages seeds the user's messages through the login hook and opens the
 * tab; the kind test builds rows directly from parsed messages instead. A message's state goes to
 * 1 when accepted and to -1 when rejected or skipped, and tests wait on that before reading the
 * row.
 */
#include "SocialScreenTest.h"

#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "net/entities/BHMessage.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/messages/MessageItemView.h"
#include "screens/social/messages/MessageView.h"

namespace {

Json messageRecord(int id, int type, const std::string& data)
{
    // Every message comes from player 3001. data carries the kind's parameters as a
    // comma-separated string.
    return {{"id", id}, {"message_type", type}, {"data", data}, {"from", {{"id", 3001}, {"nick_name", "Ada"}}}};
}

class MessageViewTest : public SocialScreenTest {
protected:
    std::shared_ptr<MessageView> openMessages(Json messages)
    {
        login([&](auto& user) { user.messages = messages; });
        popup = showPopup<AccountPopView>();
        tapView(*popup->tabs()->switchButtons()[AccountPopView::TabMessages]);
        app->advance(300);
        return popup->messageView();
    }
    std::vector<std::shared_ptr<MessageItemView>> rows(MessageView& page)
    {
        return visibleRows<MessageItemView>(*page.messageContainer());
    }
    std::shared_ptr<AccountPopView> popup;
};

TEST_F(MessageViewTest, AnEmptyListShowsTheNoMessageText)
{
    auto page = openMessages(Json::array());
    EXPECT_FALSE(page->noMessageView()->isHidden());
    EXPECT_TRUE(page->messageContainer()->isHidden());
}

TEST_F(MessageViewTest, EachKindHasItsTextAndItsButtons)
{
    struct Case {
        int type;
        std::string data;
        std::string text;
        bool rejectShown;
    } cases[] = {
        {1, "", text("addFriendMessage"), true},
        {2, "", text("requestPotionMessage"), true},
        {3, "", text("grantPotionMessage"), false},
        {4, "12", platform::format(text("grantCrystalMessage"), {"12"}), false},
        {6, "30,7", platform::format(text("crystalForInfinityTower"), {"30", "7"}), false},
        {4, "1", "You received 1 crystal.", false},
        {6, "30,7", "30 crystals for reaching floor 7 of the endless tower!", false},
        {6, "1,7", "1 crystal for reaching floor 7 of the endless tower!", false},
        {9, "", text("addFriendMessage"), false},
        {0, "", text("addFriendMessage"), true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto message = BHMessage::parseFrom(messageRecord(1, c.type, c.data));
        auto row = MessageItemView::createWithMessage(message, {0, 0, 220, MessageItemView::measureHeight(*message)});
        EXPECT_EQ(row->descriptionLabel()->text(), c.text);
        EXPECT_EQ(!row->rejectButton()->isHidden(), c.rejectShown);
        if (!c.rejectShown) {
            // Without a reject button the accept button sits at the right edge: x is 220 - 26 =
            // 194 in a 220-wide row.
            EXPECT_EQ(row->acceptButton()->frame().x(), 220 - 26);
        }
    }
}

TEST_F(MessageViewTest, RowsAreAsHighAsTheirText)
{
    auto page = openMessages(Json::array({messageRecord(1, 1, ""), messageRecord(2, 4, "12")}));
    // Each row's height equals measureHeight of its own message, so rows with different texts can
    // differ.
    for (auto& row : rows(*page)) EXPECT_FLOAT_EQ(row->bounds().size.height, MessageItemView::measureHeight(*row->message));
    EXPECT_EQ(rows(*page).size(), 2u);
}

TEST_F(MessageViewTest, AcceptingCrystalsCreditsThemAndMarksTheRowDone)
{
    // Data "30,7" credits its first number, 30 crystals.
    auto page = openMessages(Json::array({messageRecord(1, 6, "30,7")}));
    int32_t crystals = gameData->getToken();
    auto row = rows(*page).at(0);
    // While answers are held the row shows its waiting view. After the answer, the waiting view
    // goes and the done mark appears.
    server.holdAnswers(true);
    tapView(*row->acceptButton());
    EXPECT_TRUE(row->waitingView());
    server.holdAnswers(false);
    waitFor([&] { return row->message->state == 1; });
    app->advance(100);
    EXPECT_EQ(gameData->getToken(), crystals + 30);
    EXPECT_FALSE(row->waitingView());
    EXPECT_TRUE(row->doneMark());
    EXPECT_TRUE(row->acceptButton()->isHidden());
}

TEST_F(MessageViewTest, RejectingShowsTheRejectedLine)
{
    auto page = openMessages(Json::array({messageRecord(1, 1, "")}));
    auto row = rows(*page).at(0);
    tapView(*row->rejectButton());
    waitFor([&] { return row->message->state == -1; });
    app->advance(100);
    ASSERT_TRUE(row->rejectedLabel());
    EXPECT_EQ(row->rejectedLabel()->text(), text("rejectLabel"));
}

TEST_F(MessageViewTest, APotionRequestWithoutGrantsLeftSaysSoAndOffersTheButtonsAgain)
{
    auto page = openMessages(Json::array({messageRecord(1, 2, "")}));
    // With no grants left the row refuses locally: it shows nomoreGiveChance, sends no GIVEITEM
    // and leaves the state at 0 with its buttons back.
    client->me()->grant = 0;
    auto row = rows(*page).at(0);
    tapView(*row->acceptButton());
    waitFor([&] { return !messageBoxes().empty(); });
    EXPECT_EQ(lastMessage(), text("nomoreGiveChance"));
    EXPECT_TRUE(server.requestsFor("GIVEITEM").empty());
    EXPECT_EQ(row->message->state, 0);
    EXPECT_FALSE(row->acceptButton()->isHidden());
    EXPECT_FALSE(row->waitingView());
}

TEST_F(MessageViewTest, AMessageOfUnknownKindIsSkippedWhenAnswered)
{
    auto page = openMessages(Json::array({messageRecord(1, 9, "")}));
    auto row = rows(*page).at(0);
    // For a kind 9 message, the accept tap sends SKIPMESSAGE once and marks the message -1.
    tapView(*row->acceptButton());
    waitFor([&] { return row->message->state == -1; });
    EXPECT_EQ(server.requestsFor("SKIPMESSAGE").size(), 1u);
}

}  // namespace

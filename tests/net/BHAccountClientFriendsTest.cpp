/*
 * Checks the friend, message, rank and head operations of BHAccountClient against the loopback
 * server after a full login in SetUp. Requests are checked through the argument the server
 * recorded for each method. Completions arrive on the main loop, so call() and waitFor() drive it
 * until the answer comes. me holds the logged-in user id used in expected arguments. message()
 * builds a parsed BHMessage with id 77 and a chosen type, data and sender.
 */
#include "AccountClientFixture.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHRank.h"
#include "net/entities/BHWebHead.h"

namespace {

class BHAccountClientFriendsTest : public AccountClientFixture {
protected:
    void SetUp() override {
        AccountClientFixture::SetUp();
        loginFully();
        // Captured after login because most expected arguments embed the user id.
        me = client->me()->userId;
    }
    std::shared_ptr<BHMessage> message(int32_t type, std::string data, int32_t from = 42) {
        // Id 77 is the message_id expected in the SKIPMESSAGE arguments.
        return BHMessage::parseFrom({{"id", 77}, {"message_type", type}, {"data", data}, {"from", {{"id", from}}}});
    }
    int32_t me = 0;
};

TEST_F(BHAccountClientFriendsTest, EveryRequestCarriesItsArguments) {
    using Ops = std::function<void()>;
    // A generic lambda accepts any completion signature, so one value serves every operation.
    auto ignore = [](auto&&...) {};
    struct Case {
        const char* method;
        Ops send;
        Json arg;
    } cases[] = {
        {"QUERYUSER", [&] { client->queryUser(5, ignore); }, {{"user_id", 5}}},
        {"INVITE", [&] { client->inviteFriend(5, ignore); }, {{"friend_id", 5}, {"user_id", me}}},
        {"LISTRECOMMENDUSER", [&] { client->listRecommendUsers(ignore); }, {{"level", 3}, {"user_id", me}}},
        {"DELETEFRIEND", [&] { client->deleteFriend(5, ignore); }, {{"friend_id", 5}, {"user_id", me}}},
        {"LISTMONSTER", [&] { client->queryFriendsMonsters(ignore); }, {{"max", 6}, {"user_id", me}}},
        {"LEND", [&] { client->borrowMonster(1, 0, 3); },
         {{"friend_id1", 1}, {"friend_id2", 0}, {"friend_id3", 3}, {"user_id", me}}},
        {"THANKS", [&] { client->thanksFriends(0, 5, 0); },
         {{"friend_id1", 0}, {"friend_id2", 5}, {"friend_id3", 0}, {"user_id", me}}},
        {"QUERYTOPRANK", [&] { client->queryTop30Rank(ignore); }, {{"count", 30}}},
        {"QUERYMYRANK", [&] { client->queryMyRanks(ignore); }, {{"count", 31}, {"user_id", me}}},
        {"QUERYINFINITEVER1", [&] { client->getInfiniteVer(ignore); }, Json::object()},
        {"LISTHEADS", [&] { client->loadHeadList(ignore); }, {{"user_id", me}}},
        {"SKIPMESSAGE", [&] { client->rejectMessage(message(4, "1"), ignore); }, {{"message_id", 77}, {"user_id", me}}},
        {"LISTFRIENDS", [&] { client->loadFrinds(ignore); }, {{"user_id", me}}},
        {"LISTMESSAGE", [&] { client->loadMessages(ignore); }, {{"user_id", me}}},
        {"CHECKINFO", [&] { client->getCheckInfo(ignore); }, Json()},
        {"UPDATEDAILYPROGRESS", [&] { client->uploadDailyProgress(4, 2); },
         {{"daily_id", 4}, {"step", 2}, {"user_id", me}}},
    };
    // Each case waits for its own request; argOf reads the last request of that method, and every
    // method appears once here.
    for (auto& c : cases) {
        SCOPED_TRACE(c.method);
        c.send();
        Json arg = argOf(c.method);
        // A null expected argument (CHECKINFO) only checks that the request was sent.
        if (!c.arg.is_null()) EXPECT_EQ(arg, c.arg);
    }
    // Thanks with all-zero ids sends nothing; after logout, neither LEND nor INVITE goes out and
    // the invite completes false, so each count stays at 1.
    client->thanksFriends(0, 0, 0);
    client->logout();
    client->borrowMonster(1, 2, 3);
    EXPECT_FALSE(call([&](auto handler) { client->inviteFriend(5, handler); }));
    // Lets any queued work finish before the request counts are read.
    runUntilIdle();
    EXPECT_EQ(server.requestsFor("THANKS").size(), 1u);
    EXPECT_EQ(server.requestsFor("LEND").size(), 1u);
    EXPECT_EQ(server.requestsFor("INVITE").size(), 1u);
}

TEST_F(BHAccountClientFriendsTest, AcceptedMessagesCreditOnlySaneAmounts) {
    struct Case {
        int32_t type;
        const char* data;
        int32_t crystals;
        int32_t potions;
    } cases[] = {{6, "20,3", 20, 0}, {4, "abc", 0, 0}, {5, "0", 0, 0}, {4, "-30", 0, 0},
                 {4, "99999999", 0, 0}, {3, "", 0, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The fake player's stores are reset so each case's credit is measured alone.
        player.crystals = 0;
        player.items.clear();
        auto m = message(c.type, c.data);
        EXPECT_TRUE(call([&](auto handler) { client->acceptMessage(m, handler); }));
        // Every case still marks the message as state 1 and completes true, even when nothing is
        // credited.
        EXPECT_EQ(m->state, 1);
        EXPECT_EQ(player.crystals, c.crystals);
        EXPECT_EQ(player.items[BHPlayerLink::Item::healPotion], c.potions);
    }
    EXPECT_FALSE(call([&](auto handler) { client->acceptMessage(message(9, ""), handler); }));
}

TEST_F(BHAccountClientFriendsTest, InvitationAddsTheSenderOnceAndPotionGiftsCountDown) {
    // Accepting the same invitation twice adds sender 42 once.
    EXPECT_TRUE(call([&](auto handler) { client->acceptMessage(message(1, "", 42), handler); }));
    EXPECT_TRUE(call([&](auto handler) { client->acceptMessage(message(1, "", 42), handler); }));
    EXPECT_EQ(client->friends().size(), 1u);
    EXPECT_TRUE(client->hasFriend(42));

    // A grant of 1 allows one potion gift; the second is refused and sends no further GIVEITEM.
    client->me()->grant = 1;
    EXPECT_TRUE(call([&](auto handler) { client->acceptMessage(message(2, ""), handler); }));
    EXPECT_EQ(client->me()->grant, 0);
    size_t gifts = server.requestsFor("GIVEITEM").size();
    EXPECT_FALSE(call([&](auto handler) { client->acceptMessage(message(2, ""), handler); }));
    EXPECT_EQ(server.requestsFor("GIVEITEM").size(), gifts);

    auto row = client->friends()[0];
    // A request count of 0 refuses and keeps kCanRequire; a count of 1 allows it, flips the row to
    // kCannotRequire and spends the count.
    client->me()->request = 0;
    EXPECT_FALSE(call([&](auto handler) { client->requestItem(row, handler); }));
    EXPECT_EQ(row->requireState, BHFriend::kCanRequire);
    client->me()->request = 1;
    EXPECT_TRUE(call([&](auto handler) { client->requestItem(row, handler); }));
    EXPECT_EQ(row->requireState, BHFriend::kCannotRequire);
    EXPECT_EQ(client->me()->request, 0);
}

TEST_F(BHAccountClientFriendsTest, HeadsListAndPurchase) {
    {
        std::lock_guard lock(server.stateMutex());
        // The server offers three web heads, one priced at 50; the loaded list is expected to hold
        // six entries with the default head first.
        server.state().heads = Json::array({{{"id", 100001}, {"price", 50}}, {{"id", 100002}}, {{"id", 100003}}});
    }
    player.slots = {{7, 1}, {-1, 0}, {9, 2}};
    std::optional<std::vector<std::shared_ptr<BHHead>>> heads;
    client->loadHeadList([&](auto list) { heads = list; });
    waitFor([&] { return heads.has_value(); });
    ASSERT_EQ(heads->size(), 6u);
    EXPECT_TRUE((*heads)[0]->isDefault());
    EXPECT_EQ((*heads)[5]->headId(), 29);

    auto web = (*heads)[1];
    // One crystal short of the price: unlockHead returns false at once and never calls its
    // handler.
    player.crystals = 49;
    EXPECT_FALSE(client->unlockHead(web, [](bool) { ADD_FAILURE(); }));
    player.crystals = 50;
    EXPECT_TRUE(call([&](auto handler) { EXPECT_TRUE(client->unlockHead(web, handler)); }));
    // The unlock spends exactly the price of 50.
    EXPECT_EQ(player.crystals, 0);
    EXPECT_TRUE(web->own);

    // Parsing (7, 1) is expected to give head id 22 and turn the custom head on; (0, 0) is refused
    // and logged.
    EXPECT_TRUE(call([&](auto handler) { client->setHead(BHHead::parse(7, 1), handler); }));
    EXPECT_EQ(client->me()->headID(), 22);
    EXPECT_TRUE(player.useCustomHead);
    EXPECT_TRUE(call([&](auto handler) { client->setHead(BHHead::defaultHead(), handler); }));
    EXPECT_FALSE(player.useCustomHead);
    EXPECT_FALSE(call([&](auto handler) { client->setHead(BHHead::parse(0, 0), handler); }));
    EXPECT_TRUE(loggedContains("head id invalid"));
}

// Only monster2 is set, so only the fields with suffix 2 are sent; its rune of 0 is dropped, and
// its rune2 of 5 appears as rune4, while the head number 22 is sent as the string "22".
TEST(UploadRank, OnlyPresentMonstersAndPositiveRunesAreSent) {
    BHRank rank;
    rank.floor = 12;
    rank.maxCombo = 4;
    rank.ver = 3;
    rank.user = BHUser::parseFrom(Json{{"head", 22}});
    rank.monster2 = BHMonster::parseFrom({{"mon_id", 8}, {"mon_level", 1}, {"mon_star", 2}, {"mon_master_lv", 3},
                                          {"rune1", 0}, {"rune2", 5}});
    BHUser me;
    me.userId = 1001;
    me.nickName = "Rin";
    Json arg = BHAccountClient::uploadRankArguments(rank, me, 9, "1.0.2");
    EXPECT_EQ(arg, (Json{{"user_id", 1001}, {"nick_name", "Rin"}, {"level", 9}, {"head", "22"}, {"max_combo", 4},
                         {"floor", 12}, {"ver", 3}, {"client_ver", "1.0.2"}, {"mon_id2", 8}, {"mon_level2", 1},
                         {"mon_star2", 2}, {"mon_master_lv2", 3}, {"rune4", 5}}));
}

}  // namespace

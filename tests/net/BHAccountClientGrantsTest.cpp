/*
 * Checks compensation grants, redeem codes and the daily check-in of BHAccountClient against the
 * loopback server and the fake player. Messages records each text the client reports through its
 * message delegate. A grant is expected to credit only values in range, report one message per
 * credited kind and save the player even when only part of it was credited. A check-in that gets
 * an answer spends the day whatever the answer says, while a failed request keeps the day.
 */
#include "AccountClientFixture.h"
#include "net/entities/BHCheckInfo.h"

namespace {

struct Messages : AccountPopMsgDelegate {
    void showMsg(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

using Item = BHPlayerLink::Item;

class BHAccountClientGrantsTest : public AccountClientFixture {
protected:
    void SetUp() override {
        AccountClientFixture::SetUp();
        // Set before login so messages from work done during login are captured too.
        client->setMsgDelegate(messages);
        loginFully();
    }
    std::shared_ptr<Messages> messages = std::make_shared<Messages>();
};

TEST_F(BHAccountClientGrantsTest, GrantCreditsOnlySaneValuesAndSavesAtOnce) {
    // Level 7 and known rune 11 set the base the grant is checked against: the lower granted level
    // 5 is not applied, and only the known rune is kept.
    player.level = 7;
    player.knownRunes = {11};
    int savesBefore = player.saves;
    // The potion list is positional: "0,2,,-4,99999999,3,1" keeps only 2 at position 1, 3 at
    // position 5 and 1 at position 6, which become rebirth potions, dust and endless keys.
    bool done = call([&](auto handler) {
        client->addCompensation({{"exp", 100},
                                 {"crystal", 0},
                                 {"level", 5},
                                 {"tower", 2},
                                 {"floor", 3},
                                 {"runes", "11,99,x"},
                                 {"potion", "0,2,,-4,99999999,3,1"},
                                 {"cards", nullptr}},
                                handler);
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(player.exp, 100);
    EXPECT_EQ(player.level, 7);
    EXPECT_EQ(player.crystals, 0);
    EXPECT_EQ(player.openedTowers, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}}));
    EXPECT_EQ(player.runes, std::vector<int32_t>{11});
    EXPECT_EQ(player.items, (std::map<Item, int32_t>{{Item::rebirthPotion, 2}, {Item::dust, 3}, {Item::endlessKey, 1}}));
    EXPECT_EQ(messages->shown.size(), 6u);  // exp, tower, one rune, three potion kinds
    EXPECT_GT(player.saves, savesBefore);

    // Each absurd grant still completes true but changes nothing.
    for (Json absurd : {Json{{"crystal", -50}}, Json{{"crystal", 5000000}}, Json{{"exp", "lots"}}, Json{{"level", 100000}}}) {
        EXPECT_TRUE(call([&](auto handler) { client->addCompensation(absurd, handler); }));
    }
    EXPECT_EQ(player.crystals, 0);
    EXPECT_EQ(player.exp, 100);
    EXPECT_EQ(player.level, 7);
}

TEST_F(BHAccountClientGrantsTest, AGrantIsDoneOnlyWhenEveryCardWasCreditedAndWhatWasCreditedIsKept) {
    // Only these two ids are known cards.
    player.knownMonsters = {3003, 3004};
    struct Case {
        const char* cards;
        bool done;
        std::vector<int32_t> credited;
    };
    // A grant is done only when every listed card is credited; an unknown id (9999) or a
    // non-numeric entry is dropped, earlier credits are kept, and an empty list counts as done.
    for (const Case& c : {Case{"3003,3004", true, {3003, 3004}}, Case{"3003,9999", false, {3003}},
                          Case{"x,3004", false, {3004}}, Case{"x", false, {}}, Case{"", true, {}}}) {
        SCOPED_TRACE(c.cards);
        player.cards.clear();
        const int savesBefore = player.saves;
        EXPECT_EQ(call([&](auto handler) { client->addCompensation({{"cards", c.cards}}, handler); }), c.done);
        EXPECT_EQ(player.cards, c.credited);
        EXPECT_GT(player.saves, savesBefore);
    }
    {
        std::lock_guard lock(server.stateMutex());
        // The code grants crystals and cards that include unknown 4321: redeem fails, yet the 5
        // crystals and card 3003 are kept.
        server.state().redeemCodes["CARDS"] = {{"crystal", 5}, {"cards", "3003,4321"}};
    }
    EXPECT_FALSE(call([&](auto handler) { client->redeem("cards", handler); }));
    EXPECT_EQ(player.cards, std::vector<int32_t>{3003});
    EXPECT_EQ(player.crystals, 5);
}

TEST_F(BHAccountClientGrantsTest, CompensationAfterLoginIsCredited) {
    // After logout the user is seeded with two queued compensations, which login is expected to
    // credit without any further call.
    client->logout();
    {
        std::lock_guard lock(server.stateMutex());
        int64_t id = server.state().addUser("G:1", "Rin", 3);
        server.state().user(id)->compensations = Json::array({{{"crystal", 30}}, {{"potion", "1"}}});
    }
    loginFully();
    waitFor([&] { return player.crystals == 30 && player.items[Item::healPotion] == 1; });
}

TEST_F(BHAccountClientGrantsTest, RedeemSendsTheCodeInUpperCaseOnce) {
    {
        std::lock_guard lock(server.stateMutex());
        server.state().redeemCodes["GIFT2024"] = {{"crystal", 50}};
    }
    // The lowercase code is sent in upper case.
    EXPECT_TRUE(call([&](auto handler) { client->redeem("gift2024", handler); }));
    EXPECT_EQ(argOf("QUERYREDEEMCODE"), (Json{{"code", "GIFT2024"}, {"user_id", client->me()->userId}}));
    EXPECT_EQ(player.crystals, 50);
    EXPECT_FALSE(call([&](auto handler) { client->redeem("gift2024", handler); }));  // null result the second time
    // With a status fault, redeem fails and credits nothing.
    server.setBehaviour("QUERYREDEEMCODE", {.fault = brinhold_test::LoopbackGameServer::Fault::status});
    EXPECT_FALSE(call([&](auto handler) { client->redeem("other", handler); }));
    EXPECT_EQ(player.crystals, 50);
}

TEST_F(BHAccountClientGrantsTest, AnAnsweredCheckInSpendsTheDayAndGrantsItsRewardWhateverTheServerSays) {
    struct Case {
        const char* what;
        int32_t days;
        Json answer;
        bool result;
        int32_t healPotions;
    } cases[] = {
        {"day 2 accepted", 2, {{"check_in", true}}, true, 2},
        {"refused", 2, {{"check_in", false}}, false, 2},
        {"missing answer", 2, Json::object(), false, 2},
        {"day out of the track", 8, {{"check_in", true}}, true, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.items.clear();
        int checkInsBefore = player.checkIns;
        // The day is reopened for each case because a check-in clears canCheckin.
        client->checkInfo()->canCheckin = true;
        client->checkInfo()->days = c.days;
        server.setResult("CHECKIN", c.answer);
        EXPECT_EQ(call([&](auto handler) { client->checkin(handler); }), c.result);
        EXPECT_EQ(server.requestsFor("CHECKIN").back().arg["days"], c.days);
        EXPECT_FALSE(client->checkInfo()->canCheckin);
        EXPECT_EQ(player.items[Item::healPotion], c.healPotions);
        EXPECT_EQ(player.checkIns - checkInsBefore, 1);
    }
    size_t sent = server.requestsFor("CHECKIN").size();
    // With canCheckin false, no request is sent.
    EXPECT_FALSE(call([&](auto handler) { client->checkin(handler); }));  // already checked in
    EXPECT_EQ(server.requestsFor("CHECKIN").size(), sent);

    client->checkInfo()->canCheckin = true;
    player.items.clear();
    // A status fault means no answer: the day stays open and nothing is granted.
    server.setBehaviour("CHECKIN", {.fault = brinhold_test::LoopbackGameServer::Fault::status});
    EXPECT_FALSE(call([&](auto handler) { client->checkin(handler); }));  // not answered: the day is kept
    EXPECT_TRUE(client->checkInfo()->canCheckin);
    EXPECT_TRUE(player.items.empty());
}

TEST(BHCheckInfo, RewardTrackOfSevenDays) {
    // Days 1 to 7 form the track; 0, 8 and -1 fall outside and give product type 0.
    EXPECT_EQ(BHCheckInfo::getCheckinReward(1).productType, 2);
    EXPECT_EQ(BHCheckInfo::getCheckinReward(6).count, 100);
    EXPECT_EQ(BHCheckInfo::getCheckinReward(7).productType, 15);
    for (int day : {0, 8, -1}) EXPECT_EQ(BHCheckInfo::getCheckinReward(day).productType, 0);
}

}  // namespace

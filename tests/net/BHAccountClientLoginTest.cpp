/*
 * Checks BHAccountClient login: the authorize and fetch requests, the delegate callback order, the
 * single loaded notification, the notice fetch, logout when the app goes to the background, the
 * outcome state for bad inputs, and uploads triggered by game notifications. Events records
 * delegate callbacks in arrival order. Server state is seeded under its mutex before login, since
 * the loopback server answers from another thread.
 */
#include "AccountClientFixture.h"
#include "net/ApplicationNotifications.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHNotice.h"

namespace {

struct Events : BHAccountDelegate {
    void loginComplete() override { seen.push_back("loginComplete"); }
    void checkinfoLoaded() override { seen.push_back("checkinfoLoaded"); }
    void friendsLoaded() override { seen.push_back("friendsLoaded"); }
    void messagesLoaded() override { seen.push_back("messagesLoaded"); }
    void loginError() override { seen.push_back("loginError"); }
    std::vector<std::string> seen;
};

using BHAccountClientLoginTest = AccountClientFixture;

TEST_F(BHAccountClientLoginTest, LoginAuthorizesFetchesAndLoadsTheLists) {
    auto events = std::make_shared<Events>();
    // Set before login so all four callbacks are recorded.
    client->setDelegate(events);
    int loadedPosts = 0;
    // The handler captures a local counter by reference, so the observer is removed at the end of
    // the test.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), "NotifyAccountLoaded",
                                                              [&](const auto&) { ++loadedPosts; });
    {
        std::lock_guard lock(server.stateMutex());
        int64_t id = server.state().addUser("G:1", "Rin", 3);
        // One queued message and a notice, to check the messages list and the notice fetch.
        server.state().user(id)->messages = Json::array({{{"id", 5}, {"message_type", 4}, {"data", "20"}}});
        server.state().notice = {{"id", 9}, {"content", "hello"}};
    }
    loginFully();

    EXPECT_EQ(argOf("AUTHORIZE"), (Json{{"authorize_id", "G:1"}, {"nick_name", "Rin"}, {"level", 3}}));
    Json fetch = argOf("FETCHINFO");
    EXPECT_EQ(fetch["user_id"], client->me()->userId);
    EXPECT_TRUE(fetch["device_id"].is_string() && !fetch["device_id"].get<std::string>().empty());
    EXPECT_EQ(events->seen, (std::vector<std::string>{"loginComplete", "checkinfoLoaded", "friendsLoaded",
                                                       "messagesLoaded"}));
    EXPECT_EQ(loadedPosts, 1);
    EXPECT_EQ(client->messages().size(), 1u);
    EXPECT_TRUE(client->checkInfo()->canCheckin);
    EXPECT_EQ(player.owner, "G:1");
    EXPECT_EQ(player.ownerNickName, "Rin");
    // Compensation and notice requests follow the login.
    EXPECT_EQ(argOf("COMPENSATE1"), (Json{{"user_id", client->me()->userId}}));
    EXPECT_EQ(argOf("GETNOTICE1"), (Json{{"ver", 2}}));
    waitFor([&] { return client->notice() != nullptr; });
    EXPECT_EQ(client->notice()->content, "hello");
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(BHAccountClientLoginTest, LogoutClearsTheUserButKeepsTheNotice) {
    {
        std::lock_guard lock(server.stateMutex());
        server.state().notice = {{"id", 9}};
    }
    loginFully();
    waitFor([&] { return client->notice() != nullptr; });
    // Entering the background logs out: the state goes back to idle and the user and check info
    // are cleared, but the notice is kept.
    platform::NotificationCenter::defaultCenter().post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(client->loadState(), BHAccountClient::idle);
    EXPECT_FALSE(client->me());
    EXPECT_FALSE(client->checkInfo());
    EXPECT_TRUE(client->notice());

    loginFully();
    // The second login authorizes again but does not fetch the notice again.
    EXPECT_EQ(server.requestsFor("AUTHORIZE").size(), 2u);
    EXPECT_EQ(server.requestsFor("GETNOTICE1").size(), 1u);
}

TEST_F(BHAccountClientLoginTest, LoginOutcomes) {
    struct Case {
        const char* what;
        std::string savedOwner;
        std::string alias;
        Json authorize;  // null: the loopback state answers
        bool dropFetch;
        int64_t state;
        const char* nickSent;  // nullptr: no AUTHORIZE at all
    } cases[] = {
        {"empty alias", "", "", Json(), false, BHAccountClient::loaded, "NONAME"},
        {"another owner", "G:7", "Rin", Json(), false, BHAccountClient::ownerMismatch, nullptr},
        {"user id 0", "", "Rin", {{"result", {{"user", {{"id", 0}}}}}}, false, BHAccountClient::serverError, "Rin"},
        {"null user", "", "Rin", {{"result", {{"user", nullptr}}}}, false, BHAccountClient::serverError, "Rin"},
        {"fetch fails", "", "Rin", Json(), true, BHAccountClient::serverError, "Rin"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        client->logout();
        player.owner = c.savedOwner;
        size_t before = server.requestsFor("AUTHORIZE").size();
        // The reply override applies only to its own case and is cleared at the end of the loop,
        // so later cases get the loopback state's answer.
        if (!c.authorize.is_null()) server.setReply("AUTHORIZE", c.authorize);
        server.setBehaviour("FETCHINFO", {.fault = c.dropFetch ? brinhold_test::LoopbackGameServer::Fault::drop : brinhold_test::LoopbackGameServer::Fault::none});
        platform::GameCentre::shared().setLocalPlayer("G:1", c.alias);
        client->login();
        waitFor([&] { return client->loadState() != BHAccountClient::loggingIn; });
        EXPECT_EQ(client->loadState(), c.state);
        if (c.nickSent) {
            EXPECT_EQ(server.requestsFor("AUTHORIZE").back().arg["nick_name"], c.nickSent);
        } else {
            EXPECT_EQ(server.requestsFor("AUTHORIZE").size(), before);
        }
        // The user is expected to be cleared after a failure; after a dropped fetch this is not
        // checked.
        if (c.state != BHAccountClient::loaded && !c.dropFetch) EXPECT_FALSE(client->me());
        server.setReply("AUTHORIZE", Json());
    }
}

TEST_F(BHAccountClientLoginTest, NoGameCentrePlayerMeansNoLogin) {
    platform::GameCentre::shared().setLocalPlayer("", "");
    client->login();
    // A second login while logging in changes nothing, and with no player no request is sent at
    // all.
    client->login();  // while logging in nothing changes
    waitFor([&] { return client->loadState() != BHAccountClient::loggingIn; });
    EXPECT_EQ(client->loadState(), BHAccountClient::noPlayer);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BHAccountClientLoginTest, UploadsFollowGameEventsOnlyWhileLoggedIn) {
    auto& center = platform::NotificationCenter::defaultCenter();
    // Posted before login, so it must not lead to an UPLEVEL; the count stays at 1.
    center.post("NotifyUserChanaged", {}, {{"propertyName", "level"}});
    loginFully();
    player.level = 4;
    player.crystals = 12;
    center.post("NotifyUserChanaged", {}, {{"propertyName", "token"}});
    center.post("NotifyUserChanaged", {}, {{"propertyName", "level"}});
    Json monster = {{"mon_id", 7}, {"mon_level", 1}, {"mon_star", 2}, {"master_lv", 0}, {"rune1", 0}, {"rune2", 0},
                    {"mon_index", 300}};
    center.post("NotifyMonsterDataChanaged", {}, {{"propertyName", "addMonsterId"}, {"monsterData", monster}});
    // An add without monsterData is expected to send nothing, so UPMONSTER1 is sent only once.
    center.post("NotifyMonsterDataChanaged", {}, {{"propertyName", "addMonsterId"}});
    center.post("NotifySlotClearChanaged", {}, {{"monsterData", monster}});

    int32_t me = client->me()->userId;
    EXPECT_EQ(argOf("UPLEVEL"), (Json{{"level", 4}, {"user_id", me}}));
    EXPECT_EQ(server.requestsFor("UPLEVEL").size(), 1u);
    // The expected upload is the monster data plus the user id, the current crystal count and
    // auto_head false.
    Json upload = monster;
    upload["user_id"] = me;
    upload["crystal"] = 12;
    upload["auto_head"] = false;
    EXPECT_EQ(argOf("UPMONSTER1"), upload);
    // A slot clear sends only the monster id and the user id.
    EXPECT_EQ(argOf("DELMONSTER"), (Json{{"mon_id", 7}, {"user_id", me}}));
    EXPECT_EQ(server.requestsFor("UPMONSTER1").size(), 1u);
}

}  // namespace

/*
 * Checks how server records turn into entity objects: users and their heads, friends, ranks,
 * monster and web heads, and notices. A user's head is picked by its identifier, a monster head
 * for 7 and a web head for 100001 as shown. Settings overrides and FakePlayerLink decide head
 * addresses and the default head.
 */
#include <gtest/gtest.h>

#include "FakePlayerLink.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHMonsterHead.h"
#include "net/entities/BHNotice.h"
#include "net/entities/BHRank.h"
#include "net/entities/BHUser.h"
#include "net/entities/BHWebHead.h"
#include "platform/foundation/Settings.h"
#include "support/BrinholdTest.h"

namespace {

using ServerEntitiesTest = BrinholdTest;

TEST_F(ServerEntitiesTest, UserHeadFollowsTheIdentifierSpace) {
    auto user = BHUser::parseFrom({{"id", 3}, {"head", 7}, {"nick_name", "Rin"}, {"login_date", 1700000000999LL}});
    auto head = std::dynamic_pointer_cast<BHMonsterHead>(user->head());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->monsterId, 2);
    EXPECT_EQ(head->monsterLevel, 1);
    // The login date is cut to whole seconds: 1700000000999 becomes 1700000000000.
    EXPECT_EQ(user->loginDate, 1700000000000);  // whole seconds
    user->setHeadID(7);
    // Setting the same head id keeps the same head object, while a different id replaces it.
    EXPECT_EQ(user->head(), head);
    user->setHeadID(8);
    EXPECT_NE(user->head(), head);
    user->setHeadID(100001);
    auto web = std::dynamic_pointer_cast<BHWebHead>(user->head());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->headId(), 100001);
    EXPECT_TRUE(web->own);
    // A head of 0, or no head member, gives a user without a head.
    for (Json record : {Json{{"head", 0}}, Json::object()}) EXPECT_FALSE(BHUser::parseFrom(record)->head());

    // A null record gives no user, a discarded value gives a user with id 0, and an empty object
    // gives one whose id defaults to -1.
    EXPECT_FALSE(BHUser::parseFrom(Json()));
    auto missing = BHUser::parseFrom(Json(Json::value_t::discarded));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->userId, 0);
    EXPECT_EQ(BHUser::parseFrom(Json::object())->userId, -1);
}

TEST_F(ServerEntitiesTest, ListEntitiesReadTheirRecords) {
    // Without can_require a friend is marked as one that cannot be asked.
    EXPECT_EQ(BHFriend::parseFrom({{"user", {{"id", 4}}}})->requireState, BHFriend::kCannotRequire);
    EXPECT_EQ(BHFriend::parseFrom({{"user", {{"id", 4}}}, {"can_require", true}})->requireState, BHFriend::kCanRequire);

    auto inside = BHRank::parseFrom({{"rank", 1}, {"user", {{"id", 4}, {"monster2", {{"mon_id", 9}}}}}});
    EXPECT_FALSE(inside->monster1);
    ASSERT_TRUE(inside->monster2);
    EXPECT_EQ(inside->monster2->monsterId, 9);
    // Monster entries are read only from inside the user record, and one beside it is ignored.
    EXPECT_FALSE(BHRank::parseFrom({{"user", {{"id", 4}}}, {"monster1", {{"mon_id", 9}}}})->monster1);
    auto nullUser = BHRank::parseFrom({{"user", nullptr}});
    EXPECT_FALSE(nullUser->user);
    EXPECT_FALSE(nullUser->monster1);
}

TEST_F(ServerEntitiesTest, HeadsAnswerTheirAddressAndCurrentness) {
    platform::Settings::shared().setOverride("server.headImageUrl", "http://img.example/");
    // An empty url makes the head build its address from the headImageUrl setting plus
    // head/100005.png. setUrl replaces that address.
    auto web = std::dynamic_pointer_cast<BHWebHead>(BHHead::parse(Json{{"id", 100005}, {"url", ""}}));
    EXPECT_EQ(web->url(), "http://img.example/head/100005.png");
    EXPECT_FALSE(web->own);
    web->setUrl("http://other/x.png");
    EXPECT_EQ(web->url(), "http://other/x.png");

    brinhold_test::FakePlayerLink player;
    player.plug();
    // The default head follows the player's top monster slot: 3 in the fake's first state and 38
    // for monster 12 at level 2. It stops being current once a custom head is in use.
    EXPECT_EQ(BHHead::defaultHead()->headId(), 3);
    player.topSlot = BHPlayerLink::MonsterAtLevel{12, 2};
    EXPECT_EQ(BHHead::defaultHead()->headId(), 38);
    EXPECT_TRUE(BHHead::defaultHead()->isCurrentHead());
    player.useCustomHead = true;
    EXPECT_FALSE(BHHead::defaultHead()->isCurrentHead());
}

TEST_F(ServerEntitiesTest, NoticeRemembersBeingRead) {
    EXPECT_FALSE(BHNotice::parse(Json()));
    auto notice = BHNotice::parse({{"id", 9}, {"content_en", "hi"}});
    EXPECT_EQ(notice->contentEN, "hi");
    EXPECT_FALSE(notice->hasRead());
    notice->setHasRead(true);
    // The read mark persists by notice id across parses, and id 10 stays unread.
    EXPECT_TRUE(BHNotice::parse({{"id", 9}})->hasRead());
    EXPECT_FALSE(BHNotice::parse({{"id", 10}})->hasRead());
}

}  // namespace

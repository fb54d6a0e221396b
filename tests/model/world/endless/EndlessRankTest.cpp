/*
 * Checks the rank upload of an endless run: after a full login, uploadRand sends an "UPRANK"
 * request whose arguments the fixture reads back with argOf, while a logged-out player sends no
 * such request at all.
 */
#include "net/AccountClientFixture.h"

#include "model/monster/SlotInfo.h"
#include "model/world/endless/EndlessData.h"
#include "model/world/endless/GameEndless.h"

namespace {

class EndlessRankTest : public AccountClientFixture {};

TEST_F(EndlessRankTest, AWinUploadsTheFloorTheComboAndTheFirstThreeMonsters)
{
    loginFully();
    GameEndless::shareInstance()->serverVersion = 4;
    std::vector<std::shared_ptr<SlotInfo>> slots;
    for (int32_t index = 0; index < 4; ++index) {
        auto slot = SlotInfo::create();
        slot->monsterId = 10 + index;
        slot->monsterLevel = index % 3;
        slot->star = index;
        slots.push_back(slot);
    }
    // Floor 100012 is sent as 12, and only the first three of the four slots are numbered into the
    // arguments: slot 1 has id 10, slot 2 level 1 % 3 = 1, slot 3 star 2.
    EndlessData::uploadRand(100012, 7, slots);
    const Json arg = argOf("UPRANK");
    EXPECT_EQ(arg["floor"], 12);
    EXPECT_EQ(arg["max_combo"], 7);
    EXPECT_EQ(arg["ver"], 4);
    EXPECT_EQ(arg["mon_id1"], 10);
    EXPECT_EQ(arg["mon_level2"], 1);
    EXPECT_EQ(arg["mon_star3"], 2);
    EXPECT_FALSE(arg.contains("mon_id4"));
}

TEST_F(EndlessRankTest, NothingIsSentWhileLoggedOut)
{
    EndlessData::uploadRand(100012, 7, {});
    runUntilIdle();
    EXPECT_TRUE(server.requestsFor("UPRANK").empty());
}

}  // namespace

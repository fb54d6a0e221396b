/*
 * Checks that BaseReward::updateToData credits the shared GameData and reports bonus records to
 * analytics. Each test starts from a player whose token and exp are zero, and from a reference
 * snapshot of the whole record. Assertions read single getters, the analytics bonus list, or
 * compare the full record against that reference. bonuses() reduces every analytics event of kind
 * "bonus" to an [item, amount, source] triple, so expectations can be written as literal lists.
 */
#include "model/player/GameData.h"
#include "model/world/reward/BaseReward.h"
#include "platform/services/AnalyticsService.h"
#include "support/BrinholdTest.h"

#include <functional>

namespace {

class BaseRewardTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // The data object is a shared singleton, so state carries over between tests; token and
        // exp are zeroed so the credit counts below start from a known base.
        data = GameData::shareInstance();
        data->setToken(0);
        data->setExp(0);
        // The first reading of the whole record fills in the missing shadow copies.
        snapshot();
        // Taken only after the priming read, so a later snapshot differs from this one only by
        // real credits and not by the fill-in.
        before = snapshot();
    }
    Json snapshot() { return data->toDictionary(); }
    // The bonus records of analytics: item, amount and source of each.
    static std::vector<Json> bonuses()
    {
        std::vector<Json> found;
        // Scans every event the shared analytics service has recorded and skips non-bonus kinds.
        for (const auto& entry : platform::AnalyticsService::shared().events())
            if (entry.value("kind", "") == "bonus")
                found.push_back({entry["item"], entry["amount"], entry["source"]});
        return found;
    }
    std::shared_ptr<GameData> data;
    Json before;
};

TEST_F(BaseRewardTest, EveryCreditedKindGoesToThePlayerAndIsReported)
{
    auto reward = BaseReward::create();
    // Bonus type 4 is the source value expected on every bonus record below.
    reward->setBonusType(4);
    reward->setRewCrystal(3);
    reward->setRewInvinciblePotion(1);
    reward->setRewSoul(7);
    reward->setRewKey(2);
    reward->setRewChip(150);
    reward->setRewPotion(4);
    reward->setRewExp(5);
    // Positions 0 to 4 go to energies 1 to 5 and position 5 to dust; the seventh value (99) shows
    // up nowhere in the checks.
    reward->setRewPowers({1, 0, 4, 0, 0, 10, 99});
    reward->updateToData();
    EXPECT_EQ(data->getToken(), 3 + 1);  // 150 fragments: one more crystal and 50 left
    EXPECT_EQ(data->getChip(), 50);
    EXPECT_EQ(data->getPotion3(), 1);
    EXPECT_EQ(data->getSoul(), 7);
    EXPECT_EQ(data->getEndlessKey(), 2);
    EXPECT_EQ(data->getPotion(), 4);
    EXPECT_EQ(data->getExp(), 5);
    EXPECT_EQ(data->getEnergy1(), 1);
    EXPECT_EQ(data->getEnergy3(), 4);
    EXPECT_EQ(data->getDust(), 10);
    // The expected order follows the order of crediting, and crystals appear twice (direct and
    // from fragments); exp and powers are credited but produce no bonus record.
    EXPECT_EQ(bonuses(), (std::vector<Json>{{"crystal", 300, 4},
                                            {"InvinciblePotion", 1, 4},
                                            {"Soul", 7, 4},
                                            {"endlessKey", 2, 4},
                                            {"crystal", 150, 4},
                                            {"potion", 4, 4}}));
}

TEST_F(BaseRewardTest, PowersAreCreditedByPosition)
{
    struct Case {
        std::vector<int32_t> powers;
        std::vector<int32_t> energies;  // 1 to 5
        int32_t dust;
    };
    // Cases: a short list leaves the missing slots at zero, two values fill slots 1 and 2,
    // position 5 goes to dust, and a negative first value or a seventh value credits nothing.
    for (const auto& c : std::vector<Case>{{{0, 0, 4}, {0, 0, 4, 0, 0}, 0},
                                           {{2, 2}, {2, 2, 0, 0, 0}, 0},
                                           {{0, 0, 0, 0, 0, 10}, {0, 0, 0, 0, 0}, 10},
                                           {{-5, 1, 0, 0, 0, 0, 8}, {0, 1, 0, 0, 0}, 0}}) {
        // Each energy is zeroed by adding its own negative, and dust is reset, because the
        // singleton keeps credits from the previous case.
        for (int32_t index = 1; index <= 5; ++index)
            data->addPower(index, -data->getEnergy(index));
        data->setDust(0);
        auto reward = BaseReward::create();
        reward->setRewPowers(c.powers);
        reward->updateToData();
        for (int32_t index = 1; index <= 5; ++index)
            EXPECT_EQ(data->getEnergy(index), c.energies[size_t(index - 1)]) << index;
        EXPECT_EQ(data->getDust(), c.dust);
    }
}

TEST_F(BaseRewardTest, NothingOrNegativeOrUncreditedKindsLeaveThePlayerAlone)
{
    // Each filler leaves the reward in a state that must change nothing: empty, all negative, or
    // kinds that updateToData does not credit (rune, dust, reborn potion, group potion, monster
    // card, recipe marked double).
    std::vector<std::function<void(BaseReward&)>> fill = {
        [](BaseReward&) {},
        [](BaseReward& r) { r.setRewCrystal(-5); r.setRewExp(-3); r.setRewPotion(-1); r.setRewChip(-100); },
        [](BaseReward& r) { r.setRewRune(3); },
        [](BaseReward& r) { r.setRewDust(9); },
        [](BaseReward& r) { r.setRewRebornPotion(2); },
        [](BaseReward& r) { r.setRewGroupPotion(2); },
        [](BaseReward& r) { r.setRewMonsterCard(1); },
        [](BaseReward& r) { r.setRecipeIdentifier("40"); r.setIsDouble(true); },
    };
    for (size_t index = 0; index < fill.size(); ++index) {
        auto reward = BaseReward::create();
        fill[index](*reward);
        reward->updateToData();
        // Comparing the whole record catches a change to any field, not only to the ones set.
        EXPECT_EQ(snapshot(), before) << index;
    }
    // None of these fills may emit a bonus record either.
    EXPECT_TRUE(bonuses().empty());
}

}  // namespace

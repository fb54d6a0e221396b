/*
 * Checks skills that change attack strength: a critical state below half HP, a bonus after one of
 * the player's monsters dies, bonuses growing with the rounds, variation stages, ignoring the miss
 * roll and criticals, strengthening under a taunt, stacks lost on others' misses, stacks spent by
 * a critical, and counts read from HP. Each test builds a battle with the SkillTest helpers, gives
 * skills by id to a slot or to the floor monster, then drives regenMonsterBuff, battleRoundEnd,
 * prepareRound or clearRoundBuff and reads checkHaveBuff, buffCount and getAddAttackRate.
 * beginRounds pads the round list so getRoundCount reaches a number without fighting.
 */
#include "SkillTestSupport.h"

#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/battle/BattleRound.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameConfig.h"
#include "platform/foundation/NotificationCenter.h"

// Attack bonuses, rage and criticals.
class SkillBonusKindsTest : public SkillTest {
protected:
    static void beginRounds(BattleData& data, int32_t rounds)
    {
        // Empty rounds are pushed until the count reaches the target; nothing is added if it is
        // already there.
        while (data.getRoundCount() < rounds)
            data.battleRounds.push_back(std::make_shared<BattleRound>());
    }
};

TEST_F(SkillBonusKindsTest, AngryMakesPlainAttacksCriticalBelowHalfHpAndLeavesWhenHealed)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 10));
    giveSkills(*slot, {4}, false);
    slot->setBattleHp(101);
    slot->setCurrentHp(50);
    slot->regenMonsterBuff(data.get(), nullptr);
    EXPECT_FALSE(slot->checkHaveBuff(4)) << "101 / 2 is 50: at 50 not angry";
    slot->setCurrentHp(49);
    slot->regenMonsterBuff(data.get(), nullptr);
    ASSERT_TRUE(slot->checkHaveBuff(4));
    auto attack = BattleAttack::create();
    // At the configured maximum attack percent, the angry slot's plain attack comes out critical.
    attack->attackPercent = GameInfo::configInstance()->maxBattlePercent;
    slot->genBattleAttackRate(*attack, {data->floor}, 0);
    EXPECT_TRUE(attack->isCrtical);
    slot->setCurrentHp(101);
    // Once healed to full, the next round-buff clear removes the angry buff.
    slot->clearRoundBuff();
    EXPECT_FALSE(slot->checkHaveBuff(4));
}

TEST_F(SkillBonusKindsTest, HotBloodActsOnceAPlayersMonsterHasDied)
{
    const auto first = makeSlot(1, 0, 0);
    const auto second = makeSlot(2, 0, 1);
    const auto data = battle({first, second}, makeFloor(1000, 10));
    giveSkills(*data->floor, {13}, true);
    data->floor->regenMonsterBuff(data.get(), nullptr);
    EXPECT_FALSE(data->floor->checkHaveBuff(13));
    // Killing the second slot is what lets skill 13 take effect on the floor, at a rate of 1.3.
    second->setCurrentHp(0);
    data->floor->regenMonsterBuff(data.get(), nullptr);
    ASSERT_TRUE(data->floor->checkHaveBuff(13));
    EXPECT_FLOAT_EQ(skillOf(*data->floor, 13)->getAddAttackRate(), 1.3f);
}

TEST_F(SkillBonusKindsTest, RageGrowsWithTheRoundsPastItsThreshold)
{
    const auto data = battle({makeSlot(1, 0)}, makeFloor(1000, 10));
    giveSkills(*data->floor, {16}, true);
    const auto rage = skillOf(*data->floor, 16);
    EXPECT_FLOAT_EQ(rage->getAddAttackRate(), 1.0f) << "no battle told yet";
    // Three rounds are not enough; the buff appears at round 4 with one stack.
    beginRounds(*data, 3);
    data->battleRoundEnd();
    EXPECT_FALSE(data->floor->checkHaveBuff(16));
    beginRounds(*data, 4);
    data->battleRoundEnd();
    ASSERT_TRUE(data->floor->checkHaveBuff(16));
    EXPECT_EQ(rage->buffCount, 1);
    // The rates are read without ending rounds, so they follow the round count alone. The step
    // grows: +0.05 per round from 5 to 8, +0.10 per round up to 13, then +0.20 at 14.
    for (const auto& [rounds, factor] : std::vector<std::pair<int32_t, float>>{{5, 1.10f}, {8, 1.25f}, {13, 1.75f}, {14, 1.95f}}) {
        beginRounds(*data, rounds);
        EXPECT_NEAR(rage->getAddAttackRate(), factor, 1e-6) << rounds;
    }
}

TEST_F(SkillBonusKindsTest, BigRageAndRecklessGrowTheirOwnWay)
{
    const auto data = battle({makeSlot(1, 0)}, makeFloor(1000, 10));
    giveSkills(*data->floor, {38, 62}, true);
    for (int32_t round = 1; round <= 12; ++round) {
        beginRounds(*data, round);
        data->battleRoundEnd();
        // Skill 38 is checked mid-way, at round 6, where it must already be 1.6.
        if (round == 6)
            EXPECT_NEAR(skillOf(*data->floor, 38)->getAddAttackRate(), 1.6f, 1e-6);
    }
    // After 12 rounds skill 62 holds 10 stacks, for a rate of 1.5.
    EXPECT_EQ(skillOf(*data->floor, 62)->buffCount, 10);
    EXPECT_FLOAT_EQ(skillOf(*data->floor, 62)->getAddAttackRate(), 1.5f);
}

TEST_F(SkillBonusKindsTest, VariationAnnouncesEachNewStageOnce)
{
    const auto data = battle({makeSlot(1, 0)}, makeFloor(1000, 10));
    const auto floor = data->floor;
    giveSkills(*floor, {17}, true);
    int32_t posted = 0;
    auto owner = std::make_shared<int>(0);
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(owner), "NotifyMonsterVariationChanaged",
                                                              [&](const platform::Notification&) { ++posted; });
    // At 750 HP no stage applies, and at 650 the first stage applies without a post. At 250 the
    // next stage is posted once, even though regenMonsterBuff runs twice.
    floor->setCurrentHp(750);
    floor->regenMonsterBuff(data.get(), nullptr);
    EXPECT_FALSE(floor->checkHaveBuff(17));
    floor->setCurrentHp(650);
    floor->regenMonsterBuff(data.get(), nullptr);
    EXPECT_TRUE(floor->checkHaveBuff(17));
    EXPECT_EQ(posted, 0);
    floor->setCurrentHp(250);
    floor->regenMonsterBuff(data.get(), nullptr);
    floor->regenMonsterBuff(data.get(), nullptr);
    EXPECT_EQ(posted, 1);
    EXPECT_FLOAT_EQ(skillOf(*floor, 17)->getAddAttackRate(), GameInfo::configInstance()->floorVariationRate2);
}

TEST_F(SkillBonusKindsTest, AccurateSkipsTheMissRollAndArmorPiercesIronSkin)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 10));
    giveSkills(*slot, {18, 39}, false);
    giveSkills(*data->floor, {2}, true);
    slot->prepareRound();
    data->floor->prepareRound();
    auto attack = BattleAttack::create();
    // The scripted 9999 would serve as the miss roll, yet the attack does not miss.
    script({9999});
    slot->genBattleAttackRate(*attack, {data->floor}, 0);
    EXPECT_FALSE(attack->isMiss);
    // The floor's skill 2 ignores criticals from no attacker, but not from the slot holding skills
    // 18 and 39.
    EXPECT_TRUE(data->floor->checkIsIgnoreCrtical(nullptr));
    EXPECT_FALSE(data->floor->checkIsIgnoreCrtical(slot.get()));
}

TEST_F(SkillBonusKindsTest, StressStrengthensATauntedOwnerAndMarksItsHitsStrong)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 100));
    giveSkills(*slot, {11}, false);
    giveSkills(*data->floor, {51}, true);
    // The slot's skill 11 is added as a buff on the floor; that taunt is what lets skill 51 take
    // hold.
    data->floor->addBuff(skillOf(*slot, 11), true);
    data->floor->regenMonsterBuff(data.get(), nullptr);
    ASSERT_TRUE(data->floor->checkHaveBuff(51));
    auto attack = BattleAttack::create();
    data->floor->attackType = slot->attackType;
    // Scripting 5 fixes the random draw inside getAttackValue, so the value comes out at exactly
    // 150.
    script({5});
    EXPECT_EQ(data->floor->getAttackValue(*slot, *attack, nullptr), 150);
    EXPECT_TRUE(attack->isStrong);
    data->floor->clearRoundBuff();
    EXPECT_FALSE(data->floor->checkHaveBuff(51));
}

TEST_F(SkillBonusKindsTest, SahaginLosesAStackForEveryMissOfAnotherUnit)
{
    const auto slot = makeSlot(1, 0, 0);
    const auto ally = makeSlot(2, 0, 1);
    const auto data = battle({slot, ally}, makeFloor(1000, 10));
    giveSkills(*slot, {56}, false);
    for (int32_t miss = 0; miss < 2; ++miss)
        slot->regenMonsterBuff(data.get(), hit(ally, data->floor, 0, true).get());
    // The slot's own miss takes none, leaving 7 stacks, and 7 stacks give 1.7.
    slot->regenMonsterBuff(data.get(), hit(slot, data->floor, 0, true).get());
    const auto sahagin = skillOf(*slot, 56);
    EXPECT_EQ(sahagin->buffCount, 7);
    EXPECT_NEAR(sahagin->getAddAttackRate(), 1.7f, 1e-6);
    EXPECT_TRUE(slot->checkHaveBuff(56));
}

TEST_F(SkillBonusKindsTest, BurningStacksWithPlainHitsAndACriticalSpendsThem)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 10));
    giveSkills(*slot, {57}, false);
    const float base = slot->getCrticalRate();
    // Each plain hit adds a stack and 0.1 to the critical rate.
    for (int32_t plain = 0; plain < 3; ++plain)
        slot->regenMonsterBuff(data.get(), hit(slot, data->floor, 10).get());
    EXPECT_EQ(skillOf(*slot, 57)->buffCount, 3);
    EXPECT_NEAR(slot->getCrticalRate(), base + 0.3f, 1e-6);
    auto crtical = hit(slot, data->floor, 10);
    crtical->isCrtical = true;
    // A critical hit spends every stack and ends the buff.
    slot->regenMonsterBuff(data.get(), crtical.get());
    EXPECT_EQ(skillOf(*slot, 57)->buffCount, 0);
    EXPECT_FALSE(slot->checkHaveBuff(57));
}

TEST_F(SkillBonusKindsTest, CounterAndEasilyHurtShowTheirOwnersHpAsACount)
{
    struct Case { int32_t current; int32_t counter; int32_t easilyHurt; };
    // In steps of 200 of a 1000 maximum, the counter falls from 5 at 100 HP to 0 at full, while
    // easily-hurt rises from 1 to 5 and stays at 5. The counter buff is present only while its
    // count is above 0.
    for (const auto& c : std::vector<Case>{{100, 5, 1}, {300, 4, 2}, {500, 3, 3}, {700, 2, 4}, {900, 1, 5}, {1000, 0, 5}}) {
        // Each row gets a new slot and battle, so counts do not carry over between rows.
        const auto slot = makeSlot(1, 0);
        const auto data = battle({slot}, makeFloor(1000, 10));
        giveSkills(*slot, {64, 65}, false);
        slot->setBattleHp(1000);
        slot->setCurrentHp(c.current);
        slot->regenMonsterBuff(data.get(), nullptr);
        EXPECT_EQ(skillOf(*slot, 64)->buffCount, c.counter) << c.current;
        EXPECT_EQ(skillOf(*slot, 65)->buffCount, c.easilyHurt) << c.current;
        EXPECT_EQ(slot->checkHaveBuff(64), c.counter > 0);
    }
}

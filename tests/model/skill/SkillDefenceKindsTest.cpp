/*
 * Tests skills that lower or absorb the damage a unit takes: iron skin, timid, mountain guardian,
 * invincible charges, bubble with its weak phase, absorption, guard and defend. plainDamage runs
 * getAttackValue on a fresh attack after scripting one fixed value. Most tests first set the
 * floor's attackType to the slot's, so the type relation is the same in every damage figure.
 * Skills are given through giveSkills or SkillFactory. They are then activated by prepareRound,
 * regenMonsterBuff or battleRoundEnd before damage or buff state is read.
 */
#include "SkillTestSupport.h"

#include "model/battle/BattleDataHelper.h"
#include "model/battle/BattleRound.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillBubble.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

// Defence, shields and immunity.
class SkillDefenceKindsTest : public SkillTest {
protected:
    // The damage of a plain, non-critical, neutral-spread attack of `attacker` on `beaten`.
    static int32_t plainDamage(MonsterItem& attacker, MonsterItem& beaten, bool crtical = false)
    {
        auto attack = BattleAttack::create();
        attack->isCrtical = crtical;
        // A single fixed scripted value makes the computed damage repeat from run to run.
        script({5});
        return attacker.getAttackValue(beaten, *attack, nullptr);
    }
};

TEST_F(SkillDefenceKindsTest, IronSkinTurnsCriticalHitsIntoOrdinaryOnes)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 100));
    // Matching types keep the type relation out of the figures.
    data->floor->attackType = slot->attackType;
    // Without iron skin, the critical hit deals 150, which is 1.5 times the 100 it deals once the
    // skin is active after prepareRound.
    EXPECT_EQ(plainDamage(*data->floor, *slot, true), 150);
    giveSkills(*slot, {2}, false);
    slot->prepareRound();
    EXPECT_EQ(plainDamage(*data->floor, *slot, true), 100);
}

TEST_F(SkillDefenceKindsTest, TimidStopsAttackingBelowThirtyPercentAndHalvesWeakerHits)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 100));
    data->floor->attackType = slot->attackType;
    giveSkills(*slot, {12}, false);
    // 299 of 1000 HP is just under thirty percent, so regenMonsterBuff adds the timid buff.
    slot->setBattleHp(1000);
    slot->setCurrentHp(299);
    slot->regenMonsterBuff(data.get(), nullptr);
    ASSERT_TRUE(slot->checkHaveBuff(12));
    EXPECT_FALSE(slot->checkIsAttack());
    // Under timid the plain hit deals 50, half of the 100 that the same setup deals without it.
    EXPECT_EQ(plainDamage(*data->floor, *slot), 50);
}

TEST_F(SkillDefenceKindsTest, MountainGuardianMakesTheSideImmuneEveryThirdRound)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 100));
    giveSkills(*slot, {29}, false);
    std::vector<float> immunity;
    // After each of six round ends the side's immunity rate is recorded: it is 0 after every third
    // end and 1 after the others.
    for (int32_t step = 0; step < 6; ++step) {
        data->battleRoundEnd();
        immunity.push_back(BattleDataHelper::getGroupRmmunityRate(&data->slotArray));
    }
    EXPECT_EQ(immunity, (std::vector<float>{1, 1, 0, 1, 1, 0}));
}

TEST_F(SkillDefenceKindsTest, InvincibleChargesAbsorbLandedHitsAndMissesSpendNone)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 100));
    // Two invincible potions stack into one buff with buffCount 2, rather than two buffs.
    for (int32_t potion = 0; potion < 2; ++potion)
        slot->addBuff(SkillFactory::shareInstance()->CreateSkillBase(40, slot->monsterId, 0, false, nullptr), true);
    ASSERT_EQ(slot->getBuff(40)->buffCount, 2);
    // Holding charges leaves the unit's immunity rate at 0.
    EXPECT_FLOAT_EQ(BattleDataHelper::getItemRmmunityRate(slot.get()), 0.0f);
    // A missed hit spends no charge.
    data->floor->checkBeenBatte(slot.get(), hit(data->floor, slot, 0, true).get(), data.get());
    EXPECT_EQ(slot->getBuff(40)->buffCount, 2);
    // Each landed hit spends one charge, and the buff is gone once none are left.
    data->floor->checkBeenBatte(slot.get(), hit(data->floor, slot, 0).get(), data.get());
    EXPECT_EQ(slot->getBuff(40)->buffCount, 1);
    data->floor->checkBeenBatte(slot.get(), hit(data->floor, slot, 0).get(), data.get());
    EXPECT_FALSE(slot->checkHaveBuff(40));
}

TEST_F(SkillDefenceKindsTest, BubbleAbsorbsBurstsIntoWeakAndComesBack)
{
    const auto first = makeSlot(1, 0, 0);
    const auto data = battle({first}, makeFloor(1000, 400));
    const auto floor = data->floor;
    giveSkills(*floor, {55, 60}, true);
    const auto bubble = std::static_pointer_cast<SkillBubble>(skillOf(*floor, 55));
    // resetSkill fills the bubble's store to 350.
    bubble->resetSkill();
    ASSERT_EQ(bubble->gotAttack, 350);
    floor->prepareRound();
    ASSERT_TRUE(floor->checkHaveBuff(55));
    auto attack = hit(first, floor, 400);
    // The first 400 hit comes through as 140 and the store drops from 350 to 90; the second comes
    // through as 310, which is 400 minus the 90 left.
    EXPECT_FLOAT_EQ(bubble->regenFinalAttack(first.get(), floor.get(), 400, attack.get()) * 400, 140);
    EXPECT_EQ(bubble->gotAttack, 90);
    EXPECT_FLOAT_EQ(bubble->regenFinalAttack(first.get(), floor.get(), 400, attack.get()) * 400, 310);
    // With the store spent, regenMonsterBuff swaps the bubble for weak (60), which sets the group
    // rate to 0.5 and stops the floor attacking.
    floor->regenMonsterBuff(data.get(), attack.get());
    EXPECT_FALSE(floor->checkHaveBuff(55));
    EXPECT_TRUE(floor->checkHaveBuff(60));
    EXPECT_FLOAT_EQ(attack->groupSubRate, 0.5f);
    EXPECT_FALSE(floor->checkIsAttack());
    // One empty attack ends weak and brings the bubble back with a full 350 store.
    floor->doEmptyAttack();
    EXPECT_FALSE(floor->checkHaveBuff(60));
    EXPECT_TRUE(floor->checkHaveBuff(55));
    EXPECT_EQ(bubble->gotAttack, 350);
}

TEST_F(SkillDefenceKindsTest, AbsorptionShieldsTheOwnersAlliesUntilTheRoundEnds)
{
    const auto owner = makeSlot(1, 0, 0);
    const auto ally = makeSlot(2, 0, 1);
    const auto data = battle({owner, ally}, makeFloor(100000, 100));
    giveSkills(*owner, {66}, false);
    auto attack = hit(owner, data->floor, 300);
    attack->battleItems = data->slotArray;
    // A 300 hit gives the ally a shield worth 150, half the hit.
    owner->regenMonsterBuff(data.get(), attack.get());
    ASSERT_TRUE(ally->checkHaveBuff(66));
    const auto shield = ally->getBuff(66);
    EXPECT_EQ(shield->buffCount, 150);
    // The first 100 hit is fully absorbed, leaving 50; the next 100 hit uses those 50 and lets 0.5
    // through.
    EXPECT_FLOAT_EQ(shield->regenFinalAttack(data->floor.get(), ally.get(), 100, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(shield->regenFinalAttack(data->floor.get(), ally.get(), 100, nullptr), 0.5f);
    // clearRoundBuff removes the shield.
    ally->clearRoundBuff();
    EXPECT_FALSE(ally->checkHaveBuff(66));
}

TEST_F(SkillDefenceKindsTest, GuardAndDefendReduceOrdinaryDamage)
{
    const float guard = GameInfo::configInstance()->floorGuardRate;
    struct Case { int32_t skill; int32_t attackerType; int32_t damage; };
    // Guard 81 cuts a 1000 hit from attack type 1 to floorGuardRate of it but leaves type 2
    // untouched; guard 83 does the same for type 3.
    for (const auto& c : std::vector<Case>{{81, 1, static_cast<int32_t>(1000 * guard)}, {81, 2, 1000}, {83, 3, static_cast<int32_t>(1000 * guard)}}) {
        const auto slot = makeSlot(1, 0);
        const auto data = battle({slot}, makeFloor(1000, 1000));
        giveSkills(*slot, {c.skill}, false);
        slot->prepareRound();
        // Both sides get the case's type, so the guard alone decides the figure.
        data->floor->attackType = slot->attackType = c.attackerType;
        EXPECT_EQ(plainDamage(*data->floor, *slot), c.damage) << c.skill << " against type " << c.attackerType;
    }
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 1000));
    giveSkills(*slot, {101}, false);
    slot->prepareRound();
    data->floor->attackType = slot->attackType;
    const float defend = slot->getGameMonster()->defendRate;
    // Defend lowers a 1000 hit by the monster's defendRate; for example, 0.2 gives 800.
    EXPECT_EQ(plainDamage(*data->floor, *slot), static_cast<int32_t>((1.0f - defend) * 1000.0f));
}

/*
 * Checks the damage arithmetic of battle: the attack-type triangle, one hit's damage under type,
 * critical and spread, and the timing and group bonuses of a player attack. It also covers
 * side-wide modifiers, immunities, the barrage cutoff, the perfect-stop roll, and the
 * healing-return kind given by skill order. Random draws come from a scripted source installed as
 * the shared random, so each case fixes the values the code sees, and drawCount checks how many
 * were consumed.
 */
#include "BattleTestSupport.h"

#include <limits>

#include "model/battle/BattleAttack.h"
#include "model/battle/BattleDataHelper.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/ScriptedRandom.h"

namespace {
// Installs a source that yields the given values in order as the shared random, and returns it so
// a test can count draws.
std::shared_ptr<platform::ScriptedRandom> scripted(std::vector<uint32_t> values)
{
    auto source = std::make_shared<platform::ScriptedRandom>(std::move(values));
    platform::RandomSource::setShared(source);
    return source;
}
}  // namespace

class BattleDamageTest : public BattleTest {};

TEST_F(BattleDamageTest, AttackTypeTriangleOnlyGivesTheStrongerSideABonus)
{
    struct Case { int32_t attacker, beaten; float factor; };
    const auto config = GameInfo::configInstance();
    // Only 1 over 2, 2 over 3 and 3 over 1 use a config factor. The reverse direction, equal types
    // and types outside 1–3 all give 1.
    for (const auto& c : std::vector<Case>{{1, 1, 1.0f}, {1, 2, config->attackType_1_vs_2}, {2, 3, config->attackType_2_vs_3},
                                           {3, 1, config->attackType_3_vs_1}, {2, 1, 1.0f}, {3, 2, 1.0f}, {1, 3, 1.0f},
                                           {0, 2, 1.0f}, {4, 1, 1.0f}})
        EXPECT_FLOAT_EQ(MonsterItem::getAttackRateByType(c.attacker, c.beaten), c.factor) << c.attacker << " on " << c.beaten;
}

TEST_F(BattleDamageTest, DamageOfOneAttackFollowsTypeCriticalAndSpread)
{
    // Spread draw r gives k = r mod 10 - 5 with the default float rate of 10.
    struct Case { int32_t attack, attackerType, beatenType; bool crtical; uint32_t spread; int32_t damage; };
    // With r = 5, k is 0 and damage is attack times the type factor. r = 0 takes 5 % off (95), r =
    // 9 adds 4 % (104), and a critical multiplies by 1.5. The last case is 200 × 1.2 × 1.5 = 360,
    // less 5 %, giving 342.
    for (const auto& c : std::vector<Case>{{100, 1, 1, false, 5, 100},
                                           {100, 1, 2, false, 5, 120},
                                           {100, 2, 1, false, 5, 100},
                                           {100, 1, 1, true, 5, 150},
                                           {100, 1, 1, false, 0, 95},
                                           {100, 1, 1, false, 9, 104},
                                           {200, 1, 2, true, 0, 342}}) {
        const auto attacker = makeFloor(1000, c.attack);
        const auto beaten = makeFloor(1000, 10);
        attacker->attackType = c.attackerType;
        beaten->attackType = c.beatenType;
        auto attack = BattleAttack::create();
        attack->isCrtical = c.crtical;
        // Exactly one draw is supplied, which is consumed as the spread.
        scripted({c.spread});
        EXPECT_EQ(attacker->getAttackValue(*beaten, *attack, nullptr), c.damage) << c.attack << " crit " << c.crtical;
    }
}

TEST_F(BattleDamageTest, TimingAndGroupBonusOfAPlayerAttack)
{
    struct Case { int32_t value, percent, extra; float group; int32_t result; };
    const int32_t max = std::numeric_limits<int32_t>::max();
    // Percent and extra add as percentages of value, but extra counts only when percent is
    // nonzero: 200 at 0+30 stays 200, while 10+30 gives 280. The group factor adds its excess, so
    // 50 % with 1.2 gives 200 × (1 + 0.5 + 0.2) = 340. Zero stays zero, and int32 max stays at max
    // instead of overflowing.
    for (const auto& c : std::vector<Case>{{200, 0, 30, 1.0f, 200},
                                           {200, 50, 0, 1.0f, 300},
                                           {200, 10, 30, 1.0f, 280},
                                           {200, 0, 0, 1.2f, 240},
                                           {200, 50, 0, 1.2f, 340},
                                           {0, 50, 0, 1.0f, 0},
                                           {max, 50, 0, 1.0f, max}})
        EXPECT_EQ(BattleDataHelper::applyTimingBonus(c.value, c.percent, c.extra, c.group), c.result)
            << c.value << " at " << c.percent << "+" << c.extra << " group " << c.group;
}

TEST_F(BattleDamageTest, SideWideModifiersCountEachKindOnceAndOnlyLivingMembers)
{
    auto first = makeSlot(1, 0, 0);
    auto second = makeSlot(2, 0, 1);
    auto dead = makeSlot(3, 0, 2);
    // Both living members hold skill 30, yet the factor is 1.2, not 1.4. The dead holder of 30 and
    // 64 adds nothing.
    giveSkills(*first, {30}, false);
    giveSkills(*second, {30}, false);
    giveSkills(*dead, {30, 64}, false);
    dead->monsterState = 2;
    MonsterItemArray side{first, second, dead};
    EXPECT_FLOAT_EQ(BattleDataHelper::getGroupAddAttack(&side), 1.2f);
    EXPECT_FLOAT_EQ(BattleDataHelper::getGroupHit(&side), 1.0f);
    // With no side, the attack factor defaults to 1 and hit to 0.
    EXPECT_FLOAT_EQ(BattleDataHelper::getGroupAddAttack(nullptr), 1.0f);
    EXPECT_FLOAT_EQ(BattleDataHelper::getGroupHit(nullptr), 0.0f);

    giveSkills(*second, {64}, false);
    // A Counter holder at 40 % HP adds half of its missing share.
    second->setBattleHp(1000);
    // At 400 of 1000 HP the missing share is 0.6. Half of that is 0.3, so 1.2 + 0.3 = 1.5.
    second->setCurrentHp(400);
    EXPECT_NEAR(BattleDataHelper::getGroupAddAttack(&side), 1.5f, 1e-5);
}

TEST_F(BattleDamageTest, ImmunitiesMultiplyAndMarkTheAttack)
{
    const auto beaten = makeFloor(1000, 10);
    giveSkills(*beaten, {40}, false);
    // With buff 40 active the unit's own rate is 0 while the side rate stays 1. Once the unit is
    // dead, its own rate returns to 1.
    beaten->addBuff(skillOf(*beaten, 40), false);
    EXPECT_FLOAT_EQ(BattleDataHelper::getItemRmmunityRate(beaten.get()), 0.0f);
    MonsterItemArray side{beaten};
    EXPECT_FLOAT_EQ(BattleDataHelper::getGroupRmmunityRate(&side), 1.0f);
    beaten->monsterState = 2;
    EXPECT_FLOAT_EQ(BattleDataHelper::getItemRmmunityRate(beaten.get()), 1.0f);
}

TEST_F(BattleDamageTest, BarrageStopsWhenNoTargetHasPredictedHpLeft)
{
    const auto attacker = makeFloor(1000, 6);
    const auto beaten = makeFloor(10, 10);
    attacker->attackType = beaten->attackType = 1;
    giveSkills(*attacker, {54}, true);
    auto attack = BattleAttack::create();
    // The same target is listed three times; attack 6 meets HP 10.
    attack->attackTagets = {beaten, beaten, beaten};
    // The skill's trigger roll, then per hit a failed critical re-roll and a neutral spread.
    const auto source = scripted({0, 9999, 5, 9999, 5});
    const auto hits = BattleDataHelper::genBarrageAttacks(0, *attack, attacker, {beaten}, {attacker}, nullptr);
    // The first two hits predict 10 − 12 = −2 HP, so a third is never generated. Five draws are
    // used: one trigger plus two per generated hit.
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(attack->attackValues, (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(beaten->getAfterHp(), -2);
    EXPECT_EQ(source->drawCount(), 5u);
}

TEST_F(BattleDamageTest, APerfectStopNeverMissesAndOnePointBelowRolls)
{
    const int32_t perfect = GameInfo::configInstance()->maxBattlePercent;
    // At maxBattlePercent only one draw is taken. One point below, a second draw decides the roll.
    for (const auto& [percent, draws] : std::vector<std::pair<int32_t, size_t>>{{perfect, 1u}, {perfect - 1, 2u}}) {
        const auto slot = makeSlot(1, 0, 0);
        const auto floor = makeFloor(1000, 10);
        auto attack = BattleAttack::create();
        attack->attackPercent = percent;
        const auto source = scripted({0});
        slot->genBattleAttackRate(*attack, {floor}, 0);
        EXPECT_EQ(source->drawCount(), draws) << percent;
    }
}

TEST_F(BattleDamageTest, ReturnKindFollowsTheOrderOfTheSkills)
{
    struct Case { std::vector<int32_t> skills; int32_t kind; };
    // The kind follows whichever relevant skill comes first: 8 before 20 gives 1, 20 before 8
    // gives 2, and no skills gives 0.
    for (const auto& c : std::vector<Case>{{{8, 20}, 1}, {{20, 8}, 2}, {{8, 9}, 2}, {{19}, 1}, {{}, 0}}) {
        const auto slot = makeSlot(1, 0, 0);
        giveSkills(*slot, c.skills, false);
        EXPECT_EQ(slot->getReturnBloodType(), c.kind);
    }
    const auto slot = makeSlot(1, 0, 0);
    giveSkills(*slot, {8, 9}, false);
    // Skills 8 and 9 together give a return rate of 0.13.
    EXPECT_NEAR(slot->getReturnRate(), 0.13f, 1e-6);
}

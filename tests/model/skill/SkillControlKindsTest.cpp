/*
 * Tests the skills that steer which unit an attack picks and the marks a landed hit leaves on the
 * beaten unit, each on a battle of slots against a floor built by SkillTest. SetUp makes every
 * listed trigger rate certain, so results rest on skill rules and on the values passed to script.
 * The land helper builds a plain hit and runs the attacker's celSkillBuff on the beaten unit; that
 * call is where marks such as taunt, puncture or death coil are placed. Tests then read marks back
 * with checkHaveBuff and getBuff, and call battleRoundEnd to see which marks expire.
 */
#include "SkillTestSupport.h"

#include "model/battle/BattleEffect.h"
#include "model/battle/BattleRound.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectItem.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"

// Control of the target choice and marks put on the beaten.
class SkillControlKindsTest : public SkillTest {
protected:
    void SetUp() override
    {
        // Trigger rates are raised after the base setup, so they hold for every test in this
        // fixture.
        SkillTest::SetUp();
        certainTriggers();
    }
    // The attacker's landing hooks for a plain hit on `beaten`.
    static void land(const std::shared_ptr<MonsterItem>& attacker, const std::shared_ptr<MonsterItem>& beaten,
                     BattleData& data, int32_t value = 10)
    {
        auto attack = hit(attacker, beaten, value);
        // isEnemy is true only when the attacker is a GameFloor, so one helper covers both a floor
        // hitting a slot and a slot hitting the floor.
        attack->isEnemy = std::dynamic_pointer_cast<GameFloor>(attacker) != nullptr;
        // The attacker's skills decide here whether to mark the beaten unit; the local attack
        // pointer keeps the hit alive for the call.
        attacker->celSkillBuff(beaten.get(), attack.get(), &data);
    }
};

TEST_F(SkillControlKindsTest, MeanPicksTheFirstOfTheWeakest)
{
    const auto a = makeSlot(1, 0, 0), b = makeSlot(2, 0, 1), c = makeSlot(3, 0, 2);
    const auto data = battle({a, b, c}, makeFloor(1000, 10));
    // b and c tie on the lowest HP of 120, so the expected pick b shows that the tie goes to the
    // earlier entry in slotArray.
    a->setCurrentHp(300);
    b->setCurrentHp(120);
    c->setCurrentHp(120);
    // In the factory table, 10 builds SkillMean.
    giveSkills(*data->floor, {10}, true);
    data->floor->prepareRound();
    // Only b is returned, not both weakest slots.
    EXPECT_EQ(data->getAttackItems(data->floor, data->slotArray, {data->floor}, nullptr), MonsterItemArray{b});
}

TEST_F(SkillControlKindsTest, TauntBindsTheEnemyToTheTaunterAndOnlyEnemiesAreTaunted)
{
    const auto other = makeSlot(2, 0, 0);
    const auto taunter = makeSlot(1, 0, 1);
    const auto data = battle({other, taunter}, makeFloor(1000, 10));
    giveSkills(*taunter, {11}, false);
    // The taunter hits the floor, so the taunt mark lands on the enemy side.
    land(taunter, data->floor, *data);
    ASSERT_TRUE(data->floor->checkHaveBuff(11));
    // With the mark present, the floor's target choice returns the taunter even though other sits
    // in slot 0.
    script({0});
    EXPECT_EQ(data->getAttackItems(data->floor, data->slotArray, {data->floor}, nullptr), MonsterItemArray{taunter});
    // A hit on an ally slot leaves no taunt mark.
    land(taunter, other, *data);
    EXPECT_FALSE(other->checkHaveBuff(11));
    // The taunt mark lasts only until the round ends.
    data->battleRoundEnd();
    EXPECT_FALSE(data->floor->checkHaveBuff(11));
}

TEST_F(SkillControlKindsTest, ContusionTauntReplacesTauntAndBlocksItAfterwards)
{
    const auto taunter = makeSlot(1, 0, 0);
    const auto stunner = makeSlot(2, 0, 1);
    const auto data = battle({taunter, stunner}, makeFloor(1000, 10));
    giveSkills(*taunter, {11}, false);
    giveSkills(*stunner, {63}, false);
    land(taunter, data->floor, *data);
    // The stunner's contusion taunt replaces the taunt mark already on the floor.
    land(stunner, data->floor, *data);
    EXPECT_FALSE(data->floor->checkHaveBuff(11));
    EXPECT_TRUE(data->floor->checkHaveBuff(63));
    // A later taunt does not land while mark 63 is present.
    land(taunter, data->floor, *data);
    EXPECT_FALSE(data->floor->checkHaveBuff(11));
    // Under the contusion mark the floor's attack rate is 0.9.
    EXPECT_FLOAT_EQ(data->floor->getBuff(63)->getAddAttackRate(), 0.9f);
}

TEST_F(SkillControlKindsTest, ConfusionNeedsTwoLivingSlotsAndTurnsTheSlotOnAnAlly)
{
    const auto first = makeSlot(1, 0, 0);
    const auto second = makeSlot(2, 0, 1);
    const auto data = battle({first, second}, makeFloor(1000, 10));
    giveSkills(*data->floor, {53}, true);
    // With the second slot's monsterState at 2 confusion does not land; at 0 it does.
    second->monsterState = 2;
    land(data->floor, first, *data);
    EXPECT_FALSE(first->checkHaveBuff(53));
    second->monsterState = 0;
    land(data->floor, first, *data);
    ASSERT_TRUE(first->checkHaveBuff(53));
    // The four scripted values are consumed by genAttackData; under confusion the first slot
    // targets its ally, and attackIndex is -1.
    script({0, 1, 9999, 5});
    auto attack = BattleAttack::create();
    data->genAttackData(0, *attack, first, {data->floor}, data->slotArray, &data->slotArray);
    EXPECT_EQ(attack->attackTagets, MonsterItemArray{second});
    EXPECT_EQ(attack->attackIndex, -1);
}

TEST_F(SkillControlKindsTest, SilenceVertigoFearAndLethalMarkTheBeatenUntilTheRoundEnds)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 10));
    // In the factory table, 5 is SkillSoul and 8 a plain SkillBase; they are the slot's own skills
    // that the marks act on.
    giveSkills(*slot, {8, 5}, false);
    giveSkills(*data->floor, {14, 23, 28, 15}, true);
    script({0});
    land(data->floor, slot, *data);
    // After the marks land, the slot cannot attack, picks no attack skill and gets return blood
    // type 0.
    EXPECT_FALSE(slot->checkIsAttack());
    EXPECT_EQ(slot->genAttackSkill({data->floor}), nullptr);
    EXPECT_EQ(slot->getReturnBloodType(), 0);
    // Fear sets the slot's defend HP rate to 1.1.
    EXPECT_FLOAT_EQ(slot->getBuff(28)->getDefendHPRate(nullptr, nullptr), 1.1f);
    // Lethal from the floor turns a 0.1 return rate negative and divides it by floorLethalHpRate;
    // for example, a rate of 2 gives -0.05.
    EXPECT_FLOAT_EQ(slot->getBuff(15)->getReturnHPRate(0.1f), -0.1f / static_cast<float>(GameInfo::configInstance()->floorLethalHpRate));
    data->battleRoundEnd();
    // The buff list is empty after a single round end, so each of these marks lasts one round.
    EXPECT_TRUE(slot->getBuffSkills().empty());
}

TEST_F(SkillControlKindsTest, LethalOfAPlayersMonsterHalvesTheReturnRate)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 10));
    giveSkills(*slot, {15}, false);
    // Built for a slot rather than a floor, lethal maps a 0.1 return rate to -0.05: negated and
    // halved.
    EXPECT_FLOAT_EQ(skillOf(*slot, 15)->getReturnHPRate(0.1f), -0.05f);
}

TEST_F(SkillControlKindsTest, PunctureStacksForTheWholeBattle)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(1000, 10));
    giveSkills(*slot, {24}, false);
    // Each of the three landed hits adds to one puncture mark on the floor.
    for (int32_t hits = 0; hits < 3; ++hits)
        land(slot, data->floor, *data);
    const auto mark = data->floor->getBuff(24);
    ASSERT_NE(mark, nullptr);
    // The mark on the floor is a separate object from the attacker's own skill.
    EXPECT_NE(mark, skillOf(*slot, 24)) << "each unit carries its own copy";
    data->battleRoundEnd();
    // After a round end the mark still reads 1 + 3 × monsterPunctureHpRate (1.3 at a rate of 0.1),
    // so the stacks survive the round.
    EXPECT_NEAR(mark->getDefendHPRate(nullptr, nullptr), 1.0f + 3 * GameInfo::configInstance()->monsterPunctureHpRate, 1e-6);
}

TEST_F(SkillControlKindsTest, DeathCoilDealsAFifthOfTheMarkingHitAtEachRoundEnd)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(2000, 10));
    giveSkills(*slot, {21}, false);
    land(slot, data->floor, *data, 500);
    const auto mark = data->floor->getBuff(21);
    ASSERT_NE(mark, nullptr);
    // The rate is a fifth of the 500 hit over the floor's 2000 HP: 500 / 5 = 100, and 100 / 2000 =
    // 0.05.
    EXPECT_FLOAT_EQ(mark->getDotBloodRate(), 0.05f);
    auto round = std::make_shared<BattleRound>();
    // getDotEffect is given a round that has an enemy attack set; here that attack is a zero-value
    // hit from the floor.
    round->enemyAttack = hit(data->floor, slot, 0);
    const auto dot = data->getDotEffect(round);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->effectItems[0]->itemArray[0]->numberString, "100");
    // The 100 tick is recorded as -100 effect HP on the floor.
    EXPECT_EQ(data->floor->getEffectAddHp(), -100);
    int32_t ticks = 0;
    // The cap of 10 makes a mark that never expires fail the count check instead of looping
    // forever.
    while (data->floor->checkHaveBuff(21) && ticks < 10) {
        data->battleRoundEnd();
        ++ticks;
    }
    // The mark lasts exactly monsterDeathCoilCount round ends.
    EXPECT_EQ(ticks, static_cast<int32_t>(GameInfo::configInstance()->monsterDeathCoilCount));
}

TEST_F(SkillControlKindsTest, ForwardLetsThePlayerMoveFirstAfterAPoorStop)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(100000, 10));
    giveSkills(*slot, {33}, false);
    auto round = std::make_shared<BattleRound>();
    // With forward, doBattle marks the round as first, records user attacks and leaves no enemy
    // attack in it.
    data->doBattle(0, round);
    EXPECT_TRUE(round->isFirst);
    EXPECT_FALSE(round->userAttacks.empty());
    EXPECT_EQ(round->enemyAttack, nullptr);
}

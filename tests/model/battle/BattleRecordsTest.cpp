/*
 * Unit tests for the battle record types, each run under the BattleTest fixture with a fresh
 * recording world. They check the defaults of new attacks, effect items and effect data, and when
 * a round reports returned HP. They also check how a hit's damage is read back from its target and
 * that clearing an effect target drops its references. The last tests cover the sound table and
 * the sharing of skill-driven HP, then the effect lists built for empty turns, misses and shielded
 * critical hits.
 */
#include "BattleTestSupport.h"

#include "model/battle/BattleAttack.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/BattleRound.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameFloor.h"

class BattleRecordsTest : public BattleTest {};

TEST_F(BattleRecordsTest, NewRecordsStartEmptyNotMissing)
{
    // A fresh attack has no values and no skill, and reading damage at index 0 gives 0 instead of
    // failing.
    const auto attack = BattleAttack::create();
    EXPECT_TRUE(attack->attackValues.empty());
    EXPECT_EQ(attack->attackSkill, nullptr);
    EXPECT_EQ(attack->getAttackByIndex(0), 0);
    const auto item = EffectItem::create();
    // The -1 default is the same value the sound lookup below returns for pairs it does not know.
    EXPECT_EQ(item->soundType, -1);
    EXPECT_FLOAT_EQ(item->delay, 0.0f);
    EXPECT_EQ(item->playCount, 0);
    EXPECT_TRUE(item->isSendNumberNotify);
    EXPECT_TRUE(EffectData::create()->effectItems.empty());
}

TEST_F(BattleRecordsTest, ARoundReturnsHpWhenAnyAttackHasAReturnKind)
{
    BattleRound round;
    // A default round has neither an enemy attack nor user attacks, so nothing can return HP.
    EXPECT_FALSE(round.checkReturnHp());
    round.enemyAttack = BattleAttack::create();
    round.enemyAttack->bloodReturnType = 1;
    EXPECT_TRUE(round.checkReturnHp());
    // Resetting the enemy's kind to 0 makes the next true come only from the user attack at index
    // 1.
    round.enemyAttack->bloodReturnType = 0;
    round.userAttacks = {BattleAttack::create(), BattleAttack::create()};
    round.userAttacks[1]->bloodReturnType = 2;
    EXPECT_TRUE(round.checkReturnHp());
}

TEST_F(BattleRecordsTest, TheDamageOfAHitIsReadFromItsTarget)
{
    const auto target = makeFloor(100, 10);
    // The damage is stored on the target, and getAttackByIndex reads it by the target's position
    // in attackTagets; indices past the end and negative ones both give 0.
    target->setBeatenAttack(42);
    const auto attack = BattleAttack::create();
    attack->attackTagets = {target};
    EXPECT_EQ(attack->getAttackByIndex(0), 42);
    EXPECT_EQ(attack->getAttackByIndex(1), 0);
    EXPECT_EQ(attack->getAttackByIndex(-1), 0);
}

TEST_F(BattleRecordsTest, ClearingAPlaceDropsItsViewsAndObject)
{
    const auto taget = EffectTaget::create();
    const auto floor = makeFloor(100, 10);
    // Both fields are weak references. The test holds floor and view alive, so the nulls after
    // clearObject come from the reset itself and not from expiry.
    taget->sourceObject = floor;
    const auto view = std::make_shared<int>(1);
    taget->tagetView = view;
    taget->clearObject();
    EXPECT_EQ(taget->sourceObject.lock(), nullptr);
    EXPECT_EQ(taget->tagetView.lock(), nullptr);
}

TEST_F(BattleRecordsTest, SoundOfAPhaseByAttackType)
{
    struct Case { int32_t type, mode, sound; };
    // The known pairs fit 23 + 3 * (type - 1) + mode for types 1 to 3 and modes 0 to 2, for
    // example type 2 and mode 1 give 27. Type 4, type 0 and mode 3 all give -1.
    for (const auto& c : std::vector<Case>{{1, 0, 23}, {1, 2, 25}, {2, 1, 27}, {3, 0, 29}, {3, 2, 31}, {4, 1, -1}, {2, 3, -1}, {0, 0, -1}})
        EXPECT_EQ(BattleEffect::getSoundMusicType(c.type, c.mode), c.sound) << c.type << "/" << c.mode;
}

TEST_F(BattleRecordsTest, HpMovedBySkillsIsSharedAmongTheLivingAndThePayerPays)
{
    const auto a = makeSlot(1, 0, 0), b = makeSlot(2, 0, 1), c = makeSlot(3, 0, 2);
    BattleEffect effect;
    // 250 HP shared by three living slots gives 250 / 3 = 83 each, with the remainder dropped.
    const auto data = effect.getAddBloodEffect({a, b, c}, 1, 250, a, 0, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(a->getEffectAddHp(), 83);
    EXPECT_EQ(b->getEffectAddHp(), 83);
    EXPECT_EQ(c->getEffectAddHp(), 83);
    effect.getAddBloodEffect({a, b, c}, 1, 250, a, 100, 0);
    // With 100 charged to the payer a, its value becomes 83 - 100 = -17, not 83 + 83 - 100, so
    // each call sets the amount anew.
    EXPECT_EQ(a->getEffectAddHp(), -17);
    EXPECT_EQ(effect.getAddBloodEffect({a, b, c}, 1, 0, a, 0, 0), nullptr);
}

TEST_F(BattleRecordsTest, DefaultAttackEffectsShowMissesShieldsAndEmptyTurns)
{
    const auto attacker = makeFloor(1000, 10);
    const auto beaten = makeSlot(1, 0);
    attacker->attackType = 1;
    BattleEffect effect;
    auto attack = BattleAttack::create();
    attack->isAttack = false;
    attack->battleItem = attacker;
    effect.setAttackEffect(*attack);
    // A turn that is not an attack yields a single item, and it holds an array.
    ASSERT_EQ(attack->effectData->effectItems.size(), 1u);
    EXPECT_TRUE(attack->effectData->effectItems[0]->isArray);

    attack->isAttack = true;
    attack->monsterId = 1;
    attack->attackTagets = {beaten};
    attack->isMiss = true;
    effect.setAttackEffect(*attack);
    // After the row's start item (when it has one): the miss pictures and no number.
    const auto& missed = attack->effectData->effectItems;
    ASSERT_GE(missed.size(), 2u);
    EXPECT_EQ(missed[missed.size() - 2]->itemArray[0]->effectType, 2);
    EXPECT_EQ(missed.back()->effectType, 3);

    attack->isMiss = false;
    attack->isCrtical = true;
    // The test treats skill 2 as the shield. prepareRound must run after the skills are given for
    // them to take part in the next effect.
    giveSkills(*beaten, {2}, false);
    beaten->prepareRound();
    effect.setAttackEffect(*attack);
    const auto& shielded = attack->effectData->effectItems;
    ASSERT_GE(shielded.size(), 3u);
    const auto& hit = shielded[shielded.size() - 2];
    ASSERT_EQ(hit->itemArray.size(), 1u);
    // The shielded hit holds one sub-item, and the final item is not critical even though the
    // attack is.
    EXPECT_EQ(hit->itemArray[0]->effectType, 9);
    EXPECT_FALSE(shielded.back()->itemArray[0]->isCrtical);
}

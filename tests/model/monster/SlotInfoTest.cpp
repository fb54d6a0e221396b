/*
 * Checks SlotInfo, the player's monster slot. It covers stats derived from level, star, rune and
 * grade, fitting runes from the inventory, hp clamping, saving with shadow values, job timers and
 * their crystal price, and recipe summons. It also covers rebirth, the end of a summon, and battle
 * death and revival. Each test fills a slot through PlayerTest and watches the notifications it
 * posts.
 */
#include "model/GameTimer.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/MonsterGrade.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/PlayerTest.h"

namespace {

class SlotInfoTest : public PlayerTest {
protected:
    std::shared_ptr<SlotInfo> slot(size_t index = 0) { return gameData()->slotLists[index]; }
};

TEST_F(SlotInfoTest, MaximumHpAndAttackAddLevelBonusStarsAndRunes)
{
    fillSlot(0, 8);
    auto s = slot();
    // With no star or rune, monster 8 here has base hp 500 and a level bonus rate of 0.02, so hp
    // is 1.02 × 500 = 510.
    EXPECT_EQ(s->getHp(), int32_t((0.02f + 1.0f) * 500.0f));
    s->star = 2;
    s->addRuneToMonsterInDungeon(2);  // HP +100 flat
    s->addRuneToMonsterInDungeon(3);  // attack +20 %
    // Star 2 adds 0.04 per star to the hp rate and 0.1 per star to the attack rate, and rune 3
    // adds 0.2 more to attack. So hp is 100 + 1.10 × 500 = 650, and attack uses a rate of 0.42 on
    // 50.
    float hpRate = 0.02f + 0.04f * 2.0f;
    float attackRate = 0.02f + 0.1f * 2.0f;
    attackRate += 0.2f;
    EXPECT_EQ(s->getHp(), int32_t(100.0f + (hpRate + 1.0f) * 500.0f));
    EXPECT_EQ(s->getAttack(), int32_t((attackRate + 1.0f) * 50.0f));
    EXPECT_EQ(s->getBattleCurrentHp(), s->getHp());  // fitting refills outside a battle

    // The level-2 row (base 1500 and 150 here) uses the same star and rune rates: 100 + 1.10 ×
    // 1500 = 1750 hp.
    auto preview = s->getLevelData(2, 0);
    EXPECT_EQ(preview->getBattleHp(), int32_t(100.0f + (hpRate + 1.0f) * 1500.0f));
    EXPECT_EQ(preview->getBattleAttack(), int32_t((attackRate + 1.0f) * 150.0f));
    // A monster id with no level row gives zero rather than failing.
    s->monsterId = 999;
    EXPECT_EQ(s->getLevelData(0, 0)->getBattleHp(), 0);
}

// The reward adds 2 % in integer arithmetic: 510 × 102 / 100 = 520, and 49 × 102 / 100 = 4998 /
// 100 = 49.
TEST_F(SlotInfoTest, RewardHpAndAttackAddTheLevelBonusWithoutOverflow)
{
    fillSlot(0, 8);
    auto s = slot();
    s->setHp(510);
    s->setAttack(49);
    EXPECT_EQ(s->getRewardHp(), 510 * 102 / 100);
    EXPECT_EQ(s->getRewardAttack(), 49 * 102 / 100);
    // INT32_MAX × 102 does not fit int32, so the result must stop at the maximum.
    s->setHp(INT32_MAX);
    EXPECT_EQ(s->getRewardHp(), INT32_MAX);
}

TEST_F(SlotInfoTest, AFittedRuneReplacesOneOfItsTypeAndComesFromTheInventory)
{
    fillSlot(0, 8);
    auto s = slot();
    observe("NotifyGameRuneChnaged");
    observe("NotifyMonsterDataChanaged");
    s->addRuneToMonster(1);  // none in the inventory
    EXPECT_TRUE(s->runes.empty());
    EXPECT_TRUE(posted.empty());

    // Runes 1 and 2 share type 1, so fitting 2 takes the place of 1.
    extend()->gotRune(1);
    extend()->gotRune(2);
    s->addRuneToMonster(1);
    s->addRuneToMonster(2);
    ASSERT_EQ(s->runes.size(), 1u);
    EXPECT_EQ(s->getRuneByType(1), 2);
    EXPECT_TRUE(s->checkHaveRune(2));
    EXPECT_FALSE(s->checkHaveRune(1));
    EXPECT_EQ(extend()->getGameItem(1), nullptr);  // the replaced rune is gone for good
    // Each fitting posts two of the observed notifications; the second post of the first fitting
    // carries the slot's data with rune 1 under "rune1".
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[1].userInfo["propertyName"], "runeDataChanged");
    EXPECT_EQ(posted[1].userInfo["monsterData"]["rune1"], 1);

    posted.clear();
    // Removing a rune the slot does not hold posts nothing; removing the fitted one posts twice.
    s->removeMonsterRune(3);
    EXPECT_TRUE(posted.empty());
    s->removeMonsterRune(2);
    EXPECT_TRUE(s->runes.empty());
    EXPECT_EQ(posted.size(), 2u);
}

// A huge loss ends at 0 without changing the slot's state, a gain of INT32_MAX stops at the
// maximum without overflowing, and each call posts a bare currentHp change.
TEST_F(SlotInfoTest, HpChangesStayWithinZeroAndTheMaximum)
{
    fillSlot(0, 8);
    auto s = slot();
    observe("NotifySlotStateChanaged");
    int32_t maximum = s->getHp();
    s->addHp(-100000);
    EXPECT_EQ(s->getBattleCurrentHp(), 0);
    EXPECT_EQ(s->monsterState, SlotInfo::stateReady);
    s->addHp(INT32_MAX);
    EXPECT_EQ(s->getBattleCurrentHp(), maximum);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].userInfo, (Json{{"propertyName", "currentHp"}}));
}

// toDictionary writes a value both as a plain field and under "crsValue". Loading takes the
// crsValue copy, so editing the plain currentHp has no effect. The plain field is used only when
// its crsValue entry is missing, as here with grade.
TEST_F(SlotInfoTest, TheShadowOfACounterWinsOverItsPlainField)
{
    fillSlot(0, 8);
    auto s = slot();
    s->setCurrentHp(120);
    Json saved = s->toDictionary();
    EXPECT_EQ(saved["currentHp"], 120);
    saved["currentHp"] = 9999;
    auto loaded = SlotInfo::objectFromDictionary(saved);
    EXPECT_EQ(loaded->getCurrentHp(), 120);
    EXPECT_EQ(loaded->getHp(), s->getHp());
    saved["crsValue"].erase("grade");
    saved["grade"] = 4;
    EXPECT_EQ(SlotInfo::objectFromDictionary(saved)->getGrade(), 4);
}

// getJumpToken prices a job from its length in milliseconds: under 1800 s costs 1, from 1800 s it
// costs 2, from 3600 s 3 and from 7200 s 4. A job of 999 ms, or one already over, costs nothing.
TEST_F(SlotInfoTest, JobTimesAreWideAndClamped)
{
    fillSlot(0, 8);
    auto s = slot();
    int64_t now = GameTimer::getCurrentTime();
    struct Case {
        int64_t startedAgo;
        int32_t length;
        int32_t crystals;
    };
    for (Case c : {Case{0, 1799 * 1000, 1}, Case{0, 1800 * 1000, 2}, Case{0, 3600 * 1000, 3}, Case{0, 7200 * 1000, 4},
                   Case{5000, 5000, 0}, Case{0, 999, 0}}) {
        s->beginTime = now - c.startedAgo;
        EXPECT_EQ(s->getJumpToken(c.length), c.crystals) << c.length;
    }
    // 2^40 ms in the past does not fit in 32 bits, so the start time must be held as int64; the
    // remaining time clamps to 0 and the job counts as due.
    s->beginTime = now - (int64_t(1) << 40);
    s->setCurrentTime(now);
    EXPECT_EQ(s->getUpLastTime(), 0);
    EXPECT_TRUE(s->checkUpTime());
    s->beginTime = now;
    EXPECT_GT(s->getUpLastTime(), 0);
    EXPECT_FALSE(s->checkUpTime());
    // An empty slot has no job: nothing remains and nothing is due.
    s->monsterId = -1;
    EXPECT_EQ(s->getUpLastTime(), 0);
    EXPECT_FALSE(s->checkUpTime());
}

// The first summon of monster 40 empties the slots holding 20 and 21. It posts one slot-clear per
// material with the removed monster's id and leaves the summoned slot out of any battle position
// (vsIndex -1).
TEST_F(SlotInfoTest, TheFirstSummonOfARecipeMonsterUsesUpItsMaterials)
{
    fillSlot(0, 20);
    fillSlot(1, 21);
    fillSlot(2, 8);
    observe("NotifySlotClearChanaged");
    slot(2)->resetMonster(40, 0, SlotInfo::stateBusy, true, false);
    EXPECT_EQ(slot(0)->monsterId, -1);
    EXPECT_EQ(slot(1)->monsterId, -1);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].userInfo["propertyValue"], 20);  // the removed monster, not the empty slot
    EXPECT_EQ(posted[0].userInfo["monsterData"]["mon_id"], 20);
    EXPECT_EQ(slot(2)->monsterId, 40);
    EXPECT_EQ(slot(2)->vsIndex, -1);

    // Once the card is marked as called, the same summon takes no materials.
    gameData()->getMonsterCard(40)->isCalled = true;
    fillSlot(0, 20);
    slot(2)->resetMonster(40, 0, SlotInfo::stateBusy, true, false);
    EXPECT_EQ(slot(0)->monsterId, 20);
}

// With no potion the rebirth fails and changes neither the potions nor the experience; with two
// potions it spends one.
TEST_F(SlotInfoTest, ARebirthNeedsAPotionAndSpendsOne)
{
    fillSlot(0, 8);
    gameData()->setPotion1(0);
    const int32_t expBefore = gameData()->getExp();
    EXPECT_FALSE(slot()->rebornSlot());
    EXPECT_EQ(gameData()->getPotion1(), 0);
    EXPECT_EQ(gameData()->getExp(), expBefore);
    gameData()->setPotion1(2);
    EXPECT_TRUE(slot()->rebornSlot());
    EXPECT_EQ(gameData()->getPotion1(), 1);
}

TEST_F(SlotInfoTest, TheEndOfASummonCountsItOnce)
{
    fillSlot(0, 8);
    auto s = slot();
    s->resetMonster(8, 0, SlotInfo::stateBusy, true, false);
    s->setCurrentHp(1);
    observe("NotifyMonsterDataChanaged");
    // Ending a busy job readies the slot at full hp and posts only callMonsterId. It also sets the
    // call_monster_8 marker and counts one unique summon.
    s->updateMonsterEnd();
    EXPECT_EQ(s->monsterState, SlotInfo::stateReady);
    EXPECT_EQ(s->getBattleCurrentHp(), s->getHp());
    EXPECT_EQ(propertyNamesPosted(), (std::vector<std::string>{"callMonsterId"}));
    EXPECT_TRUE(gameData()->checkExistString("call_monster_8"));
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("SummonUniqueCount"), 1);
    s->updateMonsterEnd();  // a ready slot has no job to end
    EXPECT_EQ(posted.size(), 1u);
    // A second end of the same monster leaves the unique count at 1.
    s->monsterState = SlotInfo::stateBusy;
    s->updateMonsterEnd();
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("SummonUniqueCount"), 1);
}

// setMonsterDead drops the battle position to -1; revertSlot brings back position 1, keeps the
// selection and refills hp to the maximum.
TEST_F(SlotInfoTest, DeathAndRevivalInABattleKeepThePosition)
{
    fillSlot(0, 8);
    auto s = slot();
    s->isSelected = true;
    s->vsIndex = 1;
    s->setCurrentHp(0);
    s->setMonsterDead();
    EXPECT_TRUE(s->checkDeadState());
    EXPECT_TRUE(s->checkEmptyOrDead());
    EXPECT_FALSE(s->checkEmptyAndNoDead());
    EXPECT_EQ(s->vsIndex, -1);
    s->revertSlot();
    EXPECT_FALSE(s->checkDeadState());
    EXPECT_EQ(s->vsIndex, 1);
    EXPECT_TRUE(s->isSelected);
    EXPECT_EQ(s->getBattleCurrentHp(), s->getHp());
    EXPECT_EQ(s->getBattleHp(), s->getHp());
}

// For monster 40 the rate reaches 0.73636 at grade 10. After that each grade adds 0.07364, a tenth
// of that value, so grade 20 is twice it. Monster 22 grows more slowly, and attack uses the same
// rate as hp.
TEST_F(SlotInfoTest, GradeRatesGrowToTheCapAndThenByTheCapsStep)
{
    struct Case {
        int32_t monsterId, grade;
        float rate;
    };
    for (Case c : {Case{40, 0, 0.0f}, Case{40, 1, 0.01636f}, Case{40, 10, 0.73636f}, Case{40, 11, 0.81f},
                   Case{40, 20, 1.47273f}, Case{22, 1, 0.01364f}, Case{22, 20, 0.92727f}})
        EXPECT_NEAR(MonsterGrade::getUpHpRate(c.monsterId, c.grade), c.rate, 0.00001f) << c.monsterId << "/" << c.grade;
    EXPECT_EQ(MonsterGrade::getUpAttackRate(40, 5), MonsterGrade::getUpHpRate(40, 5));
}

}  // namespace

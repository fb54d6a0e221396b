/*
 * Tests SkillFactory: that each skill number builds the expected class and keeps the creation
 * arguments, and that a plain SkillBase answers neutral defaults. It also checks that
 * copySkillBase rebuilds a skill from its kind rather than from the live object, and how the
 * shared debuff check depends on the attack skill behind a hit.
 */
#include "SkillTestSupport.h"

#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameFloor.h"

// Needs no setup of its own; all helpers come from SkillTest.
class SkillFactoryTest : public SkillTest {};

TEST_F(SkillFactoryTest, EachNumberMakesTheClassOfItsKind)
{
    // 81, 82 and 83 all build SkillGuard, and the last row lists the numbers that build a plain
    // SkillBase.
    const std::vector<std::pair<int32_t, std::string>> kinds = {
        {2, "SkillIronSkin"}, {4, "SkillAngry"}, {5, "SkillSoul"}, {6, "SkillBigSoul"}, {7, "SkillAccel"},
        {10, "SkillMean"}, {11, "SkillTaunt"}, {12, "SkillTimid"}, {13, "SkillHotBlood"}, {14, "SkillSilence"},
        {15, "SkillLethal"}, {16, "SkillRage"}, {17, "SkillVariation"}, {18, "SkillAccurate"}, {21, "SkillDeathCoil"},
        {22, "SkillRebound"}, {23, "SkillVertigo"}, {24, "SkillPuncture"}, {25, "SkillBeheaded"}, {26, "SkillBlessing"},
        {27, "SkillGroupTherapy"}, {28, "SkillFear"}, {29, "SkillMountainGuardian"}, {30, "SkillTrueshot"},
        {31, "SKillVampire"}, {32, "SkillSteal"}, {33, "SkillForward"}, {34, "SkillDeathCome"}, {35, "SkillResurrection"},
        {36, "SkillCombo"}, {38, "SkillBigRage"}, {39, "SkillArmor"}, {40, "SkillInvincible"}, {41, "SkillGroupRevert"},
        {50, "SkillDignity"}, {51, "SkillStress"}, {52, "SkillAccel2"}, {53, "SkillConfusion"}, {54, "SkillBarrage"},
        {55, "SkillBubble"}, {56, "SkillSahagin"}, {57, "SkillBurning"}, {58, "SkillCall"}, {59, "SkillBallistic"},
        {60, "SkillWeak"}, {61, "SkillGroupSoul"}, {62, "SkillReckless"}, {63, "SkillContusionTaunt"}, {64, "SkillCounter"},
        {65, "SkillEasilyHurt"}, {66, "SkillAbsorption"}, {67, "SkillAwardDoubled"}, {81, "SkillGuard"}, {82, "SkillGuard"},
        {83, "SkillGuard"}, {91, "SkillGroup"}, {92, "SkillGroup2"}, {101, "SkillDefend"},
        {0, "SkillBase"}, {1, "SkillBase"}, {3, "SkillBase"}, {8, "SkillBase"}, {9, "SkillBase"}, {19, "SkillBase"},
        {20, "SkillBase"}, {37, "SkillBase"}, {42, "SkillBase"}, {80, "SkillBase"}, {100, "SkillBase"}, {102, "SkillBase"}};
    const auto owner = makeSlot(1, 0);
    for (const auto& [number, className] : kinds) {
        // The arguments are number, monster id, level, floor flag and owner; the checks below read
        // level, floor flag and owner back.
        const auto skill = SkillFactory::shareInstance()->CreateSkillBase(number, 1, 2, true, owner);
        // The streamed number names the failing entry.
        EXPECT_EQ(skill->className(), className) << number;
        EXPECT_EQ(skill->skillId, number);
        EXPECT_EQ(skill->monsterLevel, 2);
        EXPECT_TRUE(skill->isFloor);
        EXPECT_EQ(skill->getSouceData(), owner);
    }
}

TEST_F(SkillFactoryTest, APlainSkillNeverTriggersAndAnswersEveryDefault)
{
    // In the table above, 42 builds a plain SkillBase.
    const auto skill = SkillFactory::shareInstance()->CreateSkillBase(42, 1, 0, false, nullptr);
    EXPECT_FLOAT_EQ(skill->triggerRate, 0.0f);
    EXPECT_FLOAT_EQ(skill->triggerAddRate, 1.0f);
    // With a zero trigger rate, the trigger check fails even with nothing scripted.
    EXPECT_FALSE(skill->checkIsTrigger({}));
    EXPECT_EQ(skill->getAttackValue(*makeSlot(1, 0), *makeSlot(2, 0)), -1);
    EXPECT_FLOAT_EQ(skill->getAddAttackRate(), 1.0f);
    EXPECT_TRUE(skill->getIsAttack());
    EXPECT_TRUE(skill->isShow);
    EXPECT_EQ(skill->getSouceData(), nullptr);
}

TEST_F(SkillFactoryTest, ACopyTakesTheKindsFreshSetUpAndNotTheOwner)
{
    const auto owner = makeFloor(1000, 10);
    const auto sahagin = SkillFactory::shareInstance()->CreateSkillBase(56, 1, 1, true, owner);
    // The original's buffCount and priority are changed, so the copy's 9 and 5 prove it takes its
    // kind's fresh values and not 3 and 9.
    sahagin->buffCount = 3;
    sahagin->priority = 9;
    const auto copy = sahagin->copySkillBase();
    EXPECT_EQ(copy->className(), "SkillSahagin");
    EXPECT_EQ(copy->buffCount, 9);
    EXPECT_EQ(copy->priority, 5);
    // The level is carried over, but the owner is not.
    EXPECT_EQ(copy->monsterLevel, 1);
    EXPECT_EQ(copy->getSouceData(), nullptr);
}

TEST_F(SkillFactoryTest, TheCommonDebuffCheckKeepsTheAttackSkillsRate)
{
    certainTriggers();
    const auto attacker = makeFloor(1000, 10);
    const auto beaten = makeSlot(1, 0);
    // In the factory table, 28 is SkillFear, 92 SkillGroup2 and 5 SkillSoul.
    giveSkills(*attacker, {28, 92, 5}, true);
    const auto fear = skillOf(*attacker, 28);
    auto attack = hit(attacker, beaten, 10);
    attack->attackSkill = skillOf(*attacker, 92);
    script({0});
    // With the group attack skill behind the hit, the check passes and leaves fear's
    // triggerAddRate at 0.6.
    EXPECT_TRUE(fear->commonCheckIsAddBuff(attack.get(), beaten.get()));
    EXPECT_FLOAT_EQ(fear->triggerAddRate, 0.6f);
    // Soul lets no debuff land; a miss or a dead target neither.
    attack->attackSkill = skillOf(*attacker, 5);
    EXPECT_FALSE(fear->commonCheckIsAddBuff(attack.get(), beaten.get()));
    attack->attackSkill = nullptr;
    attack->isMiss = true;
    EXPECT_FALSE(fear->commonCheckIsAddBuff(attack.get(), beaten.get()));
    // After the failed checks, triggerAddRate is back at 1.0 rather than the 0.6 set earlier.
    EXPECT_FLOAT_EQ(fear->triggerAddRate, 1.0f);
}

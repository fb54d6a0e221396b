/*
 * Tests for the MonsterGrade formulas: the HP and attack rates per grade, token prices, and
 * endless-floor dust and soul. monsterOfRarity returns the first static monster of a rarity, or 0
 * when none exists, and the tests assert it found one.
 */
#include "BattleTestSupport.h"

#include "model/monster/MonsterGrade.h"
#include "model/static/GameInfo.h"
#include "model/static/MonsterList.h"

class MonsterGradeTest : public BattleTest {
protected:
    static int32_t monsterOfRarity(int32_t rarity)
    {
        for (const auto& monster : GameInfo::shareInstance()->getMonsterList()->monsters)
            if (monster->rarity == rarity)
                return monster->monsterId;
        return 0;
    }
};

TEST_F(MonsterGradeTest, GradeRatesGrowQuadraticallyUpToTheMaximumAndLinearlyAfter)
{
    const int32_t five = monsterOfRarity(5);
    const int32_t four = monsterOfRarity(4);
    ASSERT_NE(five, 0);
    ASSERT_NE(four, 0);
    // 55 is 1 + 2 + ... + 10.
    EXPECT_EQ(MonsterGrade::getTotalGrade(), 55);
    struct Case { int32_t grade; float rarity5, rarity4; };
    // From grade 10 upward each grade adds the same amount, about 0.0736 for rarity 5 and 0.0464
    // for rarity 4. For example, (1.10455 - 0.81) / 4 matches (1.47273 - 1.10455) / 5.
    for (const auto& c : std::vector<Case>{{0, 0, 0}, {1, 0.01636f, 0.01364f}, {2, 0.04545f, 0.03455f}, {5, 0.20909f, 0.14091f},
                                           {10, 0.73636f, 0.46364f}, {11, 0.81f, 0.51f}, {15, 1.10455f, 0.69545f},
                                           {20, 1.47273f, 0.92727f}}) {
        EXPECT_NEAR(MonsterGrade::getUpHpRate(five, c.grade), c.rarity5, 1e-4) << c.grade;
        EXPECT_NEAR(MonsterGrade::getUpAttackRate(four, c.grade), c.rarity4, 1e-4) << c.grade;
    }
    // Rarity 5 gets the same total whichever flag is passed.
    EXPECT_FLOAT_EQ(MonsterGrade::getTotalRate(5, true), MonsterGrade::getTotalRate(5, false));
}

TEST_F(MonsterGradeTest, GradePricesFollowTheTotal)
{
    std::vector<int32_t> prices;
    int32_t sum = 0;
    for (int32_t grade = 1; grade <= 10; ++grade) {
        prices.push_back(MonsterGrade::getToken1ByGrade(grade, 600));
        sum += prices.back();
    }
    // Each price is 11 more than the one before, and the ten prices sum to 595, within the 600
    // passed in.
    EXPECT_EQ(prices, (std::vector<int32_t>{10, 21, 32, 43, 54, 65, 76, 87, 98, 109}));
    EXPECT_EQ(sum, 595);
    // With 60 instead of 600, grade 3 gives 3, a tenth of 32 truncated.
    EXPECT_EQ(MonsterGrade::getToken1ByGrade(3, 60), 3);
    // Grades above 10 cost the same as grade 10.
    EXPECT_EQ(MonsterGrade::getUpToken1(88, 15), MonsterGrade::getUpToken1(88, 10));
    EXPECT_EQ(MonsterGrade::getUpToken1(88, 10), 109);
}

TEST_F(MonsterGradeTest, EndlessDustAndSoulOnlyOnEveryTenthFloor)
{
    // Floor 15 is not a tenth floor, so it gives nothing whatever the draw.
    EXPECT_EQ(MonsterGrade::getDust(15), 0);
    EXPECT_EQ(MonsterGrade::getEndlessToken1(15), 0);
    // A draw of 0 succeeds at any chance above 0: dust 1 + 0 mod cap, soul 1 below floor 100.
    script({0});
    EXPECT_EQ(MonsterGrade::getDust(10), 1);
    EXPECT_EQ(MonsterGrade::getEndlessToken1(10), 1);
    EXPECT_EQ(MonsterGrade::getEndlessToken1(100), 2);
    // A draw of 9999 fails the chance, so floor 1000 dust and floor 100 soul both give 0.
    script({9999});
    EXPECT_EQ(MonsterGrade::getDust(1000), 0);
    EXPECT_EQ(MonsterGrade::getEndlessToken1(100), 0);
}

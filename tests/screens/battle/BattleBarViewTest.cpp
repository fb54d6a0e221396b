/*
 * Checks BattleBarView's scoring, pointer motion, stopping and pausing on a bar built over floor 1
 * with a chosen hit-zone size and speed. barFor sets floor 1's enemy bar, selects tower 1 and
 * floor 1 in the shared GameData, then builds the view and hosts it. The tests move the pointer
 * with app->advance and read its frame, its score and its state.
 */
#include "BattleScreenTest.h"

#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "screens/battle/BattleBarView.h"

#include <cmath>

namespace {

class BattleBarViewTest : public BattleScreenTest {
protected:
    std::shared_ptr<BattleBarView> barFor(int32_t size, int32_t speed)
    {
        setEnemyBar(1, size, speed);
        auto data = GameData::shareInstance();
        data->selectTowerId = 1;
        data->selectFloorId = 1;
        // The bar is 320 points wide and 35 tall at y 346 (480 − 134); the tests take x 160 as its
        // centre.
        auto bar = BattleBarView::initWithFrame({0, 480 - 134, 320, 35});
        host().addSubview(bar);
        return bar;
    }
};

TEST_F(BattleBarViewTest, TheScoreFallsWithTheDistanceFromTheCentreInSinglePrecision)
{
    auto bar = barFor(40, 400);
    const struct {
        int distance;
        int score;
    } cases[] = {{0, 20}, {1, 19}, {10, 10}, {12, 7}, {16, 3}, {19, 1}, {20, 0}, {35, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(bar->scoreAt(160 + c.distance), c.score) << "distance " << c.distance;
    // The same distance to the left scores the same as to the right.
    EXPECT_EQ(bar->scoreAt(160 - 12), 7);
}

TEST_F(BattleBarViewTest, ATinyMonsterScoresOnlyOnTheCentreLine)
{
    // With size 1, even one point off the centre scores 0.
    auto bar = barFor(1, 400);
    EXPECT_EQ(bar->scoreAt(160), 20);
    EXPECT_EQ(bar->scoreAt(161), 0);
}

TEST_F(BattleBarViewTest, ThePointerPlaceFollowsTheGameTimeSinceItStarted)
{
    auto bar = barFor(40, 400);
    EXPECT_EQ(bar->period(), 2000);
    bar->startPointAnimal();
    const float left = bar->pointView()->frame().x();
    app->advance(500);
    const float quarter = bar->pointView()->frame().x();
    app->advance(500);
    const float half = bar->pointView()->frame().x();
    app->advance(1000);
    EXPECT_GT(quarter, left);
    EXPECT_GT(half, quarter);
    // Twice the time gives twice the travel within 0.2, so the pointer moves at a steady speed
    // over the first half period.
    EXPECT_NEAR(quarter - left, (half - left) / 2, 0.2);
    // A whole period brings the pointer back to the left end.
    EXPECT_NEAR(bar->pointView()->frame().x(), left, 0.2);
}

TEST_F(BattleBarViewTest, AStopWithoutScoringKeepsTheLastScore)
{
    auto bar = barFor(40, 400);
    bar->startPointAnimal();
    app->advance(500);
    // A scoring stop sets attackPercent; the later stop with false must leave that value
    // untouched.
    bar->stopPointAnimal(true);
    const int32_t scored = bar->attackPercent();
    EXPECT_FALSE(bar->isPointAnimal());
    bar->startPointAnimal();
    app->advance(300);
    bar->stopPointAnimal(false);
    EXPECT_EQ(bar->attackPercent(), scored);
}

TEST_F(BattleBarViewTest, HidingTheScreenFreezesThePointerAndShowingItRestartsFromTheLeft)
{
    auto bar = barFor(40, 400);
    bar->startPointAnimal();
    const float left = bar->pointView()->frame().x();
    app->advance(400);
    // The pause freezes the pointer while isPointAnimal stays true; showing the screen again puts
    // the pointer back at its starting x.
    bar->doViewDisappear();
    const float frozen = bar->pointView()->frame().x();
    app->advance(400);
    EXPECT_EQ(bar->pointView()->frame().x(), frozen);
    EXPECT_TRUE(bar->isPointAnimal());
    bar->doViewShow();
    EXPECT_EQ(bar->pointView()->frame().x(), left);
}

}  // namespace

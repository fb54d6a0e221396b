/*
 * Checks the achievement list screen and its parts on top of the tower screens. It covers where
 * the list scrolls to when it opens, how a row shows a reward that is waiting, claimed or
 * complete, how the progress bar draws above and below its total, and which taps close the list.
 * The helpers fetch an achievement from the manager by position and set its counted property
 * through the shared data, so a test can put any achievement at any stage before building a view.
 */
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "TowerScreenTest.h"
#include "model/GameBase.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/world/quest/BHAchievement.h"
#include "model/world/quest/BHAchievementManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/tower/quests/AchievementItem.h"
#include "screens/tower/quests/AchievementListView.h"
#include "screens/tower/quests/AchievementProgressBar.h"

class AchievementListTest : public TowerScreenTest {
protected:
    std::shared_ptr<BHAchievement> achievementAt(size_t index) { return BHAchievementManager::shareInstance()->achievements.at(index); }
    void count(const std::shared_ptr<BHAchievement>& achievement, int value)
    {
        BHShareData::shareInstance()->setData(achievement->reqProperty, value, true);
    }
};

TEST_F(AchievementListTest, OpensAtTheFirstWaitingReward)
{
    auto list = AchievementListView::init();
    list->showView();
    app->advance(100);
    // -1 means no reward is waiting, so the list opens at the top.
    EXPECT_EQ(list->firstGoalOffset(), -1);
    list->closeWithoutAnimal();

    auto fifth = achievementAt(4);
    // With the fifth achievement counted up to its first goal, the list is expected to open 352
    // points down; the longer advance gives it time to get there.
    count(fifth, fifth->reqNum1);
    ASSERT_FALSE(fifth->hasReward());
    list = AchievementListView::init();
    list->showView();
    app->advance(1000);
    EXPECT_EQ(list->firstGoalOffset(), 352);
}

TEST_F(AchievementListTest, ARowShowsTheWaitingRewardThenMovesOn)
{
    auto achievement = achievementAt(0);
    // At the first goal the row shows the reward button and description1.
    count(achievement, achievement->reqNum1);
    auto row = AchievementItem::initWithFrame({0, 0, 280, 83});
    row->setupWidthAchievement(achievement);
    EXPECT_FALSE(row->rewardButton()->isHidden());
    EXPECT_EQ(row->descriptionLabel()->text(), achievement->description1());
    const int token = GameData::shareInstance()->getToken();
    // The row is added to the host so that the tap reaches it.
    host().addSubview(row);
    tapView(*row->rewardButton());
    // Claiming adds rewCrystal1 to the token, hides the button, and moves the row on to
    // description2 with progress shown as reqNum1 over reqNum2.
    EXPECT_EQ(GameData::shareInstance()->getToken(), token + achievement->rewCrystal1);
    EXPECT_TRUE(row->rewardButton()->isHidden());
    EXPECT_EQ(row->descriptionLabel()->text(), achievement->description2());
    EXPECT_EQ(row->progress()->text()->text(), std::to_string(achievement->reqNum1) + "/" + std::to_string(achievement->reqNum2));
}

TEST_F(AchievementListTest, ACompletedRowShowsOnlyItsLastText)
{
    auto achievement = achievementAt(0);
    // Counting up to reqNum3 and claiming completes the achievement, so only description3 and the
    // completed label remain.
    count(achievement, achievement->reqNum3);
    achievement->reward();
    auto row = AchievementItem::initWithFrame({0, 0, 280, 83});
    row->setupWidthAchievement(achievement);
    EXPECT_EQ(row->descriptionLabel()->text(), achievement->description3());
    EXPECT_TRUE(row->progress()->isHidden());
    EXPECT_TRUE(row->expLabel()->isHidden());
    EXPECT_FALSE(row->rewardedLabel()->isHidden());
    EXPECT_EQ(row->rewardedLabel()->text(), GameBase::getLocalString("achievementCompleted"));
}

TEST_F(AchievementListTest, TheBarIsFullBeyondItsTotalAndKeepsAStub)
{
    auto bar = AchievementProgressBar::initWithFrame({0, 0, 86, 11});
    // At 25 of 20 the text reads 25/20 and the fill is at its full width; at 0 of 20 the fill
    // still keeps an 8-point stub, which is narrower than full.
    bar->setupWithProgress(20, 25);
    EXPECT_EQ(bar->text()->text(), "25/20");
    const float full = bar->fill()->frame().width();
    bar->setupWithProgress(20, 0);
    EXPECT_EQ(bar->fill()->frame().width(), 8);
    EXPECT_GT(full, 8);
}

TEST_F(AchievementListTest, OnlyTapsOutsideThePanelClose)
{
    auto list = AchievementListView::init();
    list->showView();
    app->advance(300);
    const auto panel = list->panel()->frame();
    // A point 20 in from the panel's left and 5 above its bottom lies inside the panel, so the
    // list stays; {5, 5} lies outside and closes it.
    app->tap({panel.x() + 20, panel.maxY() - 5});
    app->advance(300);
    EXPECT_NE(list->superview(), nullptr);
    app->tap({5, 5});
    app->advance(300);
    EXPECT_EQ(list->superview(), nullptr);
}

/*
 * Tests the shared TaskController: quest dialogues, the rating quest, the battle tutorial,
 * level-up potion rewards and achievement banners. Each test sets the player's isNewer flag, then
 * calls setup on the controller. It then changes quest states or levels, or posts notifications,
 * and checks which popups lie on the host or wait in PopViewSheduler. A new player gets the first
 * quest's dialogue at setup and no level rewards. A returning player gets level rewards, one
 * UpgradeView at a time.
 */
#include "TowerScreenTest.h"
#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "model/world/quest/BHAchievementManager.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/quest/GameQuestManager.h"
#include "screens/mall/reward/UpgradeView.h"
#include "screens/social/review/ReviewPopView.h"
#include "screens/tower/quests/AchievementPopup.h"
#include "screens/tower/quests/TaskController.h"
#include "screens/tower/quests/TaskPopView.h"
#include "screens/tower/quests/TutorialView.h"

// Keeps the shared controller, fetched only after the base SetUp has wired the app and set
// gameData.
class TaskControllerTest : public TowerScreenTest {
protected:
    void SetUp() override
    {
        TowerScreenTest::SetUp();
        controller = TaskController::shareInstance();
    }
    // Searches the quest manager's list by questId and returns the first match, or nullptr when no
    // quest has that id.
    std::shared_ptr<GameQuest> quest(int questId)
    {
        for (auto& quest : GameQuestManager::shareInstance()->quests)
            if (quest->questId == questId) return quest;
        return nullptr;
    }
    // isNewer is written before setup, so setup takes the returning-player path that the tests
    // after this one rely on.
    void setUpAsReturningPlayer()
    {
        gameData->isNewer = 0;
        controller->setup();
    }

    // Popups of that class on the screen or waiting in the popup queue.
    template <class T> int popups()
    {
        int count = 0;
        // A subview adds one only when it casts to T. The scheduler's waiting count is then added
        // to the on-screen total.
        for (auto& subview : host().subviews()) count += dynamic_cast<T*>(subview.get()) != nullptr;
        return count + static_cast<int>(PopViewSheduler::shareInstance()->waitingCount());
    }

    std::shared_ptr<TaskController> controller;
};

TEST_F(TaskControllerTest, ANewPlayerMeetsTheFirstQuestOnceAtSetup)
{
    gameData->isNewer = 1;
    controller->setup();
    EXPECT_TRUE(controller->hasSetup());
    auto dialogue = hostedPopup<TaskPopView>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(TaskPopView::isShow());
    // A second setup must not stack a second dialogue, so exactly one TaskPopView stays on the
    // host.
    controller->setup();
    int dialogues = 0;
    for (auto& subview : host().subviews()) dialogues += dynamic_cast<TaskPopView*>(subview.get()) != nullptr;
    EXPECT_EQ(dialogues, 1);
}

TEST_F(TaskControllerTest, AQuestDialogueArrivingWhileAnotherIsOpenWaitsForIt)
{
    setUpAsReturningPlayer();
    auto second = quest(2);
    // Marking quest 2 acceptable and letting the app go idle brings up its dialogue, holding that
    // very quest.
    second->updateProcessState(GameQuest::stateAcceptable);
    app->runUntilIdle();
    auto dialogue = hostedPopup<TaskPopView>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->currentQuest(), second);
    // Quest 3 becomes acceptable while quest 2's dialogue is still open. Two seconds later there
    // is still only one dialogue on screen, so the new one waits.
    quest(3)->updateProcessState(GameQuest::stateAcceptable);
    app->advance(2000);
    int dialogues = 0;
    for (auto& subview : host().subviews()) dialogues += dynamic_cast<TaskPopView*>(subview.get()) != nullptr;
    EXPECT_EQ(dialogues, 1);
    // The open dialogue told to its end and closed, the waiting one opens.
    for (int tap = 0; tap < 40 && hostedPopup<TaskPopView>() == dialogue; ++tap) {
        // Each pass taps the middle of the screen and lets a second go by. The loop stops as soon
        // as the top dialogue changes, and 40 taps bound it.
        app->tap({160, 240});
        app->advance(1000);
    }
    auto next = hostedPopup<TaskPopView>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->currentQuest(), quest(3));
}

TEST_F(TaskControllerTest, TheRatingQuestAsksForARatingWhenRewarded)
{
    setUpAsReturningPlayer();
    // Rewarding quest 10 asks for nothing. Only quest 11 brings a ReviewPopView, opening on
    // sentence 0 with a yes button.
    quest(10)->updateProcessState(GameQuest::stateRewarded);
    EXPECT_EQ(popups<ReviewPopView>(), 0);
    quest(11)->updateProcessState(GameQuest::stateRewarded);
    auto review = hostedPopup<ReviewPopView>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->sentenceIndex(), 0);
    EXPECT_NE(review->yesButton(), nullptr);
}

TEST_F(TaskControllerTest, ANewPlayersSecondFloorBattleStartsItsTutorial)
{
    gameData->isNewer = 1;
    controller->setup();
    // Closing the first quest's dialogue starts that quest's own tutorial.
    if (auto dialogue = hostedPopup<TaskPopView>()) dialogue->closeWithoutAnimal();
    auto questTutorial = TutorialView::currentTutorialView();
    // A battle ending on floor 3 leaves the quest's tutorial current. Ending on floor 2 replaces
    // it with a different, battle tutorial.
    gameData->setFloorId(3);
    platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    EXPECT_EQ(TutorialView::currentTutorialView(), questTutorial);
    gameData->setFloorId(2);
    platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    auto battleTutorial = TutorialView::currentTutorialView();
    ASSERT_NE(battleTutorial, nullptr);
    EXPECT_NE(battleTutorial, questTutorial);
}

TEST_F(TaskControllerTest, LevelUpsFromThreeCreditPotionsOnceAndShowOnePopupAtATime)
{
    setUpAsReturningPlayer();
    const int potions = gameData->getPotion();
    // Level 2 credits nothing. Level 3 credits potions and shows an UpgradeView whose reward
    // equals exactly the rise in potions, for example 'credited - potions'.
    gameData->setLevel(2);
    EXPECT_EQ(gameData->getPotion(), potions);
    EXPECT_EQ(popups<UpgradeView>(), 0);
    gameData->setLevel(3);
    const int credited = gameData->getPotion();
    EXPECT_GT(credited, potions);
    auto popup = hostedPopup<UpgradeView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelLabel()->text(), "Lv.3");
    EXPECT_EQ(popup->reward()->rewPotion(), credited - potions);
    EXPECT_TRUE(GameData::extendInstance()->isUpgradeShow);
    // While isUpgradeShow is set, level 4 is neither paid nor shown, so the potion count and the
    // single popup stay as they were.
    gameData->setLevel(4);
    EXPECT_EQ(gameData->getPotion(), credited);
    EXPECT_EQ(popups<UpgradeView>(), 1);
    // Once the popup is closed and gone, the next level is paid and shown again.
    app->advance(3000);
    // The popup is given 3000 ms to settle before its OK button is tapped, then another second to
    // leave. Dropping the test's own handle lets it go.
    tapView(*popup->okButton());
    app->advance(1000);
    popup.reset();
    EXPECT_FALSE(GameData::extendInstance()->isUpgradeShow);
    gameData->setLevel(5);
    EXPECT_GT(gameData->getPotion(), credited);
    ASSERT_NE(hostedPopup<UpgradeView>(), nullptr);
    EXPECT_EQ(hostedPopup<UpgradeView>()->levelLabel()->text(), "Lv.5");
}

TEST_F(TaskControllerTest, ALevelReachedInBattleIsPaidOnceAndShownAfterIt)
{
    setUpAsReturningPlayer();
    auto extend = GameData::extendInstance();
    // Inside a battle, level 3 is paid at once, but its popup is held back.
    extend->isInBattle = true;
    gameData->setLevel(3);
    const int credited = gameData->getPotion();
    EXPECT_EQ(popups<UpgradeView>(), 0);
    extend->isInBattle = false;
    // The tower screen announces the level again after the battle.
    platform::NotificationCenter::defaultCenter().post("NotifyUserChanaged", {}, Json{{"propertyName", "level"}});
    EXPECT_EQ(gameData->getPotion(), credited);
    EXPECT_EQ(popups<UpgradeView>(), 1);
}

TEST_F(TaskControllerTest, OtherPropertiesAndNewPlayersGetNoLevelReward)
{
    // As a new player, neither a level jump to 5 nor a token change pays potions or shows an
    // UpgradeView.
    gameData->isNewer = 1;
    controller->setup();
    const int potions = gameData->getPotion();
    gameData->setLevel(5);
    gameData->setToken(100);
    EXPECT_EQ(gameData->getPotion(), potions);
    EXPECT_EQ(popups<UpgradeView>(), 0);
}

TEST_F(TaskControllerTest, AnAchievementGoalShowsABanner)
{
    setUpAsReturningPlayer();
    // Posting the first achievement as the goal notification's payload is enough to make a banner
    // current.
    auto achievement = BHAchievementManager::shareInstance()->achievements.front();
    platform::NotificationCenter::defaultCenter().post("NotifyAchievementGoal", achievement);
    EXPECT_NE(AchievementPopup::current(), nullptr);
}

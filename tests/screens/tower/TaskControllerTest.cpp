#include "TowerScreenTest.h"
#include "model/world/quest/BHAchievementManager.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/quest/GameQuestManager.h"
#include "screens/tower/TowerSeams.h"
#include "screens/tower/quests/AchievementPopup.h"
#include "screens/tower/quests/TaskController.h"
#include "screens/tower/quests/TaskPopView.h"
#include "screens/tower/quests/TutorialView.h"

namespace {
class FakePopup : public PopViewBase {
public:
    using PopViewBase::PopViewBase;
};
}  // namespace

class TaskControllerTest : public TowerScreenTest {
protected:
    void SetUp() override
    {
        TowerScreenTest::SetUp();
        controller = TaskController::shareInstance();
        TowerSeams::upgradeView() = [this](std::shared_ptr<BaseReward>) {
            ++upgrades;
            return PopViewBase::create<FakePopup>();
        };
        TowerSeams::reviewPopView() = [this] {
            ++reviews;
            return PopViewBase::create<FakePopup>();
        };
    }
    void TearDown() override
    {
        TowerSeams::upgradeView() = {};
        TowerSeams::reviewPopView() = {};
        TowerScreenTest::TearDown();
    }
    std::shared_ptr<GameQuest> quest(int questId)
    {
        for (auto& quest : GameQuestManager::shareInstance()->quests)
            if (quest->questId == questId) return quest;
        return nullptr;
    }
    void setUpAsReturningPlayer()
    {
        gameData->isNewer = 0;
        controller->setup();
    }

    std::shared_ptr<TaskController> controller;
    int upgrades = 0;
    int reviews = 0;
};

TEST_F(TaskControllerTest, ANewPlayerMeetsTheFirstQuestOnceAtSetup)
{
    gameData->isNewer = 1;
    controller->setup();
    EXPECT_TRUE(controller->hasSetup());
    auto dialogue = hostedPopup<TaskPopView>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(TaskPopView::isShow());
    controller->setup();
    int dialogues = 0;
    for (auto& subview : host().subviews()) dialogues += dynamic_cast<TaskPopView*>(subview.get()) != nullptr;
    EXPECT_EQ(dialogues, 1);
}

TEST_F(TaskControllerTest, AnAcceptableQuestQueuesADialogueUnlessOneIsOpen)
{
    setUpAsReturningPlayer();
    auto second = quest(2);
    second->updateProcessState(GameQuest::stateAcceptable);
    app->runUntilIdle();
    auto dialogue = hostedPopup<TaskPopView>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->currentQuest(), second);
    quest(3)->updateProcessState(GameQuest::stateAcceptable);
    app->advance(2000);
    int dialogues = 0;
    for (auto& subview : host().subviews()) dialogues += dynamic_cast<TaskPopView*>(subview.get()) != nullptr;
    EXPECT_EQ(dialogues, 1);
}

TEST_F(TaskControllerTest, TheRatingQuestAsksForARatingWhenRewarded)
{
    setUpAsReturningPlayer();
    quest(10)->updateProcessState(GameQuest::stateRewarded);
    EXPECT_EQ(reviews, 0);
    quest(11)->updateProcessState(GameQuest::stateRewarded);
    EXPECT_EQ(reviews, 1);
}

TEST_F(TaskControllerTest, ANewPlayersSecondFloorBattleStartsItsTutorial)
{
    gameData->isNewer = 1;
    controller->setup();
    // Closing the first quest's dialogue starts that quest's own tutorial.
    if (auto dialogue = hostedPopup<TaskPopView>()) dialogue->closeWithoutAnimal();
    auto questTutorial = TutorialView::currentTutorialView();
    gameData->setFloorId(3);
    platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    EXPECT_EQ(TutorialView::currentTutorialView(), questTutorial);
    gameData->setFloorId(2);
    platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    auto battleTutorial = TutorialView::currentTutorialView();
    ASSERT_NE(battleTutorial, nullptr);
    EXPECT_NE(battleTutorial, questTutorial);
}

TEST_F(TaskControllerTest, LevelUpsFromThreeCreditPotionsOnceAndQueueOnePopup)
{
    setUpAsReturningPlayer();
    const int potions = gameData->getPotion();
    gameData->setLevel(2);
    EXPECT_EQ(gameData->getPotion(), potions);
    EXPECT_EQ(upgrades, 0);
    gameData->setLevel(3);
    const int credited = gameData->getPotion();
    EXPECT_GT(credited, potions);
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(GameData::extendInstance()->isUpgradeShow);
    gameData->setLevel(4);
    EXPECT_EQ(gameData->getPotion(), credited);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(TaskControllerTest, ALevelReachedInBattleIsPaidOnceAndShownAfterIt)
{
    setUpAsReturningPlayer();
    auto extend = GameData::extendInstance();
    extend->isInBattle = true;
    gameData->setLevel(3);
    const int credited = gameData->getPotion();
    EXPECT_EQ(upgrades, 0);
    extend->isInBattle = false;
    // The tower screen announces the level again after the battle.
    platform::NotificationCenter::defaultCenter().post("NotifyUserChanaged", {}, Json{{"propertyName", "level"}});
    EXPECT_EQ(gameData->getPotion(), credited);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(TaskControllerTest, OtherPropertiesAndNewPlayersGetNoLevelReward)
{
    gameData->isNewer = 1;
    controller->setup();
    const int potions = gameData->getPotion();
    gameData->setLevel(5);
    gameData->setToken(100);
    EXPECT_EQ(gameData->getPotion(), potions);
    EXPECT_EQ(upgrades, 0);
}

TEST_F(TaskControllerTest, AnAchievementGoalShowsABanner)
{
    setUpAsReturningPlayer();
    auto achievement = BHAchievementManager::shareInstance()->achievements.front();
    platform::NotificationCenter::defaultCenter().post("NotifyAchievementGoal", achievement);
    EXPECT_NE(AchievementPopup::current(), nullptr);
}

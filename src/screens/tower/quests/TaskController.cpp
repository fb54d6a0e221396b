/*
 * Listens for four model notifications and answers each with popups. Quest changes move the
 * tutorial and queue quest dialogues or the rating request. Clearing the tutorial floor opens a
 * tutorial group, a level change credits and queues the level-up reward, and an achievement goal
 * shows a banner. setup registers the observers once and, for a new player, shows the first
 * dialogue at once.
 */
#include "screens/tower/quests/TaskController.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/quest/BHAchievement.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/reward/BaseReward.h"
#include "model/world/tutorial/TutorialOption.h"
#include "screens/mall/reward/UpgradeView.h"
#include "screens/social/review/ReviewPopView.h"
#include "screens/tower/quests/AchievementPopup.h"
#include "screens/tower/quests/TaskPopView.h"
#include "screens/tower/quests/TutorialView.h"

SCREEN_CLASS_REGISTER(ViewTypeTask, TaskController);

namespace {
constexpr int kFirstRewardedLevel = 3;
constexpr int kLevelUpBonus = 1;
constexpr int kRatingQuest = 11;
constexpr int kTutorialFloor = 2;

// Quest steps that move the tutorial on when the quest is completed.
int tutorialStepForQuest(int questId)
{
    switch (questId) {
    case 2: return 5;
    case 4: return 6;
    default: return -1;
    }
}

std::shared_ptr<BaseReward> levelUpReward()
{
    // The reward is marked with the level-up bonus type before it is either credited or shown.
    auto reward = GameData::extendInstance()->getUpgradeReward();
    reward->setBonusType(kLevelUpBonus);
    return reward;
}
}  // namespace

void TaskController::setup()
{
    // The guard keeps repeated calls from registering duplicate observers or showing the first
    // dialogue again.
    if (_hasSetup) return;
    auto owner = platform::Owner::of(weak_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(owner, "NotifyQuestStateChanged", [this](const auto& note) { onQuestStateChanged(note); });
    center.addObserver(owner, "NotifyBattleEndNotify", [this](const auto& note) { onFloorClear(note); });
    center.addObserver(owner, "NotifyUserChanaged", [this](const auto& note) { onUserUpgreade(note); });
    center.addObserver(owner, "NotifyAchievementGoal", [this](const auto& note) { onAchievementGoal(note); });
    // This first dialogue is shown directly rather than queued.
    if (GameData::shareInstance()->isNewer) {
        auto dialogue = TaskPopView::init();
        dialogue->setupWithDefaultQuest();
        dialogue->showView();
    }
    _hasSetup = true;
}

void TaskController::onQuestStateChanged(const platform::Notification& notification)
{
    auto quest = std::static_pointer_cast<GameQuest>(notification.object);
    if (!quest) return;
    // The step moves only when the navigation view's top subview is a tutorial overlay.
    if (quest->processState() == GameQuest::stateCompleted) {
        const int step = tutorialStepForQuest(quest->questId);
        if (step >= 0)
            if (auto overlay = TutorialView::currentTutorialView()) overlay->gotoStep(step);
    }
    const int state = quest->processState();
    // A dialogue that comes while another is open waits in the popup queue for its turn.
    if (state == GameQuest::stateAcceptable || state == GameQuest::stateCompleted) {
        auto dialogue = TaskPopView::init();
        dialogue->setupWithQuest(quest);
        dialogue->shedule();
    }
    // The state is read again after the dialogue is queued; a rewarded quest 11 queues the rating
    // request.
    if (quest->questId == kRatingQuest && quest->processState() == GameQuest::stateRewarded)
        PopViewBase::create<ReviewPopView>()->shedule();
}

void TaskController::onFloorClear(const platform::Notification&)
{
    auto gameData = GameData::shareInstance();
    if (!gameData->isNewer || gameData->getFloorId() != kTutorialFloor) return;
    if (auto group = TutorialOption::getTutorialGroup("Tutorial6.1")) TutorialView::init()->enterTutorial(*group);
}

void TaskController::onUserUpgreade(const platform::Notification& notification)
{
    const auto& info = notification.userInfo;
    // Only a change whose userInfo names "level" as propertyName counts; any other user change is
    // ignored.
    if (!info.is_object() || info.value("propertyName", Json()) != "level") return;
    auto gameData = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    const int32_t level = gameData->getLevel();
    // The reward applies only to players who are no longer new, from level 3 on, while no level-up
    // popup is marked shown.
    auto rewarded = [&] { return !gameData->isNewer && !extend->isUpgradeShow && level >= kFirstRewardedLevel; };
    // Crediting only a level above the last credited one pays each level once. For example, level
    // 5 announced twice is credited once, and creditedLevel becomes 5.
    if (rewarded() && level > creditedLevel) {
        levelUpReward()->updateToData();
        creditedLevel = level;
    }
    // In battle the reward is still credited, but the popup waits for a later announcement because
    // isUpgradeShow stays unset.
    if (extend->isInBattle || !rewarded()) return;
    auto popup = PopViewBase::create<UpgradeView>();
    popup->setupWithReward(levelUpReward());
    popup->shedule();
    // Once this flag is set, both crediting and popups stop until something clears it.
    extend->isUpgradeShow = true;
}

void TaskController::onAchievementGoal(const platform::Notification& notification)
{
    auto achievement = std::static_pointer_cast<BHAchievement>(notification.object);
    if (!achievement) return;
    auto banner = AchievementPopup::init();
    banner->setupWithAchievement(achievement);
    banner->show();
}

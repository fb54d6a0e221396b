/*
 * Shows the popup for a finished quest. It reuses RewardView's layout with the "quest_clear"
 * banner, and it plays the task-complete sound when the entry animation starts.
 */
#include "screens/mall/reward/QuestRewardView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/quest/GameQuestManager.h"
#include "model/world/reward/BaseReward.h"

POPUP_CLASS_REGISTER_WITH(QuestRewardView, [] {
    // The first quest, whose reward brings the first monster card.
    auto popup = PopViewBase::create<QuestRewardView>();
    // If quest 1 does not exist, an empty BaseReward is shown instead, so the registered popup
    // still builds and opens with no reward rows.
    auto quest = GameQuestManager::shareInstance()->getQuest(1);
    popup->setupWithReward(quest ? std::static_pointer_cast<GameReward>(quest) : std::static_pointer_cast<GameReward>(BaseReward::create()));
    return popup;
});

void QuestRewardView::setupWithReward(const std::shared_ptr<GameReward>& reward)
{
    // The banner image is fixed here, and the top offset is 0, so the reward cursor starts at 227.
    RewardView::setupWithReward(reward, ImageService::load("quest_clear"));
}

void QuestRewardView::showView()
{
    // The base call starts the icon drop and the later reveal. The sound plays at once, alongside
    // that animation and not after it.
    RewardView::showView();
    SoundEngine::shareInstance()->playSound(SoundId::kTaskComplete);
}

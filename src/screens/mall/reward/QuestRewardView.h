#pragma once

#include "screens/mall/reward/RewardView.h"

// The reward popup of a completed quest; the quest itself is the bundle.
class QuestRewardView : public RewardView {
public:
    using RewardView::setupWithReward;
    void setupWithReward(const std::shared_ptr<GameReward>& reward);
    void showView() override;
};

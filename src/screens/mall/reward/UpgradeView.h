#pragma once

#include "screens/mall/reward/RewardView.h"

class BaseReward;
class GameDataExtend;

// The reward popup of a level-up: the new level over the icon and the HP bonus per level. While
// it lives, further level-ups are neither credited nor shown.
class UpgradeView : public RewardView {
public:
    ~UpgradeView() override;
    void initUI() override;

    using RewardView::setupWithReward;
    void setupWithReward(const std::shared_ptr<BaseReward>& reward);
    void showView() override;

    const std::shared_ptr<UIStrokeLabel>& levelLabel() const { return levelLabel_; }
    const std::shared_ptr<UIStrokeLabel>& bonusLabel() const { return bonusLabel_; }

private:
    std::shared_ptr<UIStrokeLabel> levelLabel_;
    std::shared_ptr<UIStrokeLabel> captionLabel_;
    std::shared_ptr<UIStrokeLabel> bonusLabel_;
    // Released with the popup: a world already reset is left alone.
    std::weak_ptr<GameDataExtend> dataExtend_;
};

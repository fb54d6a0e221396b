#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/mall/reward/RewardView.h"

#include <memory>

class BattleReward;

// The popup that closes a battle without a raffle: a dungeon or endless win, and every loss. It is
// the reward popup with a win or loss picture on top; a win shows its emblem under a turning light
// and, when the run can go on at once, a next-floor button beside a small close button.
class BattleResultView : public RewardView {
public:
    // Credits the reward through its delegate, then lays it out.
    void setupWithReward(const std::shared_ptr<BattleReward>& reward);
    void showView() override;
    void animateWinBg();
    void onShowAnimalEnd() override;
    void doButtonAnimal() override;
    void btnNextClick();
    void btnOKClick(platform::View* sender) override;
    void doDealReward(bool isNext);
    void removeFromSuperview() override;

    bool isWin = false;
    std::shared_ptr<platform::View> winView;
    std::shared_ptr<platform::ImageView> imgBgLightView;
    std::shared_ptr<platform::ImageView> imgBgWinView;
    std::shared_ptr<platform::Button> btnNext;

private:
    void addNextFloorButtons();

    // A button was answered: later taps before the popup goes do nothing.
    bool _closing = false;
};

#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/BattleScreenHooks.h"

#include <memory>

class BattleReward;

// The popup that closes a battle without a raffle: a dungeon or endless win, and every loss. A win
// shows its emblem under a turning light and, when the run can go on at once, a next-floor button
// beside a small close button.
class BattleResultView : public PopViewBase {
public:
    void initParam() override;
    void setupWithReward(const std::shared_ptr<BattleReward>& reward);
    void showView() override;
    void animateWinBg();
    void onShowAnimalEnd();
    void doButtonAnimal();
    void btnNextClick();
    void btnOKClick();
    void doDealReward(bool isNext);
    void removeFromSuperview() override;

    BattleScreenHooks::RewardClosed rewardDelegate;
    bool isWin = false;
    std::shared_ptr<platform::View> winView;
    std::shared_ptr<platform::ImageView> imgBgLightView;
    std::shared_ptr<platform::ImageView> imgBgWinView;
    std::shared_ptr<platform::ImageView> iconView;
    std::shared_ptr<platform::Button> btnOK;
    std::shared_ptr<platform::Button> btnNext;
    std::shared_ptr<BattleReward> reward;

private:
    std::shared_ptr<platform::View> _container;
    bool _closing = false;
};

#pragma once

#include "BaseFunction/BaseView/message/PopMsgView.h"

#include <memory>

class BaseReward;

// The message box that tells what clearing a monster from a slot gave back: chips, heal potions
// and element powers (the experience is credited but not shown). The reward was credited before.
class ClearRewardView : public PopMsgView {
public:
    static constexpr int kClearRewardStyle = 4;

    static std::shared_ptr<ClearRewardView> initWithClearMonster(const std::shared_ptr<BaseReward>& reward);

    void initUI() override;
    void CloseButtonTouch(platform::View* sender) override;
    void playSureSound() override;

    const std::shared_ptr<BaseReward>& clearReward() const { return _clearReward; }
    const std::shared_ptr<platform::View>& amountRow() const { return amountRow_; }

private:
    void buildAmountRow(float panelTop);

    std::shared_ptr<BaseReward> _clearReward;
    std::shared_ptr<platform::View> amountRow_;
};

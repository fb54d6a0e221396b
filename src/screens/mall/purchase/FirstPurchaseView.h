#pragma once

#include "screens/mall/purchase/NpcSpeechView.h"

// The first-purchase offer: the NPC announces the gift of the first crystal pack.
class FirstPurchaseView : public NpcSpeechView {
public:
    void initUI() override;
    void showView() override;

    const std::shared_ptr<PopButton>& knownButton() const { return button_; }

private:
    std::shared_ptr<PopButton> button_;
    std::shared_ptr<UIStrokeLabel> title_;
};

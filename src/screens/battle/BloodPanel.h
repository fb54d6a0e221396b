#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "screens/battle/BloodButtonBase.h"
#include "screens/battle/BloodLightView.h"
#include "screens/battle/BloodPanelDelegate.h"

#include <memory>
#include <vector>

class SlotInfo;

// The potion buttons of a party (group, single and, in battle, invincibility) with their glows.
// A tap only tells the delegate which kind was chosen.
class BloodPanel : public BaseView {
public:
    static std::shared_ptr<BloodPanel> initWidthData(platform::Rect frame, std::vector<std::shared_ptr<SlotInfo>> slotArray,
                                                     bool isShowInvincible);
    using BaseView::BaseView;

    void initUI() override;
    void doViewDisappear() override;
    void checkPlayAnimal();
    void playLightImageAnimal();
    void BloodButtonClick();
    void GroupBloodButtonClick();
    void InvincibleBloodButtonClick();

    std::shared_ptr<BloodButton> bloodButton;
    std::shared_ptr<GroupBloodButton> groupBloodButton;
    std::shared_ptr<InvincibleBloodButton> invincibleBloodButton;
    std::shared_ptr<BloodLightView> bloodLightView1;
    std::shared_ptr<BloodLightView> bloodLightView2;
    std::vector<std::shared_ptr<SlotInfo>> slotArray;
    std::weak_ptr<BloodPanelDelegate> delegate;
    bool isShowInvincible = false;

private:
    void tell(int32_t potionType);
    std::vector<BloodButtonBase*> buttons() const;
};

#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "screens/battle/BloodPanelDelegate.h"
#include "screens/battle/CardViewDelegate.h"
#include "screens/battle/VsCardViewDelegate.h"

#include <cstdint>
#include <memory>
#include <vector>

class BloodPanel;
class CommonBaseController;
class GameFloor;
class SlotInfo;
class UserPanelView;

// The pre-battle popup of a tower floor: the enemy at the top, the available slot monsters as pick
// cards, the chosen party of up to three and the potions; its attack button opens the battle
// behind a cover transition. vsType 1 tower, 2 dungeon tower, 3 endless tower.
class VsView : public PopViewBase, public VsCardViewDelegate, public CardViewDelegate, public BloodPanelDelegate {
public:
    static std::shared_ptr<VsView> initWithData(platform::Rect frame, const std::shared_ptr<GameFloor>& floor, int32_t floorType,
                                                const std::shared_ptr<CommonBaseController>& superView, int32_t vsType);

    void initUI() override;
    std::vector<std::shared_ptr<SlotInfo>> getSlotArray() const;
    void initCallScroll();
    void setSelectTower();
    void onItemClick(VsCardView& card, int32_t monsterId) override;
    void onItemClick(CardView& card, int32_t monsterId, int32_t cardState) override;
    using CardViewDelegate::onBloodClick;
    void onBloodClick(int32_t potionType) override;
    void btnTopClick();
    void AttackButtonTouch();
    void buttonCloseClick();

    std::shared_ptr<GameFloor> floor;
    int32_t floorType = 0;
    std::weak_ptr<CommonBaseController> superView;
    int32_t vsType = 1;
    std::shared_ptr<platform::ImageView> bgTopView;
    std::shared_ptr<platform::ScrollView> boxSroll;
    std::shared_ptr<platform::ImageView> vsView;
    std::shared_ptr<UserPanelView> panelView;
    std::shared_ptr<BloodPanel> bloodPanel;

private:
    void startBattle();
    static void postTutorial(const char* name, const std::shared_ptr<VsView>& popup);
    bool isTutorial() const;
};

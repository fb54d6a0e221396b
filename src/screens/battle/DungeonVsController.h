#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "screens/battle/VsCardViewDelegate.h"

#include <memory>
#include <vector>

class UserPanelView;
class VsItem;

// Screen 15, the full-screen form of the dungeon versus popup: the dungeon's and the friends'
// offers as a grid of dungeon cards with the same choosing rules, the chosen three in the panel and
// a confirm button that only checks how many are chosen. No run starts from here.
class DungeonVsController : public CommonBaseController, public VsCardViewDelegate {
public:
    void initUI() override;
    void viewWillAppear(bool animated) override;

    void onDungeonItemClick(VsCardView& card, int32_t monsterId, const std::shared_ptr<VsItem>& item) override;
    void AttackButtonTouch();
    void buttonCloseClick();
    // Runs start from the popup; this form has nothing to start.
    void enterBattle() {}

    const std::vector<std::shared_ptr<VsItem>>& offers() const { return monsterArray; }
    const std::shared_ptr<platform::ScrollView>& grid() const { return gridScroll; }
    const std::shared_ptr<UserPanelView>& panel() const { return panelView; }
    const std::shared_ptr<platform::Button>& confirmButton() const { return btnConfirm; }
    const std::shared_ptr<platform::Button>& closeButton() const { return btnClose; }

private:
    void loadCallView();

    std::vector<std::shared_ptr<VsItem>> monsterArray;
    std::shared_ptr<platform::ScrollView> gridScroll;
    std::shared_ptr<platform::View> cardsView;
    std::shared_ptr<UserPanelView> panelView;
    std::shared_ptr<platform::Button> btnConfirm;
    std::shared_ptr<platform::Button> btnClose;
};

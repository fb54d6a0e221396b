/*
 * Declares the home-screen controller, which serves as the delegate for its own pager scroll view,
 * for its slot panels and for info views. Callers outside the class reach the pager, the panel
 * list and the alchemist badge only through the three read-only accessors. Panel building, badge
 * refresh and tutorial posting stay private.
 */
#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "screens/lab/slot/MonsterFullViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here, because this header only names these types inside
// shared_ptr members and return types.
class MonsterFullView;
class SlotInfo;

// The home screen: a pager with one panel per team slot and a lock panel for the next slot, the
// call button (summoning screen) and the make button (alchemy lab). A summon chosen on the
// summoning screen is performed here when the lab appears again.
class LabController : public CommonBaseController,
                      public MonsterFullViewDelegate,
                      public InfoViewDelegate,
                      public platform::ScrollViewDelegate {
public:
    // Tag values for the two main buttons. createBtn takes a tag as its last parameter.
    static constexpr int kCallButtonTag = 10000;
    static constexpr int kMakeButtonTag = 10002;

    void initUI() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void initMonsterScroll();
    static int pageCount();
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    int getCurrentScrollIndex() const;
    std::shared_ptr<SlotInfo> getSlotFromIndex() const;
    void scrollToUnlock();
    void unlockChanged(const platform::Notification& notification);
    void unlockGameSlot() override;
    void callMonster();
    void callMonsterClick() override;
    void buttonClick(platform::Control& sender);
    std::shared_ptr<platform::Button> createBtn(platform::Rect frame, const std::string& img, const std::string& imgSel,
                                                const std::string& title, int tag);
    void onInfoViewClosed() override;
    void notifyHasNewFlagChanged(const platform::Notification& notification);

    // The accessors return const references to the owned pointers, so a caller can share ownership
    // but cannot swap the controller's views.
    const std::shared_ptr<platform::ScrollView>& monsterScroll() const { return _monsterSroll; }
    const std::vector<std::shared_ptr<MonsterFullView>>& fullViews() const { return _fullViewArray; }
    const std::shared_ptr<platform::ImageView>& alchemistBadge() const { return _imgAlchemistNew; }

private:
    std::shared_ptr<MonsterFullView> makePanel(int index);
    void refreshBadge();
    void postTutorial(const char* name);
    std::shared_ptr<LabController> self();

    std::shared_ptr<platform::View> _labView;
    std::shared_ptr<platform::ScrollView> _monsterSroll;
    // The panels built by makePanel, in the same order as the pager's pages.
    std::vector<std::shared_ptr<MonsterFullView>> _fullViewArray;
    std::shared_ptr<platform::ImageView> _imgAlchemistNew;
    std::shared_ptr<platform::Button> _addBtn;
    // Starts false, so nothing is pending on the first appearance.
    bool _showIslandOnAppear = false;
};

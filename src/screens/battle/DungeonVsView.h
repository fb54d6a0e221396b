#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "screens/battle/CardViewDelegate.h"
#include "screens/battle/VsCardViewDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CommonBaseController;
class GameFloor;
class SlotInfo;
class UserPanelView;
class VsItem;

// Before a dungeon run the player chooses up to three offered monsters (the dungeon's own, with a
// borrowing price, and friends' lent ones); confirming pays the entry fee and the prices, tells the
// server and moves to the dungeon tower behind a curtain.
class DungeonVsView : public PopViewBase, public VsCardViewDelegate, public CardViewDelegate, public InfoViewDelegate {
public:
    static std::shared_ptr<DungeonVsView> initWithData(platform::Rect frame, const std::shared_ptr<GameFloor>& floor,
                                                       int32_t floorType, const std::shared_ptr<CommonBaseController>& superView,
                                                       bool isSelected, int32_t reqToken);

    void initParam() override;
    void initUI() override;
    void loadCallView();
    void loadVsMonster();
    void onDungeonItemClick(VsCardView& card, int32_t monsterId, const std::shared_ptr<VsItem>& item) override;
    using VsCardViewDelegate::onItemClick;
    void onItemClick(CardView& card, int32_t monsterId, int32_t cardState) override;
    void onInfoViewClosed() override;
    void AttackButtonTouch();
    void buttonCloseClick();
    void friendButtonTouch();

    std::vector<std::shared_ptr<VsItem>> getSelectItem() const;
    std::vector<std::shared_ptr<SlotInfo>> getSelectSlot() const;
    int32_t getReqToken() const;

    std::shared_ptr<GameFloor> floor;
    int32_t floorType = 0;
    std::weak_ptr<CommonBaseController> superView;
    bool isSelected = false;
    int32_t reqToken = 0;
    bool isLoadFriend = false;
    // The server is being told that the dungeon is entered; the choice and the popup's buttons wait.
    bool isEntering = false;
    std::vector<std::shared_ptr<VsItem>> monsterArray;
    std::shared_ptr<platform::View> vsView;
    std::shared_ptr<platform::ScrollView> gridScroll;
    std::shared_ptr<platform::View> cardsView;
    std::shared_ptr<platform::ImageView> bannerView;
    std::shared_ptr<UserPanelView> panelView;

private:
    void confirmCount();
    void checkTotal(int32_t borrow);
    void enter(int32_t borrow);
    void coverIntoTower();
    // The entry fee and the borrowing sum together.
    int32_t totalPrice(int32_t borrow) const;
    void offerMallForTotal(int32_t borrow);
    void buildBanner(bool hasFriend);
    void offerMall(const std::string& text);
    // The opening screen shows the popup's messages (a localized key or a text).
    void showMessage(const std::string& text, int32_t token, int32_t style, int32_t tag, std::function<void(int)> answer);
};

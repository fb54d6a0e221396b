/*
 * Checks the popup where the player picks monsters for a floor fight. It covers which slot cards
 * the popup lists, how picks fill the party panel, which messages an attack without a usable party
 * raises, and how a confirmed attack swaps in the battle screen. SetUp clears the newcomer flag
 * and resets four team slots to unselected with no party place. The checks below rely on slot i
 * carrying monster i + 1. open() prepares the floor's strength before building the popup, then
 * runs the loop until idle so the cards exist.
 */
#include "BattleScreenTest.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/VsCardView.h"
#include "screens/battle/VsView.h"

namespace {

class VsViewTest : public BattleScreenTest {
protected:
    void SetUp() override
    {
        BattleScreenTest::SetUp();
        GameData::shareInstance()->isNewer = 0;
        for (int i = 0; i < 4; ++i) {
            auto slot = teamMember(i, i + 1);
            slot->isSelected = false;
            // -1 marks a slot with no party place; picks hand out places 0, 1 and 2.
            slot->vsIndex = -1;
        }
    }

    std::shared_ptr<VsView> open(int32_t floorId)
    {
        auto floor = GameInfo::shareInstance()->getGameFloor(floorId);
        // Called before the popup is built from the floor.
        floor->genHpAndAttack();
        auto popup = VsView::initWithData({0, 0, 320, 568}, floor, 0, hostScreen, 1);
        popup->showViewAnimal(false);
        app->runUntilIdle();
        return popup;
    }
    // The screen that opened the popup shows its messages.
    std::shared_ptr<CommonBaseController> hostScreen = ControllerBase::alloc<CommonBaseController>();
    // Each card sits in the scroll view under tag 10000 plus its index.
    VsCardView& pick(VsView& popup, int index) { return dynamic_cast<VsCardView&>(*popup.boxSroll->viewWithTag(10000 + index)); }
    std::shared_ptr<PopMsgView> message()
    {
        return std::dynamic_pointer_cast<PopMsgView>(host().sharedViewWithTag(12000));
    }
};

TEST_F(VsViewTest, PickCardsListTheIdleSlotMonsters)
{
    // A slot whose monster state is 1 is left out, so three cards remain.
    GameData::shareInstance()->slotLists[3]->monsterState = 1;
    auto popup = open(1);
    EXPECT_EQ(popup->getSlotArray().size(), 3u);
    EXPECT_EQ(popup->boxSroll->contentSize().height, 71 + 10);
    const auto& slot = GameData::shareInstance()->slotLists[0];
    EXPECT_EQ(pick(*popup, 0).hpInfoView()->labHp->text(), std::to_string(slot->getHp()));
    EXPECT_EQ(pick(*popup, 0).hpInfoView()->labAttack->text(), std::to_string(slot->getAttack()));
}

TEST_F(VsViewTest, PickingFillsThePartyInOrderAndAFourthPickIsRefused)
{
    auto popup = open(1);
    for (int i = 0; i < 3; ++i)
        popup->onItemClick(pick(*popup, i), i + 1);
    auto data = GameData::shareInstance();
    EXPECT_EQ(data->getSelectSlotCount(), 3);
    EXPECT_EQ(data->slotLists[2]->vsIndex, 2);
    EXPECT_EQ(popup->panelView->getCardView(1)->monsterId, 2);
    popup->onItemClick(pick(*popup, 3), 4);
    EXPECT_FALSE(data->slotLists[3]->isSelected);
    // Dropping one frees its place, which the next pick takes.
    popup->onItemClick(pick(*popup, 1), 2);
    EXPECT_FALSE(data->slotLists[1]->isSelected);
    EXPECT_EQ(data->slotLists[1]->vsIndex, -1);
    // Slot 3 takes place 1, the one slot 1 gave back.
    popup->onItemClick(pick(*popup, 3), 4);
    EXPECT_EQ(data->slotLists[3]->vsIndex, 1);
}

TEST_F(VsViewTest, TwoSlotsOfTheSameMonsterArePickedEachByItsOwnCard)
{
    auto data = GameData::shareInstance();
    // Slots 0 and 1 now share monster 1, yet each card must still select its own slot.
    data->slotLists[1]->monsterId = 1;
    auto popup = open(1);
    tapView(pick(*popup, 0));
    tapView(pick(*popup, 1));
    EXPECT_TRUE(data->slotLists[0]->isSelected);
    EXPECT_TRUE(data->slotLists[1]->isSelected);
    EXPECT_EQ(data->slotLists[1]->vsIndex, 1);
}

TEST_F(VsViewTest, AttackingWithoutAPartyShowsTheMessage)
{
    auto popup = open(1);
    popup->AttackButtonTouch();
    app->runUntilIdle();
    auto box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popStyle(), PopMsgView::SureOnly);
    // The popup stays open behind the message.
    EXPECT_NE(popup->superview(), nullptr);
}

TEST_F(VsViewTest, AFloorFromThreeOnAsksBeforeASmallPartyFights)
{
    auto popup = open(3);
    // A single pick on floor 3 is asked about, and cancelling keeps the popup.
    popup->onItemClick(pick(*popup, 0), 1);
    popup->AttackButtonTouch();
    app->runUntilIdle();
    auto box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popStyle(), PopMsgView::SureAndCancel);
    box->CancelButtonTouch(nullptr);
    app->advance(1500);
    EXPECT_NE(popup->superview(), nullptr);
}

TEST_F(VsViewTest, TheAttackOpensTheBattleOfTheFloorBehindTheCurtain)
{
    auto popup = open(1);
    popup->onItemClick(pick(*popup, 0), 1);
    popup->AttackButtonTouch();
    // After 1.1 seconds the popup is gone and the battle screen is last, carrying the floor and
    // the single picked slot.
    app->advance(1100);
    EXPECT_EQ(popup->superview(), nullptr);
    auto screen = std::dynamic_pointer_cast<BattleController>(manager->getLastController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->floor->floorId, 1);
    EXPECT_EQ(GameData::shareInstance()->selectFloorId, 1);
    ASSERT_EQ(screen->slotArray.size(), 1u);
    EXPECT_EQ(screen->slotArray[0]->monsterId, 1);
}

}  // namespace

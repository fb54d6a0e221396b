/*
 * Covers the monster call screen opened from the lab. It checks the order and enabling of the box
 * tabs, the card grid with its treasure cell, and the detail panel a card tap opens. It also
 * checks the chain of checks a call runs, buying an extra slot, closing, and the treasure
 * purchase. openCall shows the lab, then the call screen with or without an object, waits for both
 * transitions and lays the grid out so its cells exist. own marks a card collected, iconOf finds a
 * visible icon for a monster, and tabHoldingNewCard finds which box lists that monster's card
 * marked new.
 */
#include "LabScreenTest.h"

#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "screens/lab/LabController.h"
#include "screens/lab/call/CallController.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/card/CardInfoView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "model/world/market/GameProduct.h"
#include "screens/mall/treasure/OpenTreasureView.h"

#include <any>

class CallControllerTest : public LabScreenTest {
protected:
    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    std::shared_ptr<MonsterCard> own(int monsterId)
    {
        auto card = gameData()->getMonsterCard(monsterId);
        // Collected is the state the checks below treat as owned.
        card->MonsterCardState = MonsterCard::stateCollected;
        return card;
    }
    std::shared_ptr<CallController> openCall(std::any object = {})
    {
        manager->showView(ViewTypeLab, false);
        app->advance(100);
        if (object.has_value())
            manager->showViewWithObject(ViewTypeCall, false, object);
        else
            manager->showView(ViewTypeCall, false);
        // 1.5 seconds covers the call screen's show.
        app->advance(1500);
        auto call = std::dynamic_pointer_cast<CallController>(manager->getLastController());
        if (call) call->collectionView()->layoutIfNeeded();
        return call;
    }
    std::shared_ptr<MonsterIconStartView> iconOf(CallController& call, int monsterId)
    {
        for (auto& cell : call.collectionView()->visibleCells())
            if (auto icon = std::dynamic_pointer_cast<MonsterIconStartView>(cell->sharedViewWithTag(CallController::kCardIconTag)))
                if (!icon->isHidden() && icon->getMonsterCard() && icon->getMonsterCard()->monsterId == monsterId) return icon;
        return nullptr;
    }
    // The tab of the box whose card of the monster is marked new, or -1.
    static int tabHoldingNewCard(CallController& call, int monsterId)
    {
        for (size_t i = 0; i < call.boxes().size(); ++i)
            for (const auto& card : call.boxes()[i]->monsters)
                if (card->monsterId == monsterId && card->isNew) return int(i);
        return -1;
    }
};

TEST_F(CallControllerTest, TabsPutTheSpecialBoxesFirstAndSelectTheTowerBox)
{
    auto call = openCall();
    ASSERT_NE(call, nullptr);
    // Opening without an object leaves no monster chosen (-1).
    EXPECT_EQ(gameData()->callMonsterId, -1);
    ASSERT_EQ(call->boxes().size(), gameData()->boxs.size());
    // A box numbered from 10000 up comes before the tower boxes.
    EXPECT_TRUE(call->boxes()[0]->towerId >= 10000);
    const int towerOne = call->getTowerBoxIndex(1);
    // Tower 1's box is the one selected when the screen opens.
    EXPECT_EQ(call->topSwitch()->getSelectIndex(), towerOne);
    EXPECT_EQ(call->getCurrentBox()->towerId, 1);
    EXPECT_FALSE(call->topSwitch()->isHidden());
    // Tower boxes beyond the player's progress are disabled.
    const int towerTwo = call->getTowerBoxIndex(2);
    ASSERT_GE(towerTwo, 0);
    // Tower 2's tab exists but can't be used yet.
    EXPECT_FALSE(call->topSwitch()->isButtonEnabled(towerTwo));
    // The grid: the box's cards and one treasure cell.
    const int items = call->collectionView()->numberOfItems(0);
    // The grid has one cell per card, plus the treasure cell at the end.
    EXPECT_EQ(items, int(call->cards().size()) + 1);
    call->collectionView()->scrollToItem({0, items - 1}, false);
    call->collectionView()->layoutIfNeeded();
    ASSERT_NE(call->treasureView(), nullptr);
    EXPECT_FALSE(call->treasureView()->isHidden());
    // The grid starts 150 points down.
    EXPECT_FLOAT_EQ(call->collectionView()->frame().origin.y, 150);
}

TEST_F(CallControllerTest, MadeWithTheSpecialBoxNumberSelectsIt)
{
    auto call = openCall(std::any(10000));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->getCurrentBox()->towerId, 10000);
    // With the special box selected there is no treasure cell.
    EXPECT_EQ(call->collectionView()->numberOfItems(0), int(call->cards().size()));
}

TEST_F(CallControllerTest, TappingAnOwnedCardOpensItsDetailsAndAgainClosesThem)
{
    auto card = own(1);
    card->isNew = true;
    auto call = openCall();
    auto icon = iconOf(*call, 1);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->newImgView()->isHidden());
    tapView(*icon);
    app->advance(300);
    EXPECT_EQ(call->selectedMonsterId(), 1);
    ASSERT_NE(call->infoView(), nullptr);
    // Selecting an owned card clears its new mark and badge and marks the icon selected.
    EXPECT_FALSE(card->isNew);
    EXPECT_TRUE(icon->newImgView()->isHidden());
    EXPECT_TRUE(icon->isSelected());
    // The panel sits 154 points above the bottom of a 480-high screen, so at y 326.
    EXPECT_FLOAT_EQ(call->infoView()->frame().origin.y, 480 - 154);

    tapView(*icon);
    app->advance(300);
    // A second tap on the same card resets the selection to 0 and removes the panel.
    EXPECT_EQ(call->selectedMonsterId(), 0);
    EXPECT_EQ(call->infoView(), nullptr);

    // A card not owned only ends the selection.
    auto listed = iconOf(*call, 2);
    ASSERT_NE(listed, nullptr);
    tapView(*listed);
    app->advance(300);
    // Card 2 is never owned, so tapping it leaves no panel.
    EXPECT_EQ(call->infoView(), nullptr);
}

TEST_F(CallControllerTest, ACardTappedWhileThePanelSlidesOutWaitsForIt)
{
    own(1);
    own(3);
    auto call = openCall();
    auto first = iconOf(*call, 1);
    auto second = iconOf(*call, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    tapView(*first);
    app->advance(300);
    // Monster 3 is tapped 300 ms in, and monster 1 again just 100 ms later, while the earlier
    // panel is still sliding out.
    tapView(*second);
    app->advance(100);
    tapView(*first);
    app->advance(800);
    std::vector<std::shared_ptr<CardInfoView>> panels;
    for (auto& view : call->view()->subviews())
        if (auto panel = std::dynamic_pointer_cast<CardInfoView>(view)) panels.push_back(panel);
    // However the taps overlap, one panel remains, and it belongs to monster 1.
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0], call->infoView());
    EXPECT_EQ(call->selectedMonsterId(), 1);
}

TEST_F(CallControllerTest, TheCallChecksRunInOrder)
{
    auto call = openCall();
    auto card = own(1);
    // Already in a slot.
    gameData()->slotLists[1]->resetMonster(1, 0, SlotInfo::stateReady, false, false);
    call->onItemClick(nullptr, card);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("callRepeatMsg"));
    answer(1);

    // No room and no slot within reach.
    gameData()->slotLists[0]->resetMonster(2, 0, SlotInfo::stateReady, false, false);
    auto other = own(3);
    call->onItemClick(nullptr, other);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("noEmptySlotCall"));
    answer(1);

    // Room, but energy short.
    gameData()->slotLists[0]->clearMonster();
    call->onItemClick(nullptr, other);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("callMissEnergyMsg"));
    answer(2);

    // A recipe never called names its first missing material.
    auto recipe = gameData()->getMonsterCard(1001);
    ASSERT_NE(recipe, nullptr);
    recipe->MonsterCardState = MonsterCard::stateCollected;
    call->onItemClick(nullptr, recipe);
    ASSERT_NE(messageBox(), nullptr);
    // The message names monster 3, the recipe's first missing material.
    EXPECT_NE(messageBox()->content().find(GameInfo::shareInstance()->getGameMonster(3)->getMonsterName()), std::string::npos);
    answer(1);

    // Enough energy: the monster goes to the lab.
    gameData()->setEnergy4(5);
    call->onItemClick(nullptr, other);
    app->advance(100);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
    EXPECT_EQ(gameData()->slotLists[0]->monsterId, 3);
    // Energy4 set to 5 drops to 0, and monster 3 takes the freed slot 0.
    EXPECT_EQ(gameData()->getEnergy4(), 0);
}

TEST_F(CallControllerTest, ARecipeCardSummonedBeforeNeedsTheEnergyTheLabCharges)
{
    auto call = openCall();
    auto recipe = own(1001);
    // Marked as called before, the recipe card is charged the energy getMonsterUpEnergy gives for
    // it.
    recipe->isCalled = true;
    auto cost = GameInfo::shareInstance()->getMonsterUpEnergy(1001, 0);
    ASSERT_NE(cost, nullptr);
    call->onItemClick(nullptr, recipe);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("callMissEnergyMsg"));
    answer(2);

    for (int index = 1; index <= 5; ++index) gameData()->addPower(index, cost->getEnergy(index));
    call->onItemClick(nullptr, recipe);
    app->advance(100);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
    // Exactly that energy was added, so each of the five kinds ends at 0.
    for (int index = 1; index <= 5; ++index) EXPECT_EQ(gameData()->getEnergy(index), 0) << index;
}

TEST_F(CallControllerTest, WithEverySlotTakenTheNextSlotIsOffered)
{
    auto call = openCall();
    // Filling every slot with monster 2 leaves card 1 nowhere to go.
    for (auto& slot : gameData()->slotLists) slot->resetMonster(2, 0, SlotInfo::stateReady, false, false);
    gameData()->setLevel(2);
    gameData()->setEnergy3(5);
    auto card = own(1);

    // With nine tokens the slot price is asked and confirming turns to the mall offer. Declining
    // that leaves two slots.
    gameData()->setToken(9);
    call->onItemClick(nullptr, card);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->popStyle(), PopMsgView::CostCrystal);
    answer(1);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("navigateMarket"));
    answer(2);
    EXPECT_EQ(gameData()->slotLists.size(), 2u);

    // Ten tokens buy the third slot, which monster 1 takes at once, and the lab returns. A new
    // slot costs 10 in this setup.
    gameData()->setToken(10);
    call->onItemClick(nullptr, card);
    answer(1);
    app->advance(100);
    EXPECT_EQ(gameData()->getToken(), 0);
    ASSERT_EQ(gameData()->slotLists.size(), 3u);
    EXPECT_EQ(gameData()->slotLists[2]->monsterId, 1);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
}

TEST_F(CallControllerTest, ClosingHandsNoMonsterToTheLab)
{
    auto call = openCall();
    call->buttonCloseClick();
    app->advance(100);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
    EXPECT_EQ(gameData()->callMonsterId, -1);
    EXPECT_FALSE(GameData::extendInstance()->isCallMonster);
    // Closing leaves every slot empty (-1).
    for (auto& slot : gameData()->slotLists) EXPECT_EQ(slot->monsterId, -1);
}

TEST_F(CallControllerTest, TheTreasureAsksForThePriceOrTheMall)
{
    auto call = openCall();
    gameData()->setToken(0);
    call->treasureClick();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("navigateMarket"));
    answer(2);
    // Declining the mall opens no treasure.
    EXPECT_EQ(overlay<OpenTreasureView>(), nullptr);

    gameData()->setToken(1000);
    call->treasureClick();
    auto* box = topMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popStyle(), PopMsgView::CostCrystal);
    box->SureButtonTouch(nullptr);
    app->advance(500);
    auto opening = overlay<OpenTreasureView>();
    ASSERT_NE(opening, nullptr);
    ASSERT_FALSE(opening->cards().empty());
    // The product's price is taken from the tokens.
    EXPECT_EQ(gameData()->getToken(), 1000 - int(call->treasureProduct()->price));

    // Closing the opening refreshes the tabs: the box of a newly drawn card carries the new badge.
    const int drawnBox = tabHoldingNewCard(*call, opening->cards().front()->monsterId);
    ASSERT_GE(drawnBox, 0);
    auto badge = call->topSwitch()->switchButtons()[size_t(drawnBox)]->viewWithTag(CallTopSwitch::kNewBadgeTag);
    // The badge is hidden by hand, so only the refresh on close can show it again.
    badge->setHidden(true);
    opening->btnCloseClick(nullptr);
    app->advance(1000);
    EXPECT_EQ(overlay<OpenTreasureView>(), nullptr);
    EXPECT_FALSE(badge->isHidden());
}

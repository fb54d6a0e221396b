/*
 * Drives the lab screen through the game's real navigation to check its slot pages, the lock page
 * that sells the next slot, summons coming back from the summoning screen, slot countdowns and
 * finishing them early, and grade badges. showLab shows the lab and takes the second controller on
 * the navigation stack as the lab. returnFromSummon opens the summoning screen and closes it with
 * a chosen monster id, which is how a summon reaches the lab. Each test sets energy, tokens, level
 * and slots on the shared GameData before acting, then reads the sounds and notifications that the
 * base fixture records.
 */
#include "LabScreenTest.h"

#include "model/GameTimer.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "screens/lab/HttpImageCache.h"
#include "screens/lab/LabController.h"
#include "screens/lab/call/CallController.h"
#include "screens/lab/badges/HpInfoView.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/badges/MosterBorderView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/slot/MonsterFullView.h"
#include "screens/tower/bars/BottomBarView.h"

#include <algorithm>

namespace {
// Looks for a sound number anywhere in the played sequence, whatever its position.
bool contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

class LabControllerTest : public LabScreenTest {
protected:
    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    // at(1) throws if the stack holds fewer than two controllers.
    std::shared_ptr<LabController> showLab()
    {
        manager->showView(ViewTypeLab, false);
        app->advance(100);
        // A returning player has the energy island over the lab.
        return std::dynamic_pointer_cast<LabController>(manager->NavigationController()->viewControllers().at(1));
    }
    // Returns a reference into the lab's panel list; at() throws for an index past the end.
    MonsterFullView& panel(LabController& lab, size_t index) { return *lab.fullViews().at(index); }
    // The lab reappearing after the summoning screen chose a monster.
    void returnFromSummon(int monsterId)
    {
        manager->showView(ViewTypeCall, false);
        app->advance(100);
        auto call = std::dynamic_pointer_cast<CallController>(manager->getLastController());
        ASSERT_NE(call, nullptr);
        // ASSERT_NE inside this helper returns only from the helper, so a failed lookup lets the
        // calling test run on with a null controller check already reported.
        call->closeWithCall(monsterId);
        app->advance(100);
    }
};

TEST_F(LabControllerTest, PagesThroughTheSlotsAndALockPanelForTheNextSlot)
{
    auto lab = showLab();
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);  // a new player stays on the lab
    // A new player has two slots, so there are two slot pages plus one lock page, each 320 wide,
    // giving 960 points of scroll content.
    ASSERT_EQ(lab->fullViews().size(), 3u);
    EXPECT_FALSE(panel(*lab, 0).isLock());
    EXPECT_TRUE(panel(*lab, 2).isLock());
    EXPECT_EQ(lab->monsterScroll()->contentSize().width, 3 * 320.f);
    EXPECT_FALSE(lab->monsterScroll()->isScrollEnabled());
    // Only the current and the next page are drawn.
    EXPECT_TRUE(panel(*lab, 0).isInit());
    EXPECT_TRUE(panel(*lab, 1).isInit());
    EXPECT_FALSE(panel(*lab, 2).isInit());
    EXPECT_NE(panel(*lab, 0).callButton(), nullptr);

    // scrollToUnlock moves to the lock page at index 2, which has no slot; drawing that page fills
    // in its lock label.
    lab->scrollToUnlock();
    EXPECT_EQ(lab->getCurrentScrollIndex(), 2);
    EXPECT_EQ(lab->getSlotFromIndex(), nullptr);
    ASSERT_TRUE(panel(*lab, 2).isInit());
    EXPECT_EQ(panel(*lab, 2).lockLabel()->text(), "Opens at level 2 for 10 crystals");
}

TEST_F(LabControllerTest, AReturningPlayerSeesTheEnergyIslandOverTheLab)
{
    // isNewer set to 0 marks a returning player, so showing the lab lands on the energy island's
    // screen.
    gameData()->isNewer = 0;
    manager->showView(ViewTypeLab, false);
    app->advance(100);
    ASSERT_EQ(manager->getLastView(), ViewTypeCollect);
    // The island's screen is the one drawn, and its tab is the marked one.
    auto island = manager->getLastController()->view();
    auto& screens = host().subviews();
    EXPECT_TRUE(std::find(screens.begin(), screens.end(), island) != screens.end());
    // Every controller other than the island's has its view detached from the window.
    for (const auto& controller : manager->NavigationController()->viewControllers()) {
        if (controller == manager->getLastController()) continue;
        EXPECT_EQ(controller->view()->superview(), nullptr);
    }
    ASSERT_NE(BottomBarView::shared(), nullptr);
    EXPECT_EQ(BottomBarView::shared()->getSelectIndex(), BottomBarView::TabIsland);

    // Back on the lab (its tab), the lab's tab is marked and the island is not asked for again.
    BottomBarView::shared()->setSelectIndex(BottomBarView::TabLab, true);
    app->advance(100);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
    EXPECT_EQ(BottomBarView::shared()->getSelectIndex(), BottomBarView::TabLab);
}

TEST_F(LabControllerTest, BuyingTheNextSlotChecksLevelThenCrystalsThenAsksForThePrice)
{
    auto lab = showLab();
    lab->scrollToUnlock();
    auto& lock = panel(*lab, 2);

    // Below level 2 the first tap shows only a notice with a single Sure button and posts the
    // hide-arrow notification, not the next tutorial step.
    posted.clear();
    lock.lockButtonClick();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), "Reach level 2 to open this slot.");
    EXPECT_EQ(messageBox()->popStyle(), PopMsgView::SureOnly);
    EXPECT_EQ(posted, (std::vector<std::string>{"NotifyHideToturialArrow"}));
    answer(1);

    // At level 2 with 9 tokens, one below the price of 10, the player is offered the market;
    // Cancel leaves two slots.
    gameData()->setLevel(2);
    gameData()->setToken(9);
    lock.lockButtonClick();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("navigateMarket"));
    answer(2);
    EXPECT_EQ(gameData()->slotLists.size(), 2u);

    // With exactly 10 tokens the price question appears and the next tutorial step is posted as
    // well. Sure spends all 10, adds a third slot, plays sound 14, turns the lock panel into the
    // new slot's panel and appends a fresh lock page, which widens the scroll to 4 x 320 = 1280.
    gameData()->setToken(10);
    posted.clear();
    lock.lockButtonClick();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->popStyle(), PopMsgView::CostCrystal);
    EXPECT_EQ(posted, (std::vector<std::string>{"NotifyHideToturialArrow", "NotifyToturialNext"}));
    answer(1);

    EXPECT_EQ(gameData()->getToken(), 0);
    ASSERT_EQ(gameData()->slotLists.size(), 3u);
    EXPECT_TRUE(contains(sounds(), 14));
    ASSERT_EQ(lab->fullViews().size(), 4u);
    EXPECT_FALSE(lock.isLock());
    EXPECT_EQ(lock.slotInfo(), gameData()->slotLists[2]);
    EXPECT_NE(lock.callButton(), nullptr);
    EXPECT_TRUE(panel(*lab, 3).isLock());
    EXPECT_EQ(lab->monsterScroll()->contentSize().width, 4 * 320.f);
}

TEST_F(LabControllerTest, WithEverySlotBoughtNoLockPageIsOffered)
{
    auto lab = showLab();
    while (gameData()->getUserGameSlot()) gameData()->unlockGameSlot(0);
    ASSERT_EQ(lab->fullViews().size(), gameData()->slotLists.size());
    for (const auto& panel : lab->fullViews()) EXPECT_NE(panel->slotInfo(), nullptr);
    lab->scrollToUnlock();
    auto& last = *lab->fullViews().back();
    ASSERT_TRUE(last.isInit());
    EXPECT_EQ(last.slotInfo(), gameData()->slotLists.back());
}

TEST_F(LabControllerTest, TheCallButtonOpensSummoningAroundTheTutorialNotifications)
{
    showLab();
    posted.clear();
    // The call button marks a summon in progress, posts both tutorial notifications in this order,
    // and plays sound 4.
    ASSERT_TRUE(app->tapTag(LabController::kCallButtonTag));
    EXPECT_EQ(manager->getLastView(), ViewTypeCall);
    EXPECT_TRUE(GameData::extendInstance()->isCallMonster);
    EXPECT_EQ(posted, (std::vector<std::string>{"NotifyHideToturialArrow", "NotifyToturialNext"}));
    EXPECT_TRUE(contains(sounds(), 4));
}

TEST_F(LabControllerTest, TheMakeButtonPostsTheTutorialStepForEveryone)
{
    gameData()->isNewer = 0;
    auto lab = showLab();
    // A returning player lands on the island, so the stack is popped back to the lab before its
    // make button can be tapped.
    manager->popToController(lab.get(), false);
    posted.clear();
    ASSERT_TRUE(app->tapTag(LabController::kMakeButtonTag));
    EXPECT_EQ(posted, (std::vector<std::string>{"NotifyToturialNext"}));
}

TEST_F(LabControllerTest, ASummonFillsTheShownEmptySlotPaysAndCountsDown)
{
    auto lab = showLab();
    // Monster 1 costs 5 of energy 3 here, so 7 drops to 2.
    gameData()->setEnergy3(7);
    returnFromSummon(1);

    auto slot = gameData()->slotLists[0];
    EXPECT_EQ(slot->monsterId, 1);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateBusy);
    EXPECT_EQ(gameData()->getEnergy3(), 2);
    EXPECT_FALSE(GameData::extendInstance()->isCallMonster);
    auto& first = panel(*lab, 0);
    ASSERT_NE(first.upView(), nullptr);
    EXPECT_EQ(first.upTitle()->text(), GameBase::getLocalString("callingStr"));
    // The 5-second summon shows 5s, then 3s after 2 seconds. After 3.1 more seconds the slot is
    // ready, the overlay is gone and sound 5 plays. The star and HP badges return only after a
    // further 200 ms.
    EXPECT_EQ(first.upLabTime()->text(), "5s");
    EXPECT_TRUE(first.starView()->isHidden());
    EXPECT_TRUE(first.hpInfoView()->isHidden());
    EXPECT_FALSE(first.monsterView()->isUserInteractionEnabled());
    EXPECT_EQ(first.callButton(), nullptr);

    app->advance(2000);
    EXPECT_EQ(first.upLabTime()->text(), "3s");
    app->advance(3100);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReady);
    EXPECT_EQ(first.upView(), nullptr);
    EXPECT_TRUE(first.monsterView()->isUserInteractionEnabled());
    EXPECT_TRUE(contains(sounds(), 5));
    app->advance(200);
    EXPECT_FALSE(first.starView()->isHidden());
    EXPECT_FALSE(first.hpInfoView()->isHidden());
}

TEST_F(LabControllerTest, ASummonOnTheLockPageGoesToTheFirstEmptySlot)
{
    auto lab = showLab();
    // From the lock page there is no shown slot, so the summon goes to slot 0 and uses all 5 of
    // energy 3; after a second the scroll returns to page 0.
    lab->scrollToUnlock();
    gameData()->setEnergy3(5);
    returnFromSummon(1);
    EXPECT_EQ(gameData()->slotLists[0]->monsterId, 1);
    EXPECT_EQ(gameData()->getEnergy3(), 0);
    app->advance(1000);
    EXPECT_EQ(lab->getCurrentScrollIndex(), 0);
}

TEST_F(LabControllerTest, NoEmptySlotOrNoChoiceSummonsNothing)
{
    auto lab = showLab();
    // With every slot holding monster 2 there is no empty slot, so no energy 4 is taken, yet the
    // in-progress flag is still cleared.
    for (auto& slot : gameData()->slotLists) slot->resetMonster(2, 0, SlotInfo::stateReady, false, false);
    gameData()->setEnergy4(50);
    returnFromSummon(1);
    EXPECT_EQ(gameData()->getEnergy4(), 50);
    EXPECT_FALSE(GameData::extendInstance()->isCallMonster);

    // A choice of -1 also clears the flag and leaves slot 0 with monster 2.
    returnFromSummon(-1);
    EXPECT_FALSE(GameData::extendInstance()->isCallMonster);
    EXPECT_EQ(gameData()->slotLists[0]->monsterId, 2);
}

TEST_F(LabControllerTest, ASummonTheEnergiesNoLongerPayForSummonsNothing)
{
    showLab();
    // 4 of energy 3 is one short of the 5 that monster 1 cost above. The slot stays empty (-1),
    // nothing is taken, and the missing-energy message is shown.
    gameData()->setEnergy3(4);
    returnFromSummon(1);
    EXPECT_EQ(gameData()->slotLists[0]->monsterId, -1);
    EXPECT_EQ(gameData()->getEnergy3(), 4);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("callMissEnergyMsg"));
}

TEST_F(LabControllerTest, TheFirstSummonOfARecipeMonsterPaysNoEnergy)
{
    showLab();
    // A mix card that was never called is summoned without taking any energy 1.
    auto card = gameData()->getMonsterCard(5);
    ASSERT_NE(card, nullptr);
    card->isMix = true;
    card->isCalled = false;
    gameData()->setEnergy1(20);
    returnFromSummon(5);
    EXPECT_EQ(gameData()->slotLists[0]->monsterId, 5);
    EXPECT_EQ(gameData()->getEnergy1(), 20);
}

TEST_F(LabControllerTest, FinishingEarlyPaysTheCrystalsOrOffersTheMall)
{
    auto lab = showLab();
    gameData()->setEnergy2(40);
    gameData()->setSoul(20);
    returnFromSummon(11);  // a summon of one hour
    auto& first = panel(*lab, 0);
    ASSERT_NE(first.jumpButton(), nullptr);
    auto slot = gameData()->slotLists[0];
    // The price is the slot's token figure for the full summon time. It must be at least 2 so that
    // price - 1 is still a positive shortfall.
    const int price = slot->getJumpToken(int32_t(slot->getGameMonster()->getUpdateTime(0)));
    ASSERT_GE(price, 2);

    // One token short offers the market, and Sure opens the mall; the stack is then popped back to
    // the lab.
    gameData()->setToken(price - 1);
    first.JumpButtonTouch();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("navigateMarket"));
    answer(1);
    EXPECT_EQ(manager->getLastView(), ViewTypeMall);
    manager->popToController(lab.get(), false);
    app->advance(100);

    // With exactly the price, the finish-early question uses its own tag. Sure spends every token,
    // makes the slot ready and removes the overlay, and the ready sound 5 plays just once.
    gameData()->setToken(price);
    first.JumpButtonTouch();
    ASSERT_NE(messageBox(MonsterFullView::kJumpMsgTag), nullptr);
    EXPECT_EQ(messageBox(MonsterFullView::kJumpMsgTag)->popStyle(), PopMsgView::CostCrystal);
    answer(1, MonsterFullView::kJumpMsgTag);
    EXPECT_EQ(gameData()->getToken(), 0);
    EXPECT_EQ(gameData()->slotLists[0]->monsterState, SlotInfo::stateReady);
    EXPECT_EQ(first.upView(), nullptr);
    const auto played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), 5), 1);
}

TEST_F(LabControllerTest, TheCountdownEndingClosesAnOpenFinishEarlyQuestion)
{
    auto lab = showLab();
    gameData()->setEnergy3(5);
    gameData()->setToken(50);
    returnFromSummon(1);
    panel(*lab, 0).JumpButtonTouch();
    ASSERT_NE(messageBox(MonsterFullView::kJumpMsgTag), nullptr);
    // The 5-second countdown ends within the 6 seconds advanced. This closes the unanswered
    // question without spending any of the 50 tokens.
    app->advance(6000);
    EXPECT_EQ(messageBox(MonsterFullView::kJumpMsgTag), nullptr);
    EXPECT_EQ(gameData()->getToken(), 50);
    EXPECT_EQ(gameData()->slotLists[0]->monsterState, SlotInfo::stateReady);
}

TEST_F(LabControllerTest, UpdateUpgradeAndReviveShowTheirCountdowns)
{
    auto lab = showLab();
    auto slot = gameData()->slotLists[0];
    slot->resetMonster(1, 0, SlotInfo::stateReady, false, false);
    auto& first = panel(*lab, 0);
    first.resetMonsterView();

    // The first update click raises the level to 1 at once and shows the updating countdown. A
    // second click while busy changes nothing, and 61 seconds end the job.
    first.onUpdateClick();
    EXPECT_EQ(slot->monsterLevel, 1);
    EXPECT_EQ(first.upTitle()->text(), GameBase::getLocalString("updatingStr"));
    first.onUpdateClick();  // busy: ignored
    EXPECT_EQ(slot->monsterLevel, 1);
    app->advance(61000);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReady);

    // Reset with 2 as its second value, the same click becomes an upgrade, with grade 1 and the
    // upgrade title.
    slot->resetMonster(1, 2, SlotInfo::stateReady, false, false);
    first.onUpdateClick();
    EXPECT_EQ(slot->getGrade(), 1);
    EXPECT_EQ(first.upTitle()->text(), GameBase::getLocalString("upgradeStr"));
    app->advance(61000);

    // A dead monster's panel has no border and is drawn at 0.8 alpha. Reviving sets the slot to
    // reviving and shows the revive title.
    slot->resetMonster(1, 0, SlotInfo::stateDead, false, false);
    first.resetMonsterView();
    EXPECT_EQ(first.border(), nullptr);
    EXPECT_FLOAT_EQ(first.monsterView()->alpha(), 0.8f);
    first.onReviveClick();
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReviving);
    EXPECT_EQ(first.upTitle()->text(), GameBase::getLocalString("reviveStr"));
    // The countdown shows the revive's length by the slot's rule and ends when the slot ends it.
    const int64_t length = slot->jobLength();
    EXPECT_EQ(length, GameInfo::shareInstance()->getGameMonster(1)->getUpdateTime(0));
    // getUpdateTimeStr takes whole seconds, so the length in milliseconds is divided by 1000.
    EXPECT_EQ(first.upLabTime()->text(), GameMonster::getUpdateTimeStr(int32_t(length / 1000)));
    app->advance(length + 1000);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReady);
    EXPECT_EQ(first.upView(), nullptr);
}

TEST_F(LabControllerTest, ClearingStopsTheCountdownAndEmptiesThePanel)
{
    auto lab = showLab();
    gameData()->setEnergy3(5);
    returnFromSummon(1);
    auto& first = panel(*lab, 0);
    // Clearing during the summon empties slot 0, stops the timer named Slot_1 and brings back the
    // call button.
    first.onClearClick();
    EXPECT_EQ(gameData()->slotLists[0]->monsterId, -1);
    EXPECT_FALSE(GameTimer::shareInstance()->checkTimer("Slot_1"));
    EXPECT_NE(first.callButton(), nullptr);
    EXPECT_EQ(first.upView(), nullptr);
}

TEST_F(LabControllerTest, APanelShowsGradeBadgeAndBorderByGrade)
{
    auto lab = showLab();
    auto slot = gameData()->slotLists[1];
    // Set up with 2 as its second value, the panel has no level badge, and its border sits near
    // 0.1 alpha.
    slot->resetMonster(1, 2, SlotInfo::stateReady, false, false);
    auto& second = panel(*lab, 1);
    second.resetMonsterView();
    EXPECT_EQ(second.levelView(), nullptr);
    EXPECT_NEAR(second.border()->alpha(), 0.1f, 1e-5);
    // Grade 20 adds a level badge that shows 20.
    slot->setGrade(20);
    second.resetMonsterView();
    ASSERT_NE(second.levelView(), nullptr);
    EXPECT_EQ(second.levelView()->level(), 20);
    EXPECT_FLOAT_EQ(second.border()->alpha(), 1);  // grade over maximum plus 0.1: fully opaque
}

TEST_F(LabControllerTest, TheLabLeavesItsBlurredPictureForTheOtherScreens)
{
    // The blurred background is missing from the image cache before the lab appears and present
    // afterwards.
    EXPECT_FALSE(HttpImageCache::checkHttpImage("lab_bg_blur"));
    showLab();
    ASSERT_TRUE(HttpImageCache::checkHttpImage("lab_bg_blur"));
    EXPECT_NE(HttpImageCache::getHttpImage("lab_bg_blur"), nullptr);
}

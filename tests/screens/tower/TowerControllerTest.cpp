/*
 * Tests TowerController, the tower screen opened through the view manager. It checks which tower
 * and floors it lists and where the list scrolls to. It also checks which popups taps open and how
 * the screen reacts to floor passes, battle ends and tower choices. Each test puts the player on a
 * tower and floor with standOn. It then opens the screen by way of the lab and reads it back as
 * the manager's last controller. Notifications and popOutToView work on the screen object that is
 * already open.
 */
#include "TowerScreenTest.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/VsView.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/floor/TowerCollectionView.h"
#include "screens/tower/select/TowerPassView.h"
#include "screens/tower/select/TowerSelectView.h"

class TowerControllerTest : public TowerScreenTest {
protected:
    // Shows the lab, then the tower, and runs until idle so that deferred layout and popups
    // settle. The cast returns nullptr if the last controller is not a TowerController.
    std::shared_ptr<TowerController> openTower()
    {
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeTower, false);
        app->runUntilIdle();
        return std::dynamic_pointer_cast<TowerController>(manager->getLastController());
    }
    std::vector<int> listedIds(const TowerController& screen)
    {
        std::vector<int> ids;
        // Reads each row through getFloorAtIndex, so the ids come back in list order from the top
        // row down.
        for (int row = 0; row < static_cast<int>(screen.listedFloors().size()); ++row) ids.push_back(screen.getFloorAtIndex(row)->floorId);
        return ids;
    }
};

TEST_F(TowerControllerTest, ANewGameStartsOnTheFirstFloorWithSomeEnergyOnce)
{
    // A fresh game has tower 0. Opening the screen moves the player to tower 1, floor 1, and
    // grants 10 of energy 3. Reopening through the mall grants nothing more.
    ASSERT_EQ(gameData->getTowerId(), 0);
    const int energy = gameData->getEnergy3();
    auto screen = openTower();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gameData->getTowerId(), 1);
    EXPECT_EQ(gameData->getFloorId(), 1);
    EXPECT_EQ(gameData->getEnergy3(), energy + 10);
    manager->showView(ViewTypeMall, false);
    openTower();
    EXPECT_EQ(gameData->getEnergy3(), energy + 10);
}

TEST_F(TowerControllerTest, ListsTheFloorsTopDownWithTheBossInTheHeader)
{
    standOn(1, 5);
    auto screen = openTower();
    ASSERT_EQ(screen->shownTower()->towerId, 1);
    std::vector<int> expected;
    // Tower 1 has boss floor 20 in the header and rows for floors 19 down to 1. So row 14 holds
    // floor 19 - 14 = 5.
    for (int id = 19; id >= 1; --id) expected.push_back(id);
    EXPECT_EQ(listedIds(*screen), expected);
    EXPECT_EQ(screen->bossFloor()->floorId, 20);
    auto info = GameInfo::shareInstance();
    // A null floor maps to -2. The boss floor 20 and floor 30, which is not listed, both map to 0,
    // and floor 5 maps to row 14.
    EXPECT_EQ(screen->getIndexByFloor(nullptr), -2);
    EXPECT_EQ(screen->getIndexByFloor(info->getGameFloor(20)), 0);
    EXPECT_EQ(screen->getIndexByFloor(info->getGameFloor(5)), 14);
    EXPECT_EQ(screen->getIndexByFloor(info->getGameFloor(30)), 0);
    // The 19 rows run from 0 to 18, so row 19 is past the end and gives nullptr.
    EXPECT_EQ(screen->getFloorAtIndex(19), nullptr);
}

TEST_F(TowerControllerTest, OpensCentredOnTheProgressFloor)
{
    standOn(1, 5);
    auto screen = openTower();
    auto list = screen->floorList();
    auto frame = list->frameForItem({0, 14});
    ASSERT_TRUE(frame.has_value());
    // The visible middle is the content offset plus half the list's height. Row 14's frame must be
    // centred on it within half a point.
    const float visibleMiddle = list->contentOffset().y + list->bounds().height() / 2;
    EXPECT_NEAR(frame->midY(), visibleMiddle, 0.5f);
    // Lower floors lie over the floors above them.
    auto& subviews = list->subviews();
    auto position = [&](int row) {
        auto cell = list->cellForItem({0, row});
        return std::find(subviews.begin(), subviews.end(), cell) - subviews.begin();
    };
    // Row 14 (floor 5) comes before row 15 (floor 4) among the list's subviews, so floor 4 is
    // drawn on top.
    EXPECT_LT(position(14), position(15));
}

TEST_F(TowerControllerTest, TappingAReachableFloorOpensTheVersusPopup)
{
    standOn(1, 5);
    auto screen = openTower();
    auto list = screen->floorList();
    auto cell = list->cellForItem({0, 14});
    ASSERT_NE(cell, nullptr);
    // The FloorView inside a cell is found by its fixed cell tag, not by its position.
    auto* floorView = dynamic_cast<FloorView*>(cell->viewWithTag(FloorView::kCellTag));
    ASSERT_NE(floorView, nullptr);
    EXPECT_EQ(floorView->floor()->floorId, 5);
    tapView(*floorView);
    auto popup = hostedPopup<VsView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->floor->floorId, 5);
    // The popup is of versus type 1, holds floor 5 and keeps a weak link back to the tower screen.
    // The floor also has a battle HP above zero.
    EXPECT_EQ(popup->vsType, 1);
    EXPECT_EQ(popup->superView.lock(), screen);
    EXPECT_GT(floorView->floor()->getBattleHp(), 0);
}

TEST_F(TowerControllerTest, PassingAFloorReloadsAndPassingTheTowerMovesOn)
{
    standOn(1, 5);
    auto screen = openTower();
    // Passing floor 6 reloads the same tower 1, with no tower-pass popup due.
    gameData->setFloorId(6);
    platform::NotificationCenter::defaultCenter().post("NotifyPassFloorChanaged");
    EXPECT_EQ(screen->shownTower()->towerId, 1);
    EXPECT_FALSE(screen->isTowerPassDue());

    manager->showView(ViewTypeMall, false);
    // After the mall, popOutToView returns to the same screen object. passFloor on floor 20 then
    // moves the player to tower 2, the screen shows tower 2 and the pass popup becomes due.
    manager->popOutToView(ViewTypeTower, false);
    standOn(1, 20);
    GameData::extendInstance()->passFloor();
    EXPECT_EQ(gameData->getTowerId(), 2);
    EXPECT_EQ(screen->shownTower()->towerId, 2);
    EXPECT_TRUE(screen->isTowerPassDue());
}

TEST_F(TowerControllerTest, TheTowerPassedPopupWaitsForTheNextAppearance)
{
    standOn(1, 20);
    auto screen = openTower();
    manager->showView(ViewTypeMall, false);
    GameData::extendInstance()->passFloor();
    // While the mall is on top, the pass popup is held back. Returning to the tower shows it and
    // clears the due flag, and 3300 ms later it has gone.
    EXPECT_EQ(hostedPopup<TowerPassView>(), nullptr);
    manager->popOutToView(ViewTypeTower, false);
    app->runUntilIdle();
    EXPECT_NE(hostedPopup<TowerPassView>(), nullptr);
    EXPECT_FALSE(screen->isTowerPassDue());
    app->advance(3300);
    EXPECT_EQ(hostedPopup<TowerPassView>(), nullptr);
}

TEST_F(TowerControllerTest, ALevelRaisedInBattleIsAnnouncedAgainAfterIt)
{
    standOn(1, 5);
    auto screen = openTower();
    // The battle starts from a floor, which notes the level.
    auto* floorView = dynamic_cast<FloorView*>(screen->floorList()->cellForItem({0, 14})->viewWithTag(FloorView::kCellTag));
    tapView(*floorView);
    auto levels = countPosts("NotifyUserChanaged");
    platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    app->advance(200);
    // With the level unchanged, a battle end posts no level change within 200 ms.
    EXPECT_EQ(*levels, 0);
    // The counter is zeroed after raising the level, so only a post following the battle end is
    // counted. That post arrives between 50 and 110 ms later.
    gameData->setLevel(gameData->getLevel() + 1);
    *levels = 0;
    platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    app->advance(50);
    EXPECT_EQ(*levels, 0);
    app->advance(60);
    EXPECT_EQ(*levels, 1);
}

TEST_F(TowerControllerTest, TheEndlessButtonAppearsFromTheFourthTower)
{
    standOn(3, 55);
    auto screen = openTower();
    // Standing in tower 3 there is no endless button. In tower 4 it exists and is visible.
    EXPECT_EQ(screen->endlessButton(), nullptr);
    manager->showView(ViewTypeMall, false);
    standOn(4, 95);
    screen = openTower();
    ASSERT_NE(screen->endlessButton(), nullptr);
    EXPECT_FALSE(screen->endlessButton()->isHidden());
}

TEST_F(TowerControllerTest, ChoosingATowerShowsItAndSelectsTheTowerTab)
{
    standOn(3, 55);
    auto screen = openTower();
    // Opening the screen selects the tower tab. The choice popup tags each tower's button
    // kTowerTagBase plus the tower id.
    EXPECT_EQ(BottomBarView::shared()->getSelectIndex(), BottomBarView::TabTower);
    tapView(*screen->towerButton());
    auto choice = hostedPopup<TowerSelectView>();
    ASSERT_NE(choice, nullptr);
    auto* towerTwo = choice->towerScroll()->viewWithTag(TowerSelectView::kTowerTagBase + 2);
    auto* towerFour = dynamic_cast<platform::Button*>(choice->towerScroll()->viewWithTag(TowerSelectView::kTowerTagBase + 4));
    ASSERT_NE(towerTwo, nullptr);
    ASSERT_NE(towerFour, nullptr);
    // A closed tower is greyed out.
    EXPECT_EQ(towerFour->titleColorForState(platform::ControlState::Normal), platform::Color::rgb(74, 74, 74));
    // Choosing tower 2 shows it and records it as selectTowerId. The popup has gone within 500 ms,
    // and the list sits at its minimum offset.
    tapView(*towerTwo);
    EXPECT_EQ(screen->shownTower()->towerId, 2);
    EXPECT_EQ(gameData->selectTowerId, 2);
    app->advance(500);
    EXPECT_EQ(hostedPopup<TowerSelectView>(), nullptr);
    // Not the progress tower: the list opens at its top row.
    EXPECT_EQ(screen->floorList()->contentOffset().y, screen->floorList()->minimumOffset().y);
}

TEST_F(TowerControllerTest, TheNightmareChoiceOpensOnlyAdmittedTowers)
{
    standOn(3, 55);
    // The nightmare mode admits tower 1 on floor 1, so button 1 is white and button 2 is grey and
    // disabled.
    gameData->setNightmareTowerId(1);
    gameData->setNightmareFloorId(1);
    auto screen = openTower();
    tapView(*screen->nightmareButton());
    auto choice = hostedPopup<TowerSelectView>();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->isNightmare());
    auto* first = dynamic_cast<platform::Button*>(choice->towerScroll()->viewWithTag(TowerSelectView::kTowerTagBase + 1));
    auto* second = dynamic_cast<platform::Button*>(choice->towerScroll()->viewWithTag(TowerSelectView::kTowerTagBase + 2));
    EXPECT_EQ(first->titleColorForState(platform::ControlState::Normal), platform::Color::white());
    EXPECT_EQ(second->titleColorForState(platform::ControlState::Normal), platform::Color::rgb(74, 74, 74));
    // A closed nightmare tower is drawn closed and says what opens it, choosing nothing.
    EXPECT_TRUE(second->state() & platform::ControlState::Disabled);
    // Tapping the closed tower shows the locked message and leaves the choice popup open, without
    // switching to tower type 3.
    tapView(*second);
    auto message = hostedPopup<PopMsgView>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->contentLabel()->text(), GameBase::getLocalString("nightmareTowerLockedMsg"));
    EXPECT_EQ(hostedPopup<TowerSelectView>(), choice);
    EXPECT_NE(gameData->towerType, 3);
    message->removeFromSuperview();
    // Choosing tower 1 switches the screen to tower type 3 with its overlay shown. It also records
    // towerType 3 and selNightmareTowerId 1 on the player.
    tapView(*first);
    EXPECT_EQ(screen->shownTowerType(), 3);
    EXPECT_FALSE(screen->nightmareOverlay()->isHidden());
    EXPECT_EQ(gameData->towerType, 3);
    EXPECT_EQ(gameData->selNightmareTowerId, 1);
}

#include "BattleScreenTest.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleRound.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/BattleResultView.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/UserPanelView.h"

namespace {

class BattleControllerTest : public BattleScreenTest {
protected:
    void SetUp() override
    {
        BattleScreenTest::SetUp();
        GameData::shareInstance()->isNewer = 0;
        // A wide, slow hit zone: a tap scores on any pointer place near the centre.
        setEnemyBar(1, 40, 400);
        setEnemyBar(2, 40, 400);
    }

    // Opens floor 1 with one strong member and lets the entry run until the bar moves.
    std::shared_ptr<BattleController> openFirstFloor(int32_t monsterId = 1, int32_t level = 2)
    {
        teamMember(0, monsterId, level);
        auto screen = openBattle(1, 1);
        app->advance(1100);
        return screen;
    }

    std::shared_ptr<BattleResultView> openResultView()
    {
        for (auto& view : host().subviews())
            if (auto result = std::dynamic_pointer_cast<BattleResultView>(view))
                return result;
        return nullptr;
    }
};

TEST_F(BattleControllerTest, ScreenNineOpensOnTheSelectedFloorAndArmsTheBarAfterOneSecond)
{
    teamMember(0, 1, 2);
    auto screen = openBattle(1, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->floor->floorId, 1);
    EXPECT_TRUE(GameData::extendInstance()->isInBattle);
    EXPECT_FALSE(screen->battleBarView->isPointAnimal());
    EXPECT_TRUE(manager->bottomBarView()->isHidden());
    app->advance(900);
    EXPECT_FALSE(screen->isCanTouch);
    app->advance(200);
    EXPECT_TRUE(screen->isCanTouch);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal());
    // The enemy of floors 1 and 2 hits for 5, and the HP bar has filled the floor.
    EXPECT_EQ(screen->floor->getBattleAttack(), 5);
    EXPECT_EQ(screen->floor->getBattleCurrentHp(), screen->floor->getBattleHp());
}

TEST_F(BattleControllerTest, ANewPlayerSeesNoExitButton)
{
    GameData::shareInstance()->isNewer = 1;
    teamMember(0, 1);
    auto screen = openBattle(1, 1);
    EXPECT_TRUE(screen->btnClose->isHidden());
}

TEST_F(BattleControllerTest, ATapStopsTheBarAndPlaysTheRoundUntilTheNextRoundIsArmed)
{
    auto screen = openFirstFloor();
    const int32_t enemyHp = screen->floor->getBattleCurrentHp();
    tapScreen();
    EXPECT_TRUE(screen->isPlayAnimal);
    EXPECT_FALSE(screen->battleBarView->isPointAnimal());
    ASSERT_EQ(screen->battleData->getRoundCount(), 1);
    // Taps during the playback are ignored.
    tapScreen();
    EXPECT_EQ(screen->battleData->getRoundCount(), 1);
    for (int step = 0; step < 100 && !screen->battleBarView->isPointAnimal() && !screen->isWinStarted; ++step)
        app->advance(100);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal() || screen->isWinStarted);
    EXPECT_LT(screen->floor->getBattleCurrentHp(), enemyHp);
}

TEST_F(BattleControllerTest, WinningShowsTheResultAndClosingItPostsTheBattleEnd)
{
    auto screen = openFirstFloor(1, 2);
    int* ended = countPosts("NotifyBattleEndNotify");
    playRounds(*screen, 40);
    ASSERT_TRUE(screen->isWinStarted);
    app->advance(3000);
    auto result = openResultView();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin);
    EXPECT_TRUE(screen->battleReward->isDeal);
    result->btnOKClick();
    app->advance(2000);
    EXPECT_EQ(*ended, 1);
    EXPECT_FALSE(GameData::extendInstance()->isInBattle);
    EXPECT_NE(manager->getLastController(), screen);
}

TEST_F(BattleControllerTest, LosingShowsTheLossPopupAndClosesWithoutTheBattleEnd)
{
    teamMember(0, 1, 0);
    // A strong enemy against a weak team.
    auto floor = GameInfo::shareInstance()->getGameFloor(3);
    floor->floorHp = 100000;
    floor->floorAttack = 100000;
    floor->setBattleHp(0);
    setEnemyBar(3, 40, 400);
    auto screen = openBattle(1, 3);
    app->advance(1100);
    int* ended = countPosts("NotifyBattleEndNotify");
    playRounds(*screen, 10);
    app->advance(3000);
    auto result = openResultView();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    result->btnOKClick();
    app->advance(2000);
    EXPECT_EQ(*ended, 0);
    EXPECT_NE(manager->getLastController(), screen);
    EXPECT_FALSE(GameData::extendInstance()->isInBattle);
}

TEST_F(BattleControllerTest, LeavingBeforeTheFirstRoundCostsNothing)
{
    auto screen = openFirstFloor();
    auto data = GameData::shareInstance();
    const int32_t crystals = data->getToken();
    int* ended = countPosts("NotifyBattleEndNotify");
    screen->buttonCloseClick();
    EXPECT_TRUE(screen->isExit);
    app->advance(1100);
    EXPECT_EQ(*ended, 1);
    EXPECT_EQ(data->getToken(), crystals);
}

TEST_F(BattleControllerTest, OnePotionARoundThenThePanelIsDisabled)
{
    auto member = teamMember(0, 1, 2);
    auto data = GameData::shareInstance();
    data->setPotion2(2);
    auto screen = openBattle(1, 1);
    app->advance(1100);
    member->setCurrentHp(member->getSlotHp() / 2);
    screen->onBloodClick(2);
    app->advance(100);
    EXPECT_EQ(data->getPotion2(), 1);
    EXPECT_GT(member->getBattleCurrentHp(), member->getSlotHp() / 2);
    EXPECT_EQ(screen->currentRound->usedPotion, 1);
    EXPECT_FALSE(screen->bloodPanel->groupBloodButton->isEnabled());
}

TEST_F(BattleControllerTest, AGroupPotionWithNobodyHurtCostsNothing)
{
    teamMember(0, 1, 2);
    auto data = GameData::shareInstance();
    data->setPotion2(1);
    auto screen = openFirstFloor();
    screen->onBloodClick(2);
    EXPECT_EQ(data->getPotion2(), 1);
    EXPECT_EQ(screen->currentRound->usedPotion, 0);
}

TEST_F(BattleControllerTest, TheSingleHealWithEverybodyAtFullHpKeepsThePointerMoving)
{
    GameData::shareInstance()->setPotion(1);
    auto screen = openFirstFloor();
    screen->onBloodClick(1);
    EXPECT_TRUE(screen->panelView->isBloodMode());
    EXPECT_TRUE(screen->isBloodMode);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal());
}

TEST_F(BattleControllerTest, TheSingleHealOnAHurtMonsterStopsThePointerUntilTheNextTap)
{
    auto member = teamMember(0, 1, 2);
    GameData::shareInstance()->setPotion(1);
    auto screen = openBattle(1, 1);
    app->advance(1100);
    member->setCurrentHp(1);
    screen->onBloodClick(1);
    EXPECT_FALSE(screen->battleBarView->isPointAnimal());
    tapScreen();
    EXPECT_FALSE(screen->isBloodMode);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal());
    EXPECT_EQ(screen->battleData->getRoundCount(), 0);
}

}  // namespace

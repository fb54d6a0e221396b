/*
 * Plays whole battles on BattleController through the view manager and checks the screen's timing,
 * rounds, rewards, raffle, endings, tutorials, skill pop-ups and potions. SetUp clears the newer
 * flag, marks the raffle's tips as seen and gives floors 1 and 2 a wide, slow hit zone.
 * openFirstFloor and winAndTakeFirstCard wrap the usual sequence of openBattle, advance and
 * playRounds. Tests read state from the shared GameData, BHShareData and GameInfo instances and
 * from the screen's public fields, and count NotifyBattleEndNotify posts to see when the end of
 * the battle is announced.
 */
#include "BattleScreenTest.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "model/GameBase.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleReward.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleRound.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/static/GameMonster.h"
#include "platform/ui/Label.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/BattleResultView.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/TopBloodView.h"
#include "screens/battle/UserPanelView.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "screens/mall/raffle/RaffleView.h"
#include "screens/mall/reward/RaffleIconView.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "screens/tower/story/CloseStoryView.h"

namespace {

class BattleControllerTest : public BattleScreenTest {
protected:
    void SetUp() override
    {
        BattleScreenTest::SetUp();
        // With isNewer 0, tests see neither the hidden exit button nor the new-player battle tips
        // unless they set the flag themselves.
        GameData::shareInstance()->isNewer = 0;
        // The raffle's first-time tips have been seen; they would cover its cards and buttons.
        for (const char* tip : {"IsFirstRaffle", "isFirstChip", "isFirstDust", "isFirstSoul", "RaffleCloseTutorial"})
            BHShareData::shareInstance()->setData(tip, false, false);
        // A wide, slow hit zone: a tap scores on any pointer place near the centre.
        setEnemyBar(1, 40, 400);
        setEnemyBar(2, 40, 400);
    }

    // Plays a battle that the team wins to its raffle, turns the first card and waits for the
    // buttons; answers the raffle, or nothing when none opened.
    std::shared_ptr<RaffleView> winAndTakeFirstCard(BattleController& screen)
    {
        // 1100 ms passes the entry delay that arms the bar; after ten rounds, 3000 ms gives the
        // raffle time to come up.
        app->advance(1100);
        playRounds(screen, 10);
        app->advance(3000);
        auto raffle = hosted<RaffleView>();
        if (!raffle)
            return nullptr;
        // Turning the first card credits the reward; 2600 ms then lets the raffle's buttons
        // appear.
        tapView(*raffle->cards()[0]);
        app->advance(2600);
        return raffle;
    }

    // Opens floor 1 with one strong member and lets the entry run until the bar moves.
    std::shared_ptr<BattleController> openFirstFloor(int32_t monsterId = 1, int32_t level = 2)
    {
        teamMember(0, monsterId, level);
        auto screen = openBattle(1, 1);
        app->advance(1100);
        return screen;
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
    // At 900 ms the screen still ignores touches; by 1100 ms it accepts them and the pointer is
    // moving.
    app->advance(900);
    EXPECT_FALSE(screen->isCanTouch);
    app->advance(200);
    EXPECT_TRUE(screen->isCanTouch);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal());
    // The enemy of floors 1 and 2 hits for 5, and the HP bar has filled the floor.
    EXPECT_EQ(screen->floor->getBattleAttack(), 5);
    // The enemy starts the battle at its full battle HP.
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
    // The tap starts playback and stops the pointer, and exactly one round is recorded.
    EXPECT_TRUE(screen->isPlayAnimal);
    EXPECT_FALSE(screen->battleBarView->isPointAnimal());
    ASSERT_EQ(screen->battleData->getRoundCount(), 1);
    // Taps during the playback are ignored.
    tapScreen();
    EXPECT_EQ(screen->battleData->getRoundCount(), 1);
    // Steps of 100 ms, at most 10 s in all, until the next round is armed or the battle has ended
    // in a raffle; either outcome passes, but the enemy must have lost HP.
    for (int step = 0; step < 100 && !screen->battleBarView->isPointAnimal() && !screen->raffleView; ++step)
        app->advance(100);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal() || screen->raffleView);
    EXPECT_LT(screen->floor->getBattleCurrentHp(), enemyHp);
}

TEST_F(BattleControllerTest, ABarrageLandsEachOfItsHitsOnce)
{
    auto info = GameInfo::shareInstance();
    auto barrager = info->getGameMonster(1);
    // Monster 1 gets ability 54 at groupRate 1, and the floor's HP of 1,000,000 keeps the enemy
    // alive through the round.
    barrager->userAbility = {54};
    barrager->groupRate = 1;
    info->getGameFloor(1)->floorHp = 1000000;
    auto screen = openFirstFloor();
    const int32_t enemyHp = screen->floor->getBattleCurrentHp();
    tapScreen();
    const auto round = screen->currentRound;
    ASSERT_NE(round, nullptr);
    // Up to 20 s in 100 ms steps, until the pointer moves again and the round's playback is over.
    for (int step = 0; step < 200 && !screen->battleBarView->isPointAnimal(); ++step)
        app->advance(100);
    ASSERT_FALSE(round->userAttacks.empty());
    const auto& barrage = *round->userAttacks[0];
    ASSERT_EQ(barrage.attackValues.size(), 5u);
    int64_t dealt = 0;
    for (int32_t value : barrage.attackValues) dealt += value;
    // The HP lost must equal the sum of the five hit values, so no hit is applied twice or
    // skipped; hits of 10, 12, 9, 11 and 8 must cost exactly 50 HP.
    EXPECT_EQ(enemyHp - screen->floor->getBattleCurrentHp(), dealt);
}

TEST_F(BattleControllerTest, WinningATowerFloorOpensTheRaffleWhoseCardCreditsTheReward)
{
    auto data = GameData::shareInstance();
    data->setTowerId(1);
    data->setFloorId(1);
    const int32_t level = data->getLevel();
    const auto exp = data->getExp();
    auto screen = openFirstFloor(1, 2);
    // Count of NotifyBattleEndNotify posts, read through the returned pointer after the battle.
    int* ended = countPosts("NotifyBattleEndNotify");
    playRounds(*screen, 40);
    ASSERT_TRUE(screen->raffleView);
    app->advance(3000);
    auto raffle = hosted<RaffleView>();
    ASSERT_EQ(raffle, screen->raffleView);
    // The reward is credited only when a card is turned, not when the raffle appears.
    EXPECT_FALSE(screen->battleReward->isDeal);
    tapView(*raffle->cards()[0]);
    EXPECT_TRUE(screen->battleReward->isDeal);
    // Level or experience must rise, and the selected floor moves on to 2.
    EXPECT_TRUE(data->getLevel() > level || data->getExp() > exp);
    EXPECT_EQ(data->getFloorId(), 2);
    app->advance(2600);
    // Floor 1 cannot go on at once: only the close button leaves.
    EXPECT_FALSE(raffle->nextButton()->isEnabled());
    tapView(*raffle->closeButton());
    app->advance(1100);
    // Closing announces the end of the battle once, removes the raffle, leaves battle mode and
    // takes the battle screen off the top.
    EXPECT_EQ(*ended, 1);
    EXPECT_EQ(raffle->superview(), nullptr);
    EXPECT_FALSE(GameData::extendInstance()->isInBattle);
    EXPECT_NE(manager->getLastController(), screen);
}

TEST_F(BattleControllerTest, TheRaffleOpensTheNextFloorOrTheSameOneAgain)
{
    struct Case {
        bool rebattle;
        int32_t floorId;
    };
    // Without a rebattle the raffle goes on to floor 4; with one it opens floor 3 again.
    for (const auto& c : {Case{false, 4}, Case{true, 3}}) {
        SCOPED_TRACE(c.rebattle);
        teamMember(0, 1, 2);
        auto floor = GameInfo::shareInstance()->getGameFloor(3);
        // Floor 3's HP of 1 lets the first rounds win.
        floor->floorHp = 1;
        floor->setBattleHp(0);
        setEnemyBar(3, 40, 400);
        auto screen = openBattle(1, 3);
        auto raffle = winAndTakeFirstCard(*screen);
        ASSERT_NE(raffle, nullptr);
        tapView(c.rebattle ? *raffle->rebattleButton() : *raffle->nextButton());
        app->advance(1100);
        auto next = std::dynamic_pointer_cast<BattleController>(manager->getLastController());
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, screen);
        EXPECT_EQ(next->floor->floorId, c.floorId);
        // Each pass pops its new screen without animation before the next battle opens.
        manager->NavigationController()->popViewController(false);
    }
}

TEST_F(BattleControllerTest, ANightmareWinDrawsTheRaffleAndGoesOnWithinTheNightmareTower)
{
    auto data = GameData::shareInstance();
    // Tower type 3 with nightmare tower and floor 1 selected; the screen must then open the floor
    // that getGameFloor(1, 3) returns.
    data->towerType = 3;
    data->selNightmareTowerId = 1;
    data->selNightmareFloorId = 1;
    auto floor = GameInfo::shareInstance()->getGameFloor(1, 3);
    floor->floorHp = 1;
    floor->floorAttack = 1;
    floor->setBattleHp(0);
    teamMember(0, 1, 2);
    // Opened through the manager with slot array 0 as its object, not through openBattle.
    manager->showViewWithObject(ViewTypeBattle, false, GameData::extendInstance()->getSelectSlotArray(0));
    app->runUntilIdle();
    auto screen = std::dynamic_pointer_cast<BattleController>(manager->getLastController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->floor, floor);
    auto raffle = winAndTakeFirstCard(*screen);
    ASSERT_NE(raffle, nullptr);
    // Nightmare floors may go on from the first one.
    ASSERT_TRUE(raffle->nextButton()->isEnabled());
    tapView(*raffle->nextButton());
    app->advance(1100);
    auto next = std::dynamic_pointer_cast<BattleController>(manager->getLastController());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, screen);
    // Going on moves the nightmare floor selection to 2 and opens floor 2 of tower 1.
    EXPECT_EQ(data->selNightmareFloorId, 2);
    EXPECT_EQ(next->floor->floorId, 2);
    EXPECT_EQ(next->floor->towerId, 1);
}

TEST_F(BattleControllerTest, AWonCardComesUpInPlaceOfTheBeatenMonster)
{
    auto screen = openFirstFloor();
    auto reward = std::make_shared<BattleReward>();
    reward->isWin = true;
    // A winning reward whose card is the floor's own monster.
    reward->rewMonsterCard = screen->floor->monsterId;
    bool ended = false;
    const auto monster = GameInfo::shareInstance()->getGameMonster(screen->floor->monsterId);
    // doGameEndAnimal adds a 96 by 96 icon for that monster at alpha 0; after 2000 ms the icon is
    // fully shown and the completion has run.
    screen->doGameEndAnimal(screen->view(), screen->monsterBgView, monster, reward, [&] { ended = true; });
    std::shared_ptr<MonsterIconView> icon;
    for (const auto& view : screen->view()->subviews())
        if (auto found = std::dynamic_pointer_cast<MonsterIconView>(view))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->bounds().size, (platform::Size{96, 96}));
    EXPECT_EQ(icon->getMonsterCard()->monsterId, screen->floor->monsterId);
    EXPECT_FLOAT_EQ(icon->alpha(), 0);
    app->advance(2000);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(icon->alpha(), 1);
}

TEST_F(BattleControllerTest, LosingShowsTheLossPopupAndClosesWithoutTheBattleEnd)
{
    // Slot 0 at level 0, against a floor with 100000 HP and 100000 attack.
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
    auto result = hosted<BattleResultView>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    // A loss shows no win view and no next button; OK closes the screen without posting the end of
    // the battle.
    EXPECT_EQ(result->winView, nullptr);
    EXPECT_EQ(result->btnNext, nullptr);
    tapView(*result->okButton());
    app->advance(2000);
    EXPECT_EQ(*ended, 0);
    EXPECT_EQ(result->superview(), nullptr);
    EXPECT_NE(manager->getLastController(), screen);
    EXPECT_FALSE(GameData::extendInstance()->isInBattle);
}

TEST_F(BattleControllerTest, WinningTheLastFloorOfTheLastTowerShowsTheClosingStoryOnce)
{
    auto info = GameInfo::shareInstance();
    int32_t lastTower = 1;
    // Probes tower ids upward until getGameTower returns nothing, so lastTower is the highest id
    // reached from 1 without a gap.
    while (info->getGameTower(lastTower + 1))
        ++lastTower;
    auto floor = info->getGameTower(lastTower)->floors.back();
    floor->floorHp = 1;
    floor->floorAttack = 1;
    floor->setBattleHp(0);
    setEnemyBar(floor->floorId, 40, 400);
    // Won twice: the first time the closing story shows and the config records that it was shown;
    // the second time it stays away.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        teamMember(0, 1, 2);
        auto screen = openBattle(lastTower, floor->floorId);
        auto raffle = winAndTakeFirstCard(*screen);
        ASSERT_NE(raffle, nullptr);
        tapView(*raffle->closeButton());
        app->advance(1100);
        auto story = hosted<CloseStoryView>();
        if (time == 1) {
            EXPECT_EQ(story, nullptr);
            break;
        }
        ASSERT_NE(story, nullptr);
        EXPECT_TRUE(GameInfo::configInstance()->getEndStoreShowed());
        // 3600 ms pass before the story is tapped away.
        app->advance(3600);
        tapView(*story);
        app->advance(1100);
        EXPECT_EQ(story->superview(), nullptr);
    }
}

TEST_F(BattleControllerTest, ANewPlayerSeesTheFirstTipThenTheSecondThenNone)
{
    GameData::shareInstance()->isNewer = 1;
    auto share = BHShareData::shareInstance();
    // Each pass opens a fresh battle; the empty key marks the third pass, where no tip may show.
    for (const char* key : {"firstBattleTip", "secondBattleTip", ""}) {
        SCOPED_TRACE(key);
        teamMember(0, 1);
        auto screen = openBattle(1, 1);
        auto tip = hosted<BattleTutorialView>();
        if (*key == 0) {
            EXPECT_EQ(tip, nullptr);
            break;
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->textLabel()->text(), GameBase::getLocalString(key));
        // The tip is removed and the screen popped, so the next opening is a new battle.
        tip->removeFromSuperview();
        manager->NavigationController()->popViewController(false);
    }
    // After the two tips, both of their flags are set in BHShareData.
    EXPECT_TRUE(share->getData("IsFirstBattle"));
    EXPECT_TRUE(share->getData("IsSecondBattle"));
}

TEST_F(BattleControllerTest, CardsAndTheEnemyStripOpenTheSkillListsAndTheEndingClosesThem)
{
    auto screen = openFirstFloor();
    // Tapping a team card opens its skill pop-up as screen->skillPopView; tapping the enemy strip
    // opens the enemy's, held by bloodView's skill view.
    tapView(*screen->panelView->getCardView(0));
    ASSERT_NE(screen->skillPopView, nullptr);
    EXPECT_EQ(hosted<SkillPopView>(), screen->skillPopView);
    screen->skillPopView->removeFromSuperview();
    tapView(*screen->bloodView);
    auto enemySkills = hosted<SkillPopView>();
    ASSERT_NE(enemySkills, nullptr);
    EXPECT_EQ(screen->bloodView->skillView()->skillPopView(), enemySkills);
    // clearViewBeforeEnd removes any open skill pop-up within 300 ms.
    screen->clearViewBeforeEnd();
    app->advance(300);
    EXPECT_EQ(hosted<SkillPopView>(), nullptr);
}

TEST_F(BattleControllerTest, LeavingBeforeTheFirstRoundCostsNothing)
{
    auto screen = openFirstFloor();
    auto data = GameData::shareInstance();
    const int32_t crystals = data->getToken();
    int* ended = countPosts("NotifyBattleEndNotify");
    // Closing before any tap announces the end of the battle once and leaves the crystals
    // unchanged.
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
    // onBloodClick(2) spends one potion2: the member's HP rises above half, the round records one
    // use and the group button turns off.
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
    // With nobody hurt, onBloodClick(2) spends nothing and records no use.
    screen->onBloodClick(2);
    EXPECT_EQ(data->getPotion2(), 1);
    EXPECT_EQ(screen->currentRound->usedPotion, 0);
}

TEST_F(BattleControllerTest, APotionNotHeldIsNeitherDrunkNorCounted)
{
    auto member = teamMember(0, 1, 2);
    auto data = GameData::shareInstance();
    data->setPotion(0);
    data->setPotion2(0);
    auto screen = openBattle(1, 1);
    app->advance(1100);
    const int32_t hurt = member->getSlotHp() / 2;
    member->setCurrentHp(hurt);
    // Kinds 2 and 1 from the screen and kind 1 from the member's card all fail with none held, so
    // the HP and the use count stay as they were.
    screen->onBloodClick(2);
    screen->onBloodClick(1);
    auto card = screen->panelView->getCardView(member->vsIndex);
    ASSERT_NE(card, nullptr);
    screen->panelView->onBloodClick(*card, member->monsterId, 1);
    app->advance(100);
    EXPECT_EQ(member->getBattleCurrentHp(), hurt);
    EXPECT_EQ(screen->currentRound->usedPotion, 0);
}

TEST_F(BattleControllerTest, TheInvinciblePotionDoesNothingWhenNoneIsHeld)
{
    auto member = teamMember(0, 1, 2);
    auto data = GameData::shareInstance();
    data->setPotion3(0);
    auto screen = openBattle(1, 1);
    app->advance(1100);
    const auto buffs = member->getBuffSkills().size();
    // Kind 3 with none held leaves the count at 0 and adds no buff to the member.
    screen->onBloodClick(3);
    EXPECT_EQ(data->getPotion3(), 0);
    EXPECT_EQ(member->getBuffSkills().size(), buffs);
}

TEST_F(BattleControllerTest, TheSingleHealWithEverybodyAtFullHpKeepsThePointerMoving)
{
    GameData::shareInstance()->setPotion(1);
    auto screen = openFirstFloor();
    // With everybody at full HP, the single heal puts both the screen and the panel in blood mode,
    // but the pointer keeps running.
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
    // With a member at 1 HP, the single heal stops the pointer; the next tap leaves blood mode and
    // restarts the pointer without playing a round.
    screen->onBloodClick(1);
    EXPECT_FALSE(screen->battleBarView->isPointAnimal());
    tapScreen();
    EXPECT_FALSE(screen->isBloodMode);
    EXPECT_TRUE(screen->battleBarView->isPointAnimal());
    EXPECT_EQ(screen->battleData->getRoundCount(), 0);
}

}  // namespace

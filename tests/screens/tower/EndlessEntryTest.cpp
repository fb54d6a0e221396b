/*
 * Tests the endless tower's entry questions on the tower screen and the ranking button on the
 * endless screen. SetUp gives every test 2 keys and 5 crystals. A test opens the tower and asks
 * the controller for the key or re-entry message, answers it by tapping a button or beside the
 * box, and then checks GameEndless's state and floor, the player's keys and crystals, and which
 * controller is on top. Endless floor ids count up from 100001 for the first floor.
 */
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "TowerScreenTest.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/endless/GameEndless.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/social/ranking/RankingView.h"
#include "screens/tower/EndlessTowerController.h"
#include "screens/tower/TowerController.h"

namespace {
// Where the key counter sits in the strip's list of counters.
constexpr int kKeyIndex = 5;
}  // namespace

// The endless entry's questions on the tower screen, and the endless tower's ranking button.
class EndlessEntryTest : public TowerScreenTest {
protected:
    // The key and crystal counts set here are the baseline that each case compares its spending
    // against.
    void SetUp() override
    {
        TowerScreenTest::SetUp();
        standOn(4, 95);
        gameData->addExistString("endless_first_key");
        gameData->setEndlessKey(2);
        gameData->setToken(5);
    }
    // Running until idle lets the deferred build of the tower screen finish before its controller
    // is read.
    std::shared_ptr<TowerController> openTower()
    {
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeTower, false);
        app->runUntilIdle();
        return std::dynamic_pointer_cast<TowerController>(manager->getLastController());
    }
    // The last run ended on floor 25 with a best combo of 30.
    static void endedRunOnFloor25()
    {
        auto endless = GameEndless::shareInstance();
        endless->endlessState = GameEndless::ended;
        endless->floorId = 100025;
        endless->curMaxCombo = 30;
    }
    // Runs until idle first, so a box opened by deferred work is already hosted when it is looked
    // up.
    std::shared_ptr<PopMsgView> message()
    {
        app->runUntilIdle();
        return hostedPopup<PopMsgView>();
    }
    bool onEndlessScreen() { return std::dynamic_pointer_cast<EndlessTowerController>(manager->getLastController()) != nullptr; }
};

TEST_F(EndlessEntryTest, TheKeyQuestionShowsTheKeyCounterAloneAndOnlySureGoesOn)
{
    auto screen = openTower();
    for (bool sure : {false, true}) {
        SCOPED_TRACE(sure);
        screen->msgKeyEndless();
        auto box = message();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->content(), GameBase::getLocalString("endlessKeyMsg"));
        std::shared_ptr<OwnItemControl> strip;
        for (auto& view : box->subviews())
            if (auto found = std::dynamic_pointer_cast<OwnItemControl>(view)) strip = found;
        ASSERT_NE(strip, nullptr);
        // The counter strip spans the box's 320-point width, 50 points from its top and 44 points
        // high.
        EXPECT_EQ(strip->frame(), (platform::Rect{0, 50, 320, 44}));
        auto* key = strip->viewWithTag(OwnItemControl::kIconTag + kKeyIndex);
        ASSERT_NE(key, nullptr);
        EXPECT_FLOAT_EQ(key->superview()->frame().x(), 5);
        auto* count = dynamic_cast<platform::Label*>(strip->viewWithTag(OwnItemControl::kCountTag + kKeyIndex));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), "2");
        for (int other = 0; other < kKeyIndex; ++other) EXPECT_EQ(strip->viewWithTag(OwnItemControl::kIconTag + other), nullptr);
        // Closing spends nothing and leaves the player on the tower screen.
        if (!sure) {
            tapView(*box->closeButton());
            app->advance(500);
            EXPECT_EQ(gameData->getEndlessKey(), 2);
            EXPECT_FALSE(onEndlessScreen());
            continue;
        }
        // No ended run to re-enter: Sure starts a new run from the first floor at once.
        tapView(*box->sureButton());
        app->runUntilIdle();
        EXPECT_TRUE(onEndlessScreen());
        EXPECT_EQ(GameEndless::shareInstance()->floorId, 100001);
        EXPECT_EQ(gameData->getEndlessKey(), 1);
    }
}

TEST_F(EndlessEntryTest, TheReEntryOfferStartsARunOnlyFromItsButtons)
{
    enum Answer { Sure, Cancel, Close, TouchBeside };
    struct Case {
        Answer answer;
        bool runs;
        int floorId, keys, crystals;
    };
    // Sure re-enters at floor 21 for a key and 2 crystals. Cancel starts over at 100001 for a key
    // only. Closing or touching outside the box changes nothing and keeps floor 100025.
    for (auto c : std::vector<Case>{{Sure, true, 100021, 1, 3},
                                    {Cancel, true, 100001, 1, 5},
                                    {Close, false, 100025, 2, 5},
                                    {TouchBeside, false, 100025, 2, 5}}) {
        SCOPED_TRACE(c.answer);
        gameData->setEndlessKey(2);
        gameData->setToken(5);
        endedRunOnFloor25();
        auto screen = openTower();
        screen->msgEndless();
        auto box = message();
        ASSERT_NE(box, nullptr);
        // The box text is endlessEnterInfo filled with the 2 keys, the combo sentence holding 30,
        // and re-entry floor 21.
        const std::string combo = platform::format(GameBase::getLocalString("endlessEnterComboInfo"), {30});
        EXPECT_EQ(box->content(), platform::format(GameBase::getLocalString("endlessEnterInfo"), {2, combo, 21}));
        if (c.answer == Sure) tapView(*box->sureButton());
        if (c.answer == Cancel) tapView(*box->cancelButton());
        if (c.answer == Close) tapView(*box->closeButton());
        // (160, 20) lies above the box, so this tap touches beside it.
        if (c.answer == TouchBeside) app->tap({160, 20});
        app->advance(500);
        auto endless = GameEndless::shareInstance();
        EXPECT_EQ(endless->endlessState == GameEndless::running, c.runs);
        EXPECT_EQ(endless->floorId, c.floorId);
        EXPECT_EQ(gameData->getEndlessKey(), c.keys);
        EXPECT_EQ(gameData->getToken(), c.crystals);
        EXPECT_EQ(onEndlessScreen(), c.runs);
        // Every answer, including the touch beside, must leave no message box behind.
        EXPECT_EQ(hostedPopup<PopMsgView>(), nullptr);
        endless->endlessState = GameEndless::ended;
    }
}

TEST_F(EndlessEntryTest, TooFewCrystalsForTheReEntryOfferTheMall)
{
    // One crystal is below the 2 that the re-entry costs. Sure then opens the mall offer, and no
    // key, crystal or run is used.
    gameData->setToken(1);
    endedRunOnFloor25();
    auto screen = openTower();
    screen->msgEndless();
    tapView(*message()->sureButton());
    auto offer = message();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->content(), GameBase::getLocalString("navigateMarket"));
    EXPECT_EQ(gameData->getEndlessKey(), 2);
    EXPECT_EQ(gameData->getToken(), 1);
    EXPECT_EQ(GameEndless::shareInstance()->endlessState, GameEndless::ended);
    EXPECT_FALSE(onEndlessScreen());
}

TEST_F(EndlessEntryTest, TheRankingButtonOpensTheRanking)
{
    // Starting a run first gives the endless screen a tower to show.
    GameEndless::shareInstance()->enterEndless(0, 0);
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeEndlessTower, false);
    app->runUntilIdle();
    auto screen = std::dynamic_pointer_cast<EndlessTowerController>(manager->getLastController());
    ASSERT_NE(screen, nullptr);
    auto* button = screen->view()->viewWithTag(EndlessTowerController::kRankingTag);
    ASSERT_NE(button, nullptr);
    tapView(*button);
    app->runUntilIdle();
    auto ranking = hostedPopup<RankingView>();
    ASSERT_NE(ranking, nullptr);
    // The ranking opens in its normal mode, not top mode, with the endless ranking title in its
    // rank label.
    EXPECT_FALSE(ranking->isTopMode());
    EXPECT_EQ(ranking->rankLabel()->text(), GameBase::getLocalString("endlessMyRanking"));
}

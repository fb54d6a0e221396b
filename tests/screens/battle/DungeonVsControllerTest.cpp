/*
 * Tests the dungeon versus screen, opened over the lab screen on a dungeon tower that the fixture
 * loads with five offers. Tests tap grid cards found by tag 10000 plus their index, and read the
 * marks from each DungeonCardView. They also check the chosen monsters on the screen's panel and
 * any visible message box on the host. Choosing stops at three positions, a second copy of a
 * chosen monster is refused with a message, and confirming only checks how many are chosen.
 */
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BattleScreenTest.h"
#include "model/GameBase.h"
#include "model/world/dungeon/DungeonTower.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/dungeon/VsItem.h"
#include "screens/battle/DungeonCardView.h"
#include "screens/battle/DungeonVsController.h"
#include "screens/battle/UserPanelView.h"
#include "screens/tower/bars/BottomBarView.h"

// The full-screen form of the dungeon versus popup (screen 15), on the loaded dungeon's offers.
class DungeonVsControllerTest : public BattleScreenTest {
protected:
    void SetUp() override
    {
        BattleScreenTest::SetUp();
        auto content = std::make_shared<DungeonTower>();
        // Monsters 1 to 4, and monster 2 offered a second time.
        for (int32_t monsterId : {1, 2, 3, 4, 2}) {
            auto offer = VsItem::create();
            offer->monsterId = monsterId;
            offer->isSelected = true;
            // Each offer arrives selected at position 0, yet the screen is expected to show every
            // one unmarked.
            offer->vsIndex = 0;
            content->vsmonsters.push_back(offer);
        }
        // Installed on the shared GameDungeon, which the screen reads when it opens.
        GameDungeon::shareInstance()->dungeonTower = content;
    }
    std::shared_ptr<DungeonVsController> open()
    {
        // The lab screen is opened first and the versus screen over it; closing is expected to
        // leave the versus screen.
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeDungeonVs, false);
        app->runUntilIdle();
        return std::dynamic_pointer_cast<DungeonVsController>(manager->getLastController());
    }
    void tap(platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }
    void tapCard(DungeonVsController& screen, int index)
    {
        // Cards carry tag 10000 plus their index in the offers.
        auto* card = screen.grid()->viewWithTag(10000 + index);
        ASSERT_NE(card, nullptr);
        tap(*card);
    }
    bool marked(DungeonVsController& screen, int index)
    {
        // A reference cast, so it throws std::bad_cast if that tag holds any other view.
        return dynamic_cast<DungeonCardView&>(*screen.grid()->viewWithTag(10000 + index)).isSelected();
    }
    std::shared_ptr<PopMsgView> message()
    {
        for (auto& view : host().subviews())
            if (auto box = std::dynamic_pointer_cast<PopMsgView>(view); box && box->alpha() > 0) return box;
        return nullptr;
    }
};

TEST_F(DungeonVsControllerTest, ShowsTheOffersUnmarkedWithTheTopBarAndTheDungeonTab)
{
    auto screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->offers().size(), 5u);
    for (int index = 0; index < 5; ++index) EXPECT_FALSE(marked(*screen, index)) << index;
    // Three to a row.
    EXPECT_EQ(screen->grid()->viewWithTag(10003)->frame().origin, (platform::Point{3, 123}));
    EXPECT_FALSE(manager->gameTopView()->isHidden());
    EXPECT_TRUE(manager->bottomBarView()->isHidden());
    EXPECT_EQ(BottomBarView::shared()->getSelectIndex(), BottomBarView::TabDungeon);
}

TEST_F(DungeonVsControllerTest, ChoosesAtMostThreeDifferentMonstersAndRefillsAFreedPosition)
{
    auto screen = open();
    for (int index : {0, 1, 2}) tapCard(*screen, index);
    // A fourth choice is ignored without a message.
    tapCard(*screen, 3);
    EXPECT_FALSE(marked(*screen, 3));
    EXPECT_EQ(message(), nullptr);
    // Unmarking the second card frees position 1.
    tapCard(*screen, 1);
    EXPECT_FALSE(marked(*screen, 1));
    // The second monster 2 may take the freed middle position.
    tapCard(*screen, 4);
    EXPECT_TRUE(marked(*screen, 4));
    // The duplicate monster 2 takes the freed position 1, and the panel's card 1 holds its slot.
    EXPECT_EQ(screen->offers()[4]->vsIndex, 1);
    EXPECT_EQ(screen->panel()->getCardView(1)->slotInfo(), screen->offers()[4]->slotInfo);
    tapCard(*screen, 2);
    // Offer 4 already holds monster 2, so choosing offer 1 (also monster 2) brings up the repeat
    // message with sure and cancel and leaves the card unmarked.
    tapCard(*screen, 1);
    auto repeat = message();
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->content(), GameBase::getLocalString("dungeonRepeatInfo"));
    EXPECT_EQ(repeat->popStyle(), PopMsgView::SureAndCancel);
    EXPECT_FALSE(marked(*screen, 1));
}

TEST_F(DungeonVsControllerTest, ConfirmingOnlyChecksTheNumberChosenAndCloseGoesBack)
{
    auto screen = open();
    struct Case {
        int chosen;
        const char* key;
        int style;
    };
    // With none chosen, a sure-only notice is shown; with one chosen, the battle prompt is shown
    // with sure and cancel.
    for (auto c : std::vector<Case>{{0, "VsMonsterNullText", PopMsgView::SureOnly}, {1, "MonsteBattleMsg", PopMsgView::SureAndCancel}}) {
        SCOPED_TRACE(c.key);
        if (c.chosen) tapCard(*screen, 0);
        tap(*screen->confirmButton());
        auto box = message();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->content(), GameBase::getLocalString(c.key));
        EXPECT_EQ(box->popStyle(), c.style);
        tap(*box->sureButton());
        // 500 ms lets the box fade out, so the next message() call finds no stale box.
        app->advance(500);
    }
    // Nothing starts: the screen stays.
    EXPECT_EQ(manager->getLastController(), screen);
    tap(*screen->closeButton());
    app->runUntilIdle();
    // Close leaves the versus screen for the one below it.
    EXPECT_NE(manager->getLastController(), screen);
}

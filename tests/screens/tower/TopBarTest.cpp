/*
 * Tests the shared top bar GameTopView and its level panel. It checks their place among the host's
 * subviews, the counter layout, and labels that follow GameData setters. It also checks the
 * experience bar's width and the cost style of TopEnergyView. Each setter is read back straight
 * away, with no clock advance, so the panels are expected to update as the setters run. A
 * TopEnergyView follows changes only when its tag is kTagBase plus its own index.
 */
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "TowerScreenTest.h"
#include "model/player/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/tower/bars/GameTopView.h"
#include "screens/tower/bars/LvProcessView.h"
#include "screens/tower/bars/TopEnergyView.h"
#include "screens/tower/bars/TopLevelView.h"

class TopBarTest : public TowerScreenTest {
protected:
    // Both helpers fetch the shared bar anew on each call, so they always see the instance the
    // view manager holds.
    std::shared_ptr<GameTopView> bar() { return GameTopView::shared(); }
    std::shared_ptr<TopLevelView> panel() { return bar()->levelView(); }
};

TEST_F(TopBarTest, ViewManagerHoldsTheSharedBarsAboveTheScreens)
{
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->frame(), (platform::Rect{0, 0, 320, 48}));
    auto& hosted = host().subviews();
    // The bottom bar must come earlier in the host's subviews than the top bar, so that the top
    // bar is drawn over it.
    auto topAt = std::find(hosted.begin(), hosted.end(), manager->gameTopView());
    auto bottomAt = std::find(hosted.begin(), hosted.end(), manager->bottomBarView());
    ASSERT_NE(topAt, hosted.end());
    EXPECT_LT(bottomAt, topAt);
    for (int index = 1; index <= 5; ++index) {
        auto counter = bar()->energyView(index);
        ASSERT_NE(counter, nullptr);
        // Counters step 36 points from 118: index 1 sits at 118 and index 5 at 118 + 36 * 4 = 262.
        EXPECT_EQ(counter->frame().x(), 118 + 36 * (index - 1));
    }
}

TEST_F(TopBarTest, CrystalsAndLevelRefreshThePanelTogether)
{
    gameData->setToken(77);
    EXPECT_EQ(panel()->tokenLabel()->text(), "77");
    EXPECT_TRUE(panel()->tokenIcon()->isAnimating());
    gameData->setLevel(9);
    EXPECT_EQ(panel()->levelLabel()->text(), "Lv.9");
}

TEST_F(TopBarTest, FragmentsFollowChipAndClip)
{
    gameData->setChip(12);
    EXPECT_EQ(panel()->chipLabel()->text(), "12");
    // addClip adds onto the chip count shown by the same label, so 12 + 3 shows as 15.
    gameData->addClip(3);
    EXPECT_EQ(panel()->chipLabel()->text(), "15");
    EXPECT_TRUE(panel()->chipIcon()->isAnimating());
}

TEST_F(TopBarTest, ExperienceBarNeverNarrowerThanItsCaps)
{
    // Level 1 needs 20 experience points.
    struct Case {
        int exp;
        float width;
    };
    auto fill = panel()->progressView()->fillView();
    // The width is exp / 20 * 60 but never below 9, which holds the end caps. So 10 gives 30, 17
    // gives 51 and 20 gives 60, while 3 gives exactly 9 and 0 or 2 are floored to 9.
    for (auto [exp, width] : std::vector<Case>{{0, 9}, {2, 9}, {3, 9}, {10, 30}, {17, 51}, {20, 60}}) {
        SCOPED_TRACE(exp);
        gameData->setExp(exp);
        EXPECT_FLOAT_EQ(fill->frame().width(), width);
        EXPECT_FLOAT_EQ(fill->frame().x(), 0);
    }
}

TEST_F(TopBarTest, EnergyCountersFollowOnlyTheirOwnEnergy)
{
    auto third = bar()->energyView(3);
    gameData->setEnergy3(41);
    EXPECT_EQ(third->numberLabel()->text(), "41");
    // Neither energy 2 nor tokens move counter 3, while counter 2 shows its own new value.
    gameData->setEnergy2(5);
    gameData->setToken(99);
    EXPECT_EQ(third->numberLabel()->text(), "41");
    EXPECT_EQ(bar()->energyView(2)->numberLabel()->text(), "5");
}

TEST_F(TopBarTest, OnlyACounterTaggedWithItsIndexFollowsChanges)
{
    auto tagged = TopEnergyView::initWithIndex({0, 0, 50, 20}, 6, true);
    // Only the tag kTagBase + 6 makes this counter follow. The untagged twin keeps its starting
    // text through both token changes.
    tagged->setTag(TopEnergyView::kTagBase + 6);
    auto untagged = TopEnergyView::initWithIndex({0, 0, 50, 20}, 6, true);
    gameData->setToken(5);
    EXPECT_EQ(untagged->numberLabel()->text(), "30");
    gameData->setToken(55);
    EXPECT_EQ(tagged->numberLabel()->text(), "55");
    EXPECT_EQ(untagged->numberLabel()->text(), "30");
}

TEST_F(TopBarTest, CostStyleShowsWhatItsOwnerSetsInRedWhenShort)
{
    // The false flag makes a cost counter that starts empty and shows only the text its owner
    // passes to updateText. The bool paints it red when true and light grey otherwise, and a dust
    // change does not overwrite it.
    auto cost = TopEnergyView::initWithIndex({0, 0, 50, 20}, 8, false);
    cost->setTag(TopEnergyView::kTagBase + 8);
    EXPECT_EQ(cost->numberLabel()->text(), "");
    cost->updateText("12", true);
    EXPECT_EQ(cost->numberLabel()->textColor(), platform::Color::rgb(255, 0, 0));
    cost->updateText("12", false);
    EXPECT_EQ(cost->numberLabel()->textColor(), platform::Color::rgb(230, 230, 230));
    gameData->setDust(3);
    EXPECT_EQ(cost->numberLabel()->text(), "12");
}

TEST_F(TopBarTest, TheLevelPanelOpensTheMall)
{
    // The tower screens are left for the lab before the tap, so the mall is seen to open from
    // elsewhere.
    manager->showView(ViewTypeLab, false);
    auto button = panel()->addButton();
    // The add button reaches 5 points past the chip label's right edge.
    EXPECT_EQ(button->frame().width(), panel()->chipLabel()->frame().maxX() + 5);
    tapView(*button);
    EXPECT_EQ(manager->getLastView(), ViewTypeMall);
}

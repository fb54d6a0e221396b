/*
 * Tests the energy islands screen: harvesting, the rest after a harvest, the crystal refill offer,
 * tutorial taps, transparent hit areas and the time-left bar. Taps reach an island through the app
 * window at a point where the island's hit test succeeds. Energy counts are set on GameData before
 * the screen opens, and later reads of GameData show what a tap spent or gained. The app clock is
 * advanced to check the two-second rest.
 */
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "TowerScreenTest.h"
#include "model/player/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/island/CollectController.h"
#include "screens/tower/island/IslandView.h"
#include "screens/tower/island/TimeSpanProgressBar.h"

class EnergyIslandTest : public TowerScreenTest {
protected:
    // Opens the Lab first, then the collect screen above it, and runs until idle so the islands
    // are built.
    std::shared_ptr<CollectController> openIsland()
    {
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeCollect, false);
        app->runUntilIdle();
        return std::dynamic_pointer_cast<CollectController>(manager->getLastController());
    }
    // A tap on an opaque point of the island's picture.
    void tapIsland(IslandView& island)
    {
        // Transparent parts of the picture let touches through, so the scan starts at half height
        // and a quarter width and steps 2 points until hitTest accepts a point. That point is then
        // converted to window coordinates for the tap.
        auto picture = island.pictureView()->image();
        ASSERT_NE(picture, nullptr);
        const platform::Size size = picture->size();
        for (float y = size.height / 2; y < size.height; y += 2)
            for (float x = size.width / 4; x < size.width; x += 2)
                if (island.hitTest({x, y})) {
                    app->tap(island.convertPointToView({x, y}, &app->window()));
                    return;
                }
        FAIL() << "no opaque point on island " << island.tag();
    }

};

TEST_F(EnergyIslandTest, HarvestSpendsEnergyAndRestsTheIslandTwoSeconds)
{
    gameData->setEnergyMax(20);
    gameData->setEnergyCount(20);
    auto screen = openIsland();
    ASSERT_NE(screen, nullptr);
    // Opening the islands also selects the island tab of the bottom bar.
    EXPECT_EQ(BottomBarView::shared()->getSelectIndex(), BottomBarView::TabIsland);
    EXPECT_EQ(screen->energyCountLabel()->text(), "20/20");
    auto fire = screen->island(1);
    const int before = gameData->getEnergy1();
    // A harvest spends one energy, 20 to 19, and adds 1 or 3 to the island's store. The island's
    // label shows the same gain as "+1" or "+3".
    tapIsland(*fire);
    EXPECT_EQ(gameData->getEnergyCount(), 19);
    EXPECT_EQ(screen->energyCountLabel()->text(), "19/20");
    const int gained = gameData->getEnergy1() - before;
    EXPECT_TRUE(gained == 1 || gained == 3);
    EXPECT_EQ(fire->increasementLabel()->text(), "+" + std::to_string(gained));
    // After a harvest the island ignores taps and shows its progress bar. It is still locked at
    // 1000 ms and unlocks at 2000 ms, when its title shows again.
    EXPECT_FALSE(fire->isUserInteractionEnabled());
    EXPECT_FALSE(fire->progressBar()->isHidden());
    app->advance(1000);
    EXPECT_FALSE(fire->isUserInteractionEnabled());
    app->advance(1000);
    EXPECT_TRUE(fire->isUserInteractionEnabled());
    EXPECT_FALSE(fire->titleLabel()->isHidden());
}

TEST_F(EnergyIslandTest, WithoutEnergyATapOffersTheRefillAndSpendsNothing)
{
    gameData->setEnergyMax(20);
    gameData->setEnergyCount(0);
    auto screen = openIsland();
    const int water = gameData->getEnergy2();
    // With no energy, the tap on island 2 adds nothing to its store and opens the crystal refill
    // offer instead.
    tapIsland(*screen->island(2));
    EXPECT_EQ(gameData->getEnergy2(), water);
    auto offer = hostedPopup<PopMsgView>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->popStyle(), PopMsgView::CostCrystal);
    // Crystals are set only after the offer is up; Sure fills energy to the 20 maximum for 5 of
    // the 50.
    gameData->setToken(50);
    tapView(*offer->sureButton());
    EXPECT_EQ(gameData->getEnergyCount(), 20);
    EXPECT_EQ(gameData->getToken(), 45);
}

TEST_F(EnergyIslandTest, ThePanelOffersTheRefillOnlyBelowTheMaximum)
{
    gameData->setEnergyMax(20);
    gameData->setEnergyCount(20);
    auto screen = openIsland();
    // At the maximum the panel opens nothing; at 12 of 20 it offers the refill.
    tapView(*screen->energyPanel());
    EXPECT_EQ(hostedPopup<PopMsgView>(), nullptr);
    gameData->setEnergyCount(12);
    tapView(*screen->energyPanel());
    EXPECT_NE(hostedPopup<PopMsgView>(), nullptr);
}

TEST_F(EnergyIslandTest, TutorialTapsAreStepsWithOrWithoutEnergy)
{
    gameData->setEnergyCount(0);
    auto screen = openIsland();
    // The tutorial flag is set after the screen opens. With zero energy the tap still posts one
    // hide-arrow and one next-step notification.
    gameData->isNewer = 1;
    auto hide = countPosts("NotifyHideToturialArrow");
    auto next = countPosts("NotifyToturialNext");
    tapIsland(*screen->island(5));
    EXPECT_EQ(*hide, 1);
    EXPECT_EQ(*next, 1);
}

TEST_F(EnergyIslandTest, TransparentCornersLetTouchesThroughAndUnknownTypesAreEmpty)
{
    // The corner point (0, 0) of the picture is transparent, so hitTest passes the touch on.
    auto island = IslandView::initWithPowerType(1, {0, 0}, {41, 16}, nullptr, platform::Color::white());
    EXPECT_EQ(island->hitTest({0, 0}), nullptr);
    // Power type 9 builds no picture or labels at all.
    auto empty = IslandView::initWithPowerType(9, {10, 10}, {0, 0}, nullptr, platform::Color::white());
    EXPECT_TRUE(empty->subviews().empty());
}

TEST_F(EnergyIslandTest, TheBarPrintsTheTimeLeft)
{
    struct Case {
        float max;
        float progress;
        std::string text;
    };
    auto bar = TimeSpanProgressBar::initWithFrame({0, 0, 55, 7});
    // The values behave as milliseconds left, max minus progress, rounded up. 1,500 shows 2s and
    // 59,999 shows 60s. 60,000 shows 1m 0s, and 7,199,000 (1 h 59 m 59 s) shows 1h 59m without
    // seconds. A bar with progress at its maximum still reads 1s.
    for (const auto& [max, progress, text] : std::vector<Case>{{10000, 8500, "2s"},
                                                               {10000, 10000, "1s"},
                                                               {60000, 1, "60s"},
                                                               {120000, 60000, "1m 0s"},
                                                               {7200000, 1000, "1h 59m"}}) {
        SCOPED_TRACE(text);
        bar->setMaxValue(max);
        bar->setProgress(progress);
        EXPECT_EQ(bar->leftTimeLabel()->text(), text);
    }
    // Progress is clamped to the range 0 to the maximum.
    bar->setMaxValue(100);
    bar->setProgress(-5);
    EXPECT_EQ(bar->progress(), 0);
    bar->setProgress(500);
    EXPECT_EQ(bar->progress(), 100);
    // With a zero maximum the trunk still keeps a 9-point width.
    bar->setMaxValue(0);
    bar->setProgress(0);
    EXPECT_EQ(bar->trunk()->frame().width(), 9);
}

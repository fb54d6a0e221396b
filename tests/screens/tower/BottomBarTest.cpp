/*
 * Checks the bottom tab bar of the tower screens: its layout and badges, which screen each tab
 * pushes above the lab, the endless tower while a run is on, taps on the tab already selected, the
 * delegate's veto, tutorial notifications for a new player, and selecting a tab from code. SetUp
 * opens the lab screen and selects the lab tab without a click, so each test starts with a stack
 * of {2} and the lab selected. Tabs are tapped through the window by their tag, which is
 * kTabTagBase plus the index.
 */
#include "TowerScreenTest.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "platform/ui/Button.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/bars/BottomBarViewDelegate.h"

namespace {
// Records every tab index it is asked about and answers with `answer`.
class VetoingDelegate : public BottomBarViewDelegate {
public:
    bool onBottomButtonClick(int index) override
    {
        asked.push_back(index);
        return answer;
    }
    bool answer = true;
    std::vector<int> asked;
};
}  // namespace

class BottomBarTest : public TowerScreenTest {
protected:
    void SetUp() override
    {
        TowerScreenTest::SetUp();
        manager->showView(ViewTypeLab, false);
        // Selecting with false, false goes past the click path, so no delegate is asked and no
        // screen is switched.
        bar()->setSelectIndex(BottomBarView::TabLab, false, false);
    }
    std::shared_ptr<BottomBarView> bar() { return BottomBarView::shared(); }
    bool tapTab(int index) { return app->tapTag(BottomBarView::kTabTagBase + index); }
};

TEST_F(BottomBarTest, FiveTabsAlongTheBottomWithHiddenBadges)
{
    ASSERT_NE(bar(), nullptr);
    // The bar spans the full 320-point width across the bottom 58 points of a 568-point screen.
    EXPECT_EQ(bar()->frame(), (platform::Rect{0, 568 - 58, 320, 58}));
    // Buttons start at x 20 and y 10, and each begins 5 points after the previous one's right
    // edge; the fifth must end by 300.
    float x = 20;
    EXPECT_LE(bar()->buttonAt(4)->frame().maxX(), 300);
    for (int tab = 0; tab < BottomBarView::kTabCount; ++tab) {
        auto button = bar()->buttonAt(tab);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->frame().x(), x);
        EXPECT_EQ(button->frame().y(), 10);
        x += button->frame().width() + 5;
        EXPECT_TRUE(button->viewWithTag(BottomBarView::kBadgeTag)->isHidden());
    }
    // Passing true shows the badge on that tab only.
    bar()->showNewAtIndex(2, true);
    EXPECT_FALSE(bar()->buttonAt(2)->viewWithTag(BottomBarView::kBadgeTag)->isHidden());
}

TEST_F(BottomBarTest, EachTabOpensItsScreenAboveTheLab)
{
    struct Case {
        int tab;
        std::vector<int> stack;
    };
    // The dungeon list asks the server at once; without one its failure message covers the screen.
    for (auto& [tab, stack] : std::vector<Case>{{BottomBarView::TabIsland, {2, 3}},
                                                {BottomBarView::TabTower, {2, 4}},
                                                {BottomBarView::TabMall, {2, 5}},
                                                {BottomBarView::TabLab, {2}},
                                                {BottomBarView::TabDungeon, {2, 13}}}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(tapTab(tab));
        // Tabs are tapped one after another without going back, so each expected stack shows the
        // new screen taking the previous one's place above the lab.
        EXPECT_EQ(stackTypes(), stack);
        EXPECT_EQ(bar()->getSelectIndex(), tab);
    }
}

TEST_F(BottomBarTest, TowerTabOpensTheEndlessTowerWhileARunIsOn)
{
    // While isEndless is set, the tower tab pushes 16 instead of 4.
    GameData::extendInstance()->isEndless = true;
    tapTab(BottomBarView::TabTower);
    EXPECT_EQ(stackTypes(), (std::vector<int>{2, 16}));
}

TEST_F(BottomBarTest, TappingTheSelectedTabDoesNothing)
{
    // Mix is pushed over the lab while the lab tab stays selected. Tapping the lab tab then keeps
    // Mix on top and posts no tutorial step, even for a new player.
    manager->showView(ViewTypeMix, false);
    auto newer = countPosts("NotifyToturialNext");
    GameData::shareInstance()->isNewer = 1;
    tapTab(BottomBarView::TabLab);
    EXPECT_EQ(stackTypes(), (std::vector<int>{2, 10}));
    EXPECT_EQ(*newer, 0);
}

TEST_F(BottomBarTest, DelegateVetoKeepsSelectionAndScreen)
{
    auto delegate = std::make_shared<VetoingDelegate>();
    delegate->answer = false;
    bar()->setDelegate(delegate);
    ASSERT_TRUE(tapTab(BottomBarView::TabMall));
    // The delegate is asked with the mall's index, 4. A false answer leaves the lab selected and
    // the stack unchanged, while true lets the same tap through.
    EXPECT_EQ(delegate->asked, (std::vector<int>{4}));
    EXPECT_EQ(bar()->getSelectIndex(), BottomBarView::TabLab);
    EXPECT_EQ(stackTypes(), (std::vector<int>{2}));
    delegate->answer = true;
    tapTab(BottomBarView::TabMall);
    EXPECT_EQ(stackTypes(), (std::vector<int>{2, 5}));
}

TEST_F(BottomBarTest, NewPlayersTapsAreTutorialSteps)
{
    std::vector<std::string> order;
    auto owner = std::make_shared<int>(0);
    // Each observer records the notification's name together with the screen on top when it
    // arrives.
    for (const char* name : {"NotifyHideToturialArrow", "NotifyToturialNext"})
        platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(owner), name, [&order, this](const auto& note) {
            order.push_back(note.name + ":" + std::to_string(manager->getLastView()));
        });
    GameData::shareInstance()->isNewer = 1;
    tapTab(BottomBarView::TabIsland);
    // For a new player the arrow-hiding notice comes while the lab (2) is still on top, and the
    // next step comes once the island (3) is on top.
    EXPECT_EQ(order, (std::vector<std::string>{"NotifyHideToturialArrow:2", "NotifyToturialNext:3"}));
    GameData::shareInstance()->isNewer = 0;
    // With isNewer cleared, no further notifications arrive.
    tapTab(BottomBarView::TabMall);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(BottomBarTest, SelectingWithoutClickNeitherAsksNorSwitches)
{
    auto delegate = std::make_shared<VetoingDelegate>();
    bar()->setDelegate(delegate);
    // Selecting from code marks the tower button selected and the lab button unselected, without
    // asking the delegate or changing the stack.
    bar()->setSelectIndex(BottomBarView::TabTower, false, false);
    EXPECT_TRUE(delegate->asked.empty());
    EXPECT_EQ(bar()->getSelectIndex(), BottomBarView::TabTower);
    EXPECT_TRUE(bar()->buttonAt(BottomBarView::TabTower)->isSelected());
    EXPECT_FALSE(bar()->buttonAt(BottomBarView::TabLab)->isSelected());
    EXPECT_EQ(stackTypes(), (std::vector<int>{2}));
}

/*
 * Tests lab widgets built directly, outside navigation. It covers the summon tab row and its
 * delegate calls, the skill strip and its popup, cost and material counters, the stat column and
 * the recipe tile. SwitchLog records the tab indexes the row reports as selected and those it
 * reports as closed. countersIn collects the item counters in a view tree by item index, which the
 * counter tests use to check figures, colours and tags. announce posts the user-change
 * notification, which lets a test check whether a cost row reacts to it.
 */
#include "LabScreenTest.h"

#include "model/player/GameData.h"
#include "model/skill/MonsterSkillList.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/ui/Label.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/monster/RecipeIconView.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "screens/lab/strips/EnergyView.h"
#include "screens/lab/strips/HpVerticalView.h"
#include "screens/lab/strips/TopMaterialControl.h"
#include "screens/tower/bars/TopEnergyView.h"

#include <map>

namespace {
// Records, in call order, the index passed to each delegate callback.
struct SwitchLog : CallTopSwitchDelegate {
    void switchButtonTouch(TopSwitch*, long index) override { indexes.push_back(index); }
    void lockedButtonTouch(TopSwitch*, long index) override { closed.push_back(index); }
    std::vector<long> indexes;
    std::vector<long> closed;
};
}  // namespace

class LabWidgetsTest : public LabScreenTest {
protected:
    // The item counters inside a view, by item index.
    static std::map<int, std::shared_ptr<TopEnergyView>> countersIn(const platform::View& view)
    {
        // Walks the tree depth first and does not look inside a counter. A counter met directly
        // overwrites an earlier one with the same index, while merge keeps an entry already
        // present over one found deeper.
        std::map<int, std::shared_ptr<TopEnergyView>> found;
        for (const auto& subview : view.subviews()) {
            if (auto counter = std::dynamic_pointer_cast<TopEnergyView>(subview)) found[counter->index()] = counter;
            else found.merge(countersIn(*subview));
        }
        return found;
    }
    // A summon tab row of three tabs of the game's tab picture.
    static std::shared_ptr<CallTopSwitch> tabRow()
    {
        // Three tabs share one icon for both image sets and the tab picture for both background
        // sets, with no data and index 0 selected.
        auto tab = ImageService::load("call_switch_item_top");
        TopSwitch::Images images(3, ImageService::load("call_switch_1"));
        TopSwitch::Images backgrounds(3, tab);
        return TopSwitch::initWithDicData<CallTopSwitch>({0, 50, 320, 105}, {}, 0, 20, images, images, backgrounds, backgrounds);
    }
    static void announce(const std::string& propertyName)
    {
        platform::NotificationCenter::defaultCenter().post("NotifyUserChanaged", nullptr, Json{{"propertyName", propertyName}});
    }
};

TEST_F(LabWidgetsTest, TheTabRowOverlapsItsTabsAndEndsHalfWayIntoTheLast)
{
    auto tab = ImageService::load("call_switch_item_top");
    ASSERT_NE(tab, nullptr);
    const float w = tab->size().width;
    auto row = tabRow();
    const auto& buttons = row->switchButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // Each tab starts at the truncated sum of the widths before it, less 8 per tab. For w = 100
    // the second tab is at 100 - 8 = 92 and the third at 200 - 16 = 184, and the content ends at
    // 250, half way into the last tab.
    EXPECT_FLOAT_EQ(buttons[1]->frame().origin.x, float(int(w)) - 8);
    EXPECT_FLOAT_EQ(buttons[2]->frame().origin.x, float(int(float(int(w)) + w)) - 16);
    EXPECT_FLOAT_EQ(row->topScroll()->contentSize().width, float(int(float(int(float(int(w)) + w)) + w / 2)));
    EXPECT_EQ(row->getSelectIndex(), 0);

    auto log = std::make_shared<SwitchLog>();
    row->setDelegate(log);
    // Tapping the tab already selected tells the delegate nothing; a new tab is reported once.
    row->buttonTouch(*buttons[0]);
    EXPECT_TRUE(log->indexes.empty());
    row->buttonTouch(*buttons[2]);
    EXPECT_EQ(log->indexes, std::vector<long>{2});
    row->showNewAtIndex(1, true);
    EXPECT_FALSE(buttons[1]->viewWithTag(CallTopSwitch::kNewBadgeTag)->isHidden());
    // Indexes 3 and -1 lie outside the three tabs; the calls must not fail, and isButtonEnabled(3)
    // reads false.
    row->showNewAtIndex(3, true);
    row->setButtonEnableIndex(-1, false);
    row->setButtonEnableIndex(0, false);
    EXPECT_FALSE(row->isButtonEnabled(0));
    EXPECT_FALSE(row->isButtonEnabled(3));
}

TEST_F(LabWidgetsTest, AClosedTabLooksClosedAndItsTapTellsTheDelegateInsteadOfSelectingIt)
{
    auto row = tabRow();
    auto log = std::make_shared<SwitchLog>();
    row->setDelegate(log);
    const auto& buttons = row->switchButtons();
    auto tapTab = [&](long index) { buttons[size_t(index)]->sendActions(platform::ControlEvent::TouchUpInside); };

    row->setButtonEnableIndex(1, false);
    // A closed tab has the Disabled state yet still gets taps, which go to lockedButtonTouch and
    // leave the selection at 0.
    EXPECT_TRUE(buttons[1]->state() & platform::ControlState::Disabled) << "drawn as the open tabs are";
    tapTab(1);
    EXPECT_EQ(log->closed, std::vector<long>{1});
    EXPECT_TRUE(log->indexes.empty());
    EXPECT_EQ(row->getSelectIndex(), 0);

    // The owner may still select a closed tab; a tap on it still only says why it is closed.
    row->setSelectIndex(1, false);
    tapTab(1);
    EXPECT_EQ(log->closed, (std::vector<long>{1, 1}));
    EXPECT_EQ(row->getSelectIndex(), 1);

    row->setButtonEnableIndex(1, true);
    EXPECT_FALSE(buttons[1]->state() & platform::ControlState::Disabled);
    tapTab(2);
    tapTab(1);
    // The log ends with 2 and 1 from the two taps after reopening, after a 1 reported once the
    // owner had selected tab 1.
    EXPECT_EQ(log->indexes, (std::vector<long>{1, 2, 1}));
    EXPECT_EQ(log->closed, (std::vector<long>{1, 1}));
}

TEST_F(LabWidgetsTest, TheSkillStripOpensAndClosesTheSkillList)
{
    auto monster = GameInfo::shareInstance()->getGameMonster(1);
    auto skills = MonsterSkillList::getUserMonsterSkill(*monster, 2, nullptr);
    auto strip = SkillHView::initWithData({0, 0, 120, 22}, skills, 1, 2);
    // The width is 26 per skill, less 5, so 3 skills give 73; the tap button is 30 wider than
    // that.
    EXPECT_EQ(strip->getWidth(), 26 * int(skills.size()) - 5);
    EXPECT_FLOAT_EQ(strip->tapButton()->frame().size.width, float(strip->getWidth() + 30));
    // buttonDown toggles the popup: the first call adds it to a view, and the second removes it
    // and clears the pointer.
    strip->buttonDown();
    app->advance(300);
    ASSERT_NE(strip->skillPopView(), nullptr);
    EXPECT_NE(strip->skillPopView()->superview(), nullptr);
    auto popup = strip->skillPopView();
    strip->buttonDown();
    app->advance(500);
    EXPECT_EQ(strip->skillPopView(), nullptr);
    EXPECT_EQ(popup->superview(), nullptr);

    auto empty = SkillHView::initWithData({0, 0, 120, 22}, {}, 1, 0);
    // With no skills, getWidth gives -5, yet the button is 150, the frame's 120 plus 30.
    EXPECT_EQ(empty->getWidth(), -5);
    EXPECT_FLOAT_EQ(empty->tapButton()->frame().size.width, 150);
}

TEST_F(LabWidgetsTest, CostFiguresAreRedWhereThePlayerHasLess)
{
    GameData::shareInstance()->setEnergy1(5);
    GameData::shareInstance()->setEnergy2(5);
    auto cost = std::make_shared<GameEnergy>();
    cost->energy1 = 5;
    cost->energy2 = 6;
    // Energy 1 costs 5 against 5 held and is light grey, energy 2 costs 6 against 5 and is red,
    // and an unset cost shows 0. The row holds five counters, the fifth at x 112, 28 by 25.
    auto row = EnergyView::initWithData({0, 0, 170, 20}, cost);
    auto counters = countersIn(*row);
    ASSERT_EQ(counters.size(), 5u);
    EXPECT_EQ(counters[1]->numberLabel()->text(), "5");
    EXPECT_EQ(counters[1]->numberLabel()->textColor(), platform::Color::rgb(230, 230, 230));
    EXPECT_EQ(counters[2]->numberLabel()->text(), "6");
    EXPECT_EQ(counters[2]->numberLabel()->textColor(), platform::Color::rgb(255, 0, 0));
    EXPECT_EQ(counters[3]->numberLabel()->text(), "0");
    EXPECT_EQ(counters[5]->frame(), (platform::Rect{112, 0, 28, 25}));

    // A cost row shows the cost it was made with, whatever the player's later changes.
    GameData::shareInstance()->setEnergy1(9);
    announce("energy1");
    EXPECT_EQ(counters[1]->numberLabel()->text(), "5");
}

TEST_F(LabWidgetsTest, TheMaterialStripShowsAndFollowsTheHoldings)
{
    auto gameData = GameData::shareInstance();
    gameData->setToken(12);
    gameData->setDust(3);
    // The strip takes the 320x48 band at the origin, whatever frame is given.
    auto dustStrip = TopMaterialControl::initWithFrame({10, 10, 100, 100});
    EXPECT_EQ(dustStrip->frame(), (platform::Rect{0, 0, 320, 48}));
    auto counters = countersIn(*dustStrip);
    // Seven counters, each tagged 10000 plus its item index, with tokens at index 6, dust at 8 and
    // no soul counter at 9.
    ASSERT_EQ(counters.size(), 7u);
    EXPECT_EQ(counters.count(9), 0u);
    for (const auto& [index, counter] : counters) EXPECT_EQ(counter->tag(), 10000 + index);
    EXPECT_EQ(counters[6]->numberLabel()->text(), "12");
    EXPECT_EQ(counters[8]->numberLabel()->text(), "3");

    // The labels change with no announce call, so the strip follows GameData by itself.
    gameData->setDust(7);
    gameData->setToken(20);
    EXPECT_EQ(counters[8]->numberLabel()->text(), "7");
    EXPECT_EQ(counters[6]->numberLabel()->text(), "20");

    // The soul version has a soul counter at 9 and no dust counter at 8.
    auto soulStrip = TopMaterialControl::initWithSoul({10, 10, 100, 100});
    auto soulCounters = countersIn(*soulStrip);
    EXPECT_EQ(soulCounters.count(8), 0u);
    ASSERT_EQ(soulCounters.count(9), 1u);
    EXPECT_EQ(soulCounters[9]->tag(), 10009);
}

TEST_F(LabWidgetsTest, TheStatColumnLeavesOutAnEmptyTime)
{
    auto plain = HpVerticalView::initWithData({0, 0, 150, 57}, 100, 20, 20, "", platform::Color::white());
    EXPECT_TRUE(plain->timeLabel()->isHidden());
    EXPECT_EQ(plain->hpLabel()->text(), "100");
    // This column has both a time and an outline colour. Its time label shows, and its HP label
    // sits 2 higher and is 3 taller than the plain one.
    auto outlined = HpVerticalView::initWithData({0, 0, 150, 57}, 100, 20, 20, "1m 0s", platform::Color::white(), platform::Color::black());
    EXPECT_FALSE(outlined->timeLabel()->isHidden());
    EXPECT_FLOAT_EQ(outlined->hpLabel()->frame().origin.y, plain->hpLabel()->frame().origin.y - 2);
    EXPECT_FLOAT_EQ(outlined->hpLabel()->frame().size.height, plain->hpLabel()->frame().size.height + 3);
}

TEST_F(LabWidgetsTest, ARecipeTileKeepsItsColourAcrossSetups)
{
    auto tile = RecipeIconView::recipeIconView();
    EXPECT_EQ(tile->iconView->image(), nullptr);
    EXPECT_FALSE(tile->isNew());
    EXPECT_TRUE(tile->monsterNameView->isHidden());
    // Card 5 gives the title a rarity colour other than white, and a later setup with no card
    // keeps it.
    tile->setupWithMonsterCard(5);
    const platform::Color rarity = tile->lblTitle->textColor();
    EXPECT_NE(rarity, platform::Color::white());
    tile->setup(nullptr, "other");
    EXPECT_EQ(tile->lblTitle->textColor(), rarity);
    tile->setIsNew(true);
    EXPECT_TRUE(tile->isNew());
    tile->setShowName(true);
    EXPECT_FALSE(tile->monsterNameView->isHidden());
}

/*
 * Drives the lab's rune panel over a headless app: each test stocks runes through the extended
 * game data, opens a panel for a rune type, taps its buttons or answers its message boxes, then
 * checks the first slot's fitted runes, the stock counts and which of the panel's views show. The
 * fixture shows the lab and readies the first slot before every test, so the panel always has a
 * slot to fit runes to.
 */
#include "LabScreenTest.h"

#include "model/monster/RuneItem.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "platform/foundation/Format.h"
#include "screens/lab/rune/RemoveConfirmPopView.h"
#include "screens/lab/rune/RuneButton.h"
#include "screens/lab/rune/RuneItemView.h"
#include "screens/lab/rune/RunePanelView.h"

// Opening the lab before the slot is touched lets the lab screen exist under the panels the tests
// open.
class RunePanelViewTest : public LabScreenTest {
protected:
    void SetUp() override
    {
        LabScreenTest::SetUp();
        manager->showView(ViewTypeLab, false);
        app->advance(100);
        slot = GameData::shareInstance()->slotLists[0];
        // Resets the first slot to a ready state with no runes, so that fitting and removal start
        // from the same point in every test.
        slot->resetMonster(1, 0, SlotInfo::stateReady, false, false);
    }
    std::shared_ptr<GameDataExtend> extend() { return GameData::extendInstance(); }
    void give(int runeId, int count)
    {
        // Each call to gotRune adds one unit to the stock. For example, give(1, 2) leaves a
        // runeCount of 2, which becomes 1 once a rune is fitted.
        for (int i = 0; i < count; ++i) extend()->gotRune(runeId);
    }
    // The panel is opened for the same first argument passed to resetMonster, and time is advanced
    // so that the panel is on screen before it is read.
    std::shared_ptr<RunePanelView> open(int runeType)
    {
        auto panel = RunePanelView::initWithData(1, runeType);
        panel->showView();
        app->advance(300);
        return panel;
    }

    std::shared_ptr<SlotInfo> slot;
};

TEST_F(RunePanelViewTest, AnEmptyTypeShowsThreeEmptyRowsAndTheEmptyMessage)
{
    // Nothing in stock for type 1 shows the empty label, hides the bottom info and gives a content
    // height of 0.
    auto panel = open(1);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_FALSE(panel->emptyLabel()->isHidden());
    EXPECT_TRUE(panel->bottomInfoView()->isHidden());
    EXPECT_FLOAT_EQ(panel->scrollView()->contentSize().height, 0);
}

TEST_F(RunePanelViewTest, TilesFillRowsOfThreeRarestFirst)
{
    // The seven odd ids from 1 to 13, one unit each, make three rows of three: 186 = 3 × 62.
    for (int rune : {1, 3, 5, 7, 9, 11, 13}) give(rune, 1);
    auto panel = open(1);
    ASSERT_EQ(panel->items().size(), 7u);
    EXPECT_FLOAT_EQ(panel->scrollView()->contentSize().height, 186);
    EXPECT_EQ(panel->items().front()->runeId, 11);  // rarity 3 first, in stock order
    EXPECT_EQ(panel->currentSelectRuneId(), 11);
    EXPECT_FALSE(panel->bottomInfoView()->isHidden());
    EXPECT_EQ(panel->callButton()->getButtonText(), GameBase::getLocalString("runeBtnAdd"));
    // switchRuneType on the type already shown re-reads the stock. Ten tiles now need four rows,
    // so the height is 4 × 62 = 248.
    for (int rune : {15, 17, 19}) give(rune, 1);
    panel->switchRuneType(1);
    EXPECT_FLOAT_EQ(panel->scrollView()->contentSize().height, 248);
}

TEST_F(RunePanelViewTest, FittingACommonRuneIsImmediateAndTheSocketRedraws)
{
    // Two units are given, so one should stay in stock after fitting, which proves that fitting
    // takes exactly one.
    give(1, 2);
    // The socket is made before the panel. It should redraw in place, which is checked by
    // comparing its image before and after.
    auto socket = RuneButton::initWithData({0, 0, 50, 50}, 1, 1);
    auto empty = socket->currentImage();
    auto panel = open(1);
    // A common rune is fitted with no message box.
    panel->CallButtonTouch();
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(slot->checkHaveRune(1));
    EXPECT_EQ(extend()->getGameItem(1)->runeCount, 1);
    EXPECT_NE(socket->currentImage(), empty);
    EXPECT_EQ(panel->callButton()->getButtonText(), GameBase::getLocalString("runeBtnRemove"));
    EXPECT_FALSE(panel->flagView()->isHidden());
}

TEST_F(RunePanelViewTest, RareRunesAndReplacementsAskFirst)
{
    // Rune 11 is listed and selected first, as in the previous test, and fitting it asks for
    // confirmation.
    give(11, 1);
    give(13, 1);
    auto panel = open(1);
    ASSERT_EQ(panel->currentSelectRuneId(), 11);
    panel->CallButtonTouch();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("runeAddInfo"));
    // Answer 1 confirms. Further down, answer 2 declines and leaves the rune fitted.
    answer(1);
    EXPECT_TRUE(slot->checkHaveRune(11));

    // Each tile is found by its tag, kButtonTagBase plus the rune id.
    auto* tile = dynamic_cast<platform::Control*>(panel->scrollView()->viewWithTag(RuneItemView::kButtonTagBase + 13));
    ASSERT_NE(tile, nullptr);
    panel->btnRuneItemClick(tile);
    panel->CallButtonTouch();
    ASSERT_NE(messageBox(), nullptr);
    // Replacing a rune names the one being taken off, rune 11, in the question.
    EXPECT_NE(messageBox()->content().find(GameInfo::shareInstance()->getGameRune(11)->getRuneName()), std::string::npos);
    answer(1);
    EXPECT_TRUE(slot->checkHaveRune(13));
    EXPECT_FALSE(slot->checkHaveRune(11));
    EXPECT_EQ(panel->currentSelectRuneId(), 13);

    // Taking off asks, and the rune is gone for good.
    panel->CallButtonTouch();
    answer(2);
    EXPECT_TRUE(slot->checkHaveRune(13));
    panel->CallButtonTouch();
    answer(1);
    EXPECT_FALSE(slot->checkHaveRune(13));
    // Unpaid removal destroys the rune: with no units left, the stock has no entry at all for rune
    // 13.
    EXPECT_EQ(extend()->getGameItem(13), nullptr);
}

// Fitting the only unit leaves a stock of zero, yet the fitted rune must still lead the list.
TEST_F(RunePanelViewTest, AFittedRuneWithoutStockShowsFirstWithoutBreaking)
{
    give(1, 1);
    slot->addRuneToMonster(1);
    auto panel = open(1);
    ASSERT_FALSE(panel->items().empty());
    EXPECT_EQ(panel->items().front()->runeId, 1);
    // The fitted tile hides its decompose button and count label and shows its flag.
    EXPECT_TRUE(panel->decomposeButton()->isHidden());
    EXPECT_FALSE(panel->runeButtons().front()->flagView()->isHidden());
    EXPECT_TRUE(panel->runeButtons().front()->countLabel()->isHidden());
}

TEST_F(RunePanelViewTest, TheTabsSwitchTypesOnlyWhenAnotherIsShown)
{
    give(2, 1);
    auto panel = open(1);
    const auto before = sounds().size();
    // Tapping the tab of the type already shown plays no sound, which shows it does nothing.
    panel->btnRuneClick1();
    EXPECT_EQ(sounds().size(), before);
    panel->btnRuneClick2();
    EXPECT_EQ(panel->runeType(), 2);
    EXPECT_EQ(panel->items().size(), 1u);
    EXPECT_EQ(panel->titleLabel()->text(), GameBase::getLocalString("rune2Title"));
}

namespace {
// Records every answer the removal popup sends to its delegate.
struct Answers : RemoveConfirmPopViewDelegate {
    void onConfirmClick(bool yes) override { answers.push_back(yes); }
    std::vector<bool> answers;
};
}  // namespace

TEST_F(RunePanelViewTest, TheRemovalConfirmationSpeaksOfFragmentsOrCrystals)
{
    struct Case {
        int chips;
        int amount;
        const char* unit;
    };
    // Below 100 chips the cost reads in fragments (99 → 99). From 100 upward it reads as whole
    // units of chips / 100, rounded down: 150 → 1 and 1000 → 10.
    for (auto [chips, amount, unit] : {Case{99, 99, "crystalPiece"}, Case{100, 1, "productName1"}, Case{150, 1, "productName1"},
                                       Case{1000, 10, "productName1"}}) {
        auto popup = RemoveConfirmPopView::initWithChip(chips);
        popup->showView();
        EXPECT_EQ(popup->sentence()->text(),
                  platform::format(GameBase::getLocalString("downRuneInfo"), {amount, GameBase::getLocalString(unit, amount)}));
        EXPECT_GE(popup->container()->frame().size.height, 80.f);
        popup->closeWithoutAnimal();
    }
    auto one = RemoveConfirmPopView::initWithChip(100);
    one->showView();
    // The local strings are expected in English, so one unit reads "Costs 1 Crystal".
    EXPECT_EQ(one->sentence()->text(), "Costs 1 Crystal");
    auto popup = RemoveConfirmPopView::initWithChip(10);
    auto answers = std::make_shared<Answers>();
    popup->setConfirmDelegate(answers);
    popup->showView();
    // The popup is given time to show before Yes is tapped, and time to close after. The delegate
    // should then have received exactly one true, and the popup should be out of the view tree.
    app->advance(400);
    popup->btnYesClick();
    app->advance(800);
    EXPECT_EQ(answers->answers, std::vector<bool>{true});
    EXPECT_EQ(popup->superview(), nullptr);
}

TEST_F(RunePanelViewTest, APaidRemovalReturnsTheRuneToTheStock)
{
    give(1, 1);
    slot->addRuneToMonster(1);
    // With no tokens and 10 chips, the paid removal takes the chips down to 0 and puts the rune
    // back into stock with a count of 1.
    GameData::shareInstance()->setToken(0);
    GameData::shareInstance()->setChip(10);
    auto panel = open(1);
    panel->onConfirmClick(true);
    EXPECT_FALSE(slot->checkHaveRune(1));
    ASSERT_NE(extend()->getGameItem(1), nullptr);
    EXPECT_EQ(extend()->getGameItem(1)->runeCount, 1);
    EXPECT_EQ(GameData::shareInstance()->getChip(), 0);

    // The rune is fitted again with chips now at 0, so a removal can no longer be paid. The panel
    // offers the market instead, and declining keeps the rune fitted.
    slot->addRuneToMonster(1);
    panel->switchRuneType(1);
    panel->onConfirmClick(true);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->content(), GameBase::getLocalString("navigateMarket"));
    answer(2);
    EXPECT_TRUE(slot->checkHaveRune(1));
}

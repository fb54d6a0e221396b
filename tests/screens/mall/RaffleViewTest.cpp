/*
 * Exercises the battle raffle, where the player turns one card in a row for a reward and may spend
 * crystals to draw again. A BattleScreenStub sits on both sides of the raffle: as the reward's
 * delegate it records what is dealt each time the reward reopens, and as the close delegate it
 * records which closing button was used. Each test fills the reward's item list, shows the raffle
 * and takes a card. It then checks the cards, the buttons, the crystal balance, the analytics
 * reports and the tips.
 */
#include "MallTest.h"

#include "screens/mall/raffle/RaffleView.h"
#include "screens/mall/reward/RaffleIconView.h"

#include "BaseFunction/BaseView/button/PopButton.h"
#include "model/GameBase.h"
#include "model/battle/BattleReward.h"
#include "model/player/BHShareData.h"
#include "platform/foundation/Format.h"
#include "platform/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The battle screen as the raffle meets it: it deals the reward when opened and hears the closing buttons.
class BattleScreenStub : public BattleRewardDelegate, public RaffleViewDelegate {
public:
    explicit BattleScreenStub(std::shared_ptr<BattleReward> reward) : reward(std::move(reward)) {}
    void onReopen() override
    {
        // Records the values at the moment of dealing, before the reward clears them.
        dealtCrystals.push_back(reward->rewCrystal);
        dealtRecipes.push_back(reward->recipeIdentifier.value_or(""));
    }
    bool onCloseButtonClicked(bool isNext, bool isRebattle) override
    {
        closes.emplace_back(isNext, isRebattle);
        // The stub returns true but leaves the raffle in place, so several closing buttons can be
        // pressed on one view.
        return true;
    }
    std::shared_ptr<BattleReward> reward;
    std::vector<int32_t> dealtCrystals;
    std::vector<std::string> dealtRecipes;
    std::vector<std::pair<bool, bool>> closes;
};

class RaffleViewTest : public MallTest {
protected:
    void SetUp() override
    {
        MallTest::SetUp();
        reward = std::make_shared<BattleReward>();
        reward->isWin = true;
        reward->rewExp = 20;
        screen = std::make_shared<BattleScreenStub>(reward);
        // Wires the stub as the reward's delegate, so taking a card deals through onReopen.
        reward->delegate = screen;
    }
    std::shared_ptr<RaffleView> shownRaffle()
    {
        auto raffle = PopViewBase::create<RaffleView>();
        raffle->setCloseDelegate(screen);
        raffle->setupWithReward(reward);
        raffle->showView();
        // Allows a second for the entry animation, then dismisses any tip shown on entry so it
        // does not block taps.
        app->advance(1000);
        dismissTips();
        return raffle;
    }
    // Touches a card and waits until the buttons are shown.
    void takeCard(RaffleView& raffle, size_t index)
    {
        tapView(*raffle.cards().at(index));
        // 2600 ms covers the touched card's turn, the turning of the other cards and the buttons'
        // fade-in.
        app->advance(2600);
        dismissTips();
    }
    static std::string buttonText(const std::shared_ptr<platform::Button>& button)
    {
        auto* pop = dynamic_cast<PopButton*>(button.get());
        // A button that is not a PopButton, or has no text, reads as empty.
        return pop ? pop->getButtonText().value_or("") : "";
    }
    int lotteryReports() const
    {
        int count = 0;
        // Counts the analytics events named battleLottery; the test below expects one per paid
        // turn.
        for (const auto& entry : platform::AnalyticsService::shared().events())
            if (entry.value("name", "") == "battleLottery") ++count;
        return count;
    }

    std::shared_ptr<BattleReward> reward;
    std::shared_ptr<BattleScreenStub> screen;
};

TEST_F(RaffleViewTest, TheTouchedCardIsCreditedAndTheOthersShowTheRestOnce)
{
    // With three items, the touched card takes the first one, 7 crystals, and two other cards show
    // the other two. Three cards stay blank, so the row holds six cards.
    reward->rewardItems = {{2, 7, 1.0f}, {3, 2, 0.5f}, {13, 4, 0.5f}};
    auto raffle = shownRaffle();
    // The first sound played on showing is id 1.
    EXPECT_EQ(playedSounds().front(), 1);
    takeCard(*raffle, 4);

    EXPECT_EQ(screen->dealtCrystals, std::vector<int32_t>{7});
    EXPECT_EQ(reward->rewCrystal, 0);  // the reward cleared itself once dealt
    EXPECT_EQ(raffle->cards()[4]->lblTitle()->text(), GameBase::getLocalString("productName1"));
    EXPECT_EQ(raffle->cards()[4]->lblCount()->text(), "x7");
    std::multiset<std::string> others;
    int blank = 0;
    for (size_t index = 0; index < raffle->cards().size(); ++index) {
        if (index == 4) continue;
        const auto& card = raffle->cards()[index];
        EXPECT_TRUE(card->flipped());
        if (card->lblTitle()->text().empty()) ++blank;
        else others.insert(card->lblTitle()->text());
    }
    EXPECT_EQ(blank, 3);
    EXPECT_EQ(others, (std::multiset<std::string>{GameBase::getLocalString("productName2"), GameBase::getLocalString("elementEssence")}));
    // After the reveal the cards stop taking touches and the buttons are fully shown.
    EXPECT_FALSE(raffle->iconContainer()->isUserInteractionEnabled());
    EXPECT_FLOAT_EQ(raffle->buttonContainer()->alpha(), 1);
}

TEST_F(RaffleViewTest, EachFurtherTurnCostsOneCrystalAndOneReportUntilNoneIsLeft)
{
    reward->rewardItems = {{1, 3, 1.0f}};
    data->setToken(10);
    auto raffle = shownRaffle();
    takeCard(*raffle, 0);
    // The label carries the number 5. Ten crystals at one per turn must end at 5, so this test
    // expects kReRaffles to be 5.
    EXPECT_EQ(buttonText(raffle->retryButton()), platform::format(GameBase::getLocalString("raffleAgain"), {5}));
    // Side by side, drawing again and fighting again read apart.
    EXPECT_EQ(buttonText(raffle->retryButton()), "Draw again (5)");
    EXPECT_EQ(buttonText(raffle->rebattleButton()), "Fight again");
    for (int turn = 1; turn <= RaffleView::kReRaffles; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(raffle->retryButton()->isEnabled());
        tapView(*raffle->retryButton());
        // A second tap during the reshuffle must not charge again, so the balance drops by exactly
        // one per turn.
        tapView(*raffle->retryButton());
        EXPECT_EQ(data->getToken(), 10 - turn);
        EXPECT_EQ(lotteryReports(), turn);
        app->advance(1100);
        // After 1100 ms the cards take touches again for the new turn.
        EXPECT_TRUE(raffle->iconContainer()->isUserInteractionEnabled());
        takeCard(*raffle, 1);
    }
    // With every further turn used, the button disables and switches to the text without a number,
    // which still differs from the rebattle button's.
    EXPECT_EQ(raffle->reRaffleCount(), 0);
    EXPECT_FALSE(raffle->retryButton()->isEnabled());
    EXPECT_EQ(buttonText(raffle->retryButton()), GameBase::getLocalString("raffleAgainWithoutArg"));
    EXPECT_NE(buttonText(raffle->retryButton()), buttonText(raffle->rebattleButton()));
    EXPECT_EQ(data->getToken(), 5);
}

TEST_F(RaffleViewTest, WithoutCrystalsTheFurtherTurnIsDisabledAndSaysSo)
{
    reward->rewardItems = {{1, 3, 1.0f}};
    data->setToken(0);
    auto raffle = shownRaffle();
    takeCard(*raffle, 0);
    // With no crystals the button is disabled, the cost label reads the not-enough text, and the
    // crystal icon is hidden.
    EXPECT_FALSE(raffle->retryButton()->isEnabled());
    EXPECT_EQ(raffle->costLabel()->text(), GameBase::getLocalString("crystalNotEnough"));
    EXPECT_TRUE(raffle->crystalIcon()->isHidden());
}

TEST_F(RaffleViewTest, CrystalsSpentAfterTheButtonsAppearedBuyNoFurtherTurn)
{
    reward->rewardItems = {{1, 3, 1.0f}};
    data->setToken(1);
    auto raffle = shownRaffle();
    takeCard(*raffle, 0);
    ASSERT_TRUE(raffle->retryButton()->isEnabled());
    // The balance falls to zero after the button was enabled. The tap must check the balance
    // again, leaving both the balance and the remaining turns unchanged.
    data->setToken(0);
    tapView(*raffle->retryButton());
    EXPECT_EQ(data->getToken(), 0);
    EXPECT_EQ(raffle->reRaffleCount(), RaffleView::kReRaffles);
}

TEST_F(RaffleViewTest, OnlyAWonRecipeRebuildsTheItemsBeforeTheNextTurn)
{
    data->setToken(5);
    // Runs once with an ordinary item of type 2 and once with a recipe item of type 14 in its
    // place.
    for (bool recipe : {false, true}) {
        SCOPED_TRACE(recipe);
        reward->rewardItems = {{recipe ? 14 : 2, recipe ? 6001 : 4, 1.0f}, {3, 1, 0.5f}};
        auto raffle = shownRaffle();
        takeCard(*raffle, 0);
        tapView(*raffle->retryButton());
        EXPECT_EQ(reward->rewardItems.empty(), recipe);  // a floor-less reward rebuilds to nothing
        // Closes at once so that the next iteration's raffle is the only one shown.
        raffle->closeWithoutAnimal();
    }
}

TEST_F(RaffleViewTest, TheClosingButtonsTellTheBattleScreenWhatComesNext)
{
    reward->rewardItems = {{1, 3, 1.0f}};
    auto raffle = shownRaffle();
    takeCard(*raffle, 0);
    EXPECT_FALSE(raffle->nextButton()->isEnabled());  // no floor: nothing to go on to
    raffle->btnNextClick(nullptr);
    raffle->btnRebattleClick(nullptr);
    tapView(*raffle->closeButton());
    // Next reports (true, false), rebattle (true, true) and close (false, false); next is reported
    // even though its button is disabled, because its handler is called directly.
    EXPECT_EQ(screen->closes, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}}));
    EXPECT_NE(raffle->superview(), nullptr);  // the battle screen removes it
}

TEST_F(RaffleViewTest, TipsShowOnceInTheLifeOfTheInstallation)
{
    reward->rewardItems = {{1, 3, 1.0f}};
    data->setToken(5);
    auto raffle = shownRaffle();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, platform::format(GameBase::getLocalString("firstRaffleTip"), {5}));
    takeCard(*raffle, 0);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1].text, GameBase::getLocalString("firstChipTip"));
    tapView(*raffle->retryButton());
    app->advance(1100);
    takeCard(*raffle, 0);
    EXPECT_EQ(tips.size(), 2u);  // neither the first-raffle nor the chips tip again, and no close tip after chips

    // Switching the next turn's item to type 2 brings up the close tutorial tip. The tip points at
    // a control and is recorded in shared data under RaffleCloseTutorial.
    reward->rewardItems = {{2, 3, 1.0f}};
    tapView(*raffle->retryButton());
    app->advance(1100);
    takeCard(*raffle, 0);
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[2].text, GameBase::getLocalString("closeFirstInfo"));
    EXPECT_TRUE(tips[2].pointsAtControl);
    EXPECT_TRUE(BHShareData::shareInstance()->getData("RaffleCloseTutorial").has_value());
}

TEST_F(RaffleViewTest, AnEmptyItemListLeavesEveryCardBlankAndStillShowsTheButtons)
{
    // No items are set, so rewardItems stays as SetUp constructed it.
    auto raffle = shownRaffle();
    takeCard(*raffle, 2);
    EXPECT_TRUE(screen->dealtCrystals.empty());
    for (const auto& card : raffle->cards()) EXPECT_TRUE(card->lblTitle()->text().empty());
    // Even with nothing dealt, the buttons take touches so that the player can leave.
    EXPECT_TRUE(raffle->buttonContainer()->isUserInteractionEnabled());
}

}  // namespace

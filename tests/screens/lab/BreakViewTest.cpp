/*
 * Checks the popup that breaks runes for dust. It covers the crystal and fragment price shown for
 * a count, the bounds of the count, the colour of a price the player can't pay, and the repeat
 * while plus is held. It also covers what a refused break and a paid break do. openRunes grants
 * count runes of one kind and builds the popup with a delegate that counts mall requests. It then
 * sets the popup up for that count and waits out the show animation.
 */
#include "LabScreenTest.h"

#include "model/alchemy/BHAlchemist.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/monster/RuneItem.h"
#include "screens/lab/alchemy/BreakView.h"

namespace {
// Counts navigateMall calls, so a test can see the popup handed the mall offer to its owner.
struct MallLog : BreakViewDelegate {
    void navigateMall() override { ++calls; }
    int calls = 0;
};

class BreakViewTest : public LabScreenTest {
protected:
    std::shared_ptr<BreakView> openRunes(int count)
    {
        // The runes are granted before setup, so the popup's count matches what the player holds.
        for (int i = 0; i < count; ++i) GameData::extendInstance()->gotRune(kRune);
        auto popup = PopViewBase::create<BreakView>();
        popup->setBreakDelegate(mall);
        popup->setupWithRune(kRune, count);
        popup->showView();
        app->advance(300);
        return popup;
    }
    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    static constexpr int kRune = 1;
    std::shared_ptr<MallLog> mall = std::make_shared<MallLog>();
};

TEST_F(BreakViewTest, ThePriceShowsCrystalsAndFragmentsOfTheCount)
{
    struct Case {
        int maximum;
        bool crystal;
        std::string crystals;
        bool chip;
        std::string chips;
    };
    for (const auto& [maximum, crystal, crystals, chip, chips] :
         {Case{12, true, "1", true, "20"}, Case{10, true, "1", false, ""}, Case{5, false, "", true, "50"}}) {
        auto popup = openRunes(maximum);
        EXPECT_EQ(popup->countLabel()->text(), std::to_string(maximum));
        EXPECT_EQ(popup->crystalLabel() && !popup->crystalLabel()->isHidden(), crystal) << maximum;
        if (crystal) {
            EXPECT_EQ(popup->crystalLabel()->text(), crystals);
        }
        EXPECT_EQ(popup->chipLabel() && !popup->chipLabel()->isHidden(), chip) << maximum;
        if (chip) {
            EXPECT_EQ(popup->chipLabel()->text(), chips);
        }
        // The dust line shows getGotDust for the full count.
        EXPECT_EQ(popup->gotLabel()->text(), "x " + std::to_string(popup->getGotDust(maximum)));
        popup->closeWithoutAnimal();
    }
}

TEST_F(BreakViewTest, TheCountStaysWithinItsBoundsAndShortPricesAreRed)
{
    gameData()->setToken(0);
    gameData()->setChip(30);
    auto popup = openRunes(5);
    // Five runes cost 50 fragments against the 30 held, so the price is red.
    EXPECT_EQ(popup->chipLabel()->textColor(), platform::Color::rgb(255, 0, 0));
    // Plus at the maximum of 5 does nothing.
    popup->btnMoreClick();
    EXPECT_EQ(popup->count(), 5);
    popup->btnLessClick();
    popup->btnLessClick();
    EXPECT_EQ(popup->count(), 3);
    EXPECT_EQ(popup->chipLabel()->text(), "30");
    // At three runes the price is 30, which the player holds, so it turns white.
    EXPECT_EQ(popup->chipLabel()->textColor(), platform::Color::white());
    const int dustBefore = gameData()->getDust();
    popup->btnBreakClick();
    app->advance(500);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(gameData()->getChip(), 0);
    EXPECT_GT(gameData()->getDust(), dustBefore);
    ASSERT_NE(GameData::extendInstance()->getGameItem(kRune), nullptr);
    // Breaking 3 of 5 spends all 30 fragments, adds dust and leaves 2 runes.
    EXPECT_EQ(GameData::extendInstance()->getGameItem(kRune)->runeCount, 2);
}

TEST_F(BreakViewTest, HoldingPlusRepeatsUntilReleased)
{
    auto popup = openRunes(20);
    for (int i = 0; i < 19; ++i) popup->btnLessClick();
    ASSERT_EQ(popup->count(), 1);
    popup->startButtonTouch(*popup->moreButton());
    // The press itself adds one. No repeat comes in the first 200 ms, and by 1.2 seconds the count
    // has reached at least 10.
    EXPECT_EQ(popup->count(), 2);
    app->advance(200);
    EXPECT_EQ(popup->count(), 2);
    app->advance(200);
    EXPECT_GE(popup->count(), 3);
    app->advance(800);
    const int held = popup->count();
    EXPECT_GE(held, 10);
    popup->endButtonTouch();
    app->advance(800);
    // After release the count no longer moves.
    EXPECT_EQ(popup->count(), held);
}

TEST_F(BreakViewTest, ARefusedBreakOffersTheMallThroughTheOwner)
{
    gameData()->setToken(0);
    gameData()->setChip(0);
    auto popup = openRunes(2);
    popup->btnBreakClick();
    auto* message = topMessage();
    ASSERT_NE(message, nullptr);
    message->CancelButtonTouch(nullptr);
    app->advance(500);
    // Cancelling the refusal keeps the popup and its count.
    EXPECT_NE(popup->superview(), nullptr);
    EXPECT_EQ(popup->count(), 2);

    popup->btnBreakClick();
    message = topMessage();
    ASSERT_NE(message, nullptr);
    message->SureButtonTouch(nullptr);
    app->advance(500);
    // Accepting closes the popup and calls the delegate's mall once.
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(mall->calls, 1);
}

TEST_F(BreakViewTest, OneCrystalPaysForTwoRunes)
{
    gameData()->setToken(1);
    gameData()->setChip(0);
    auto popup = openRunes(2);
    popup->btnBreakClick();
    app->advance(500);
    EXPECT_EQ(gameData()->getToken(), 0);
    // The crystal is spent, and fragments then read 80.
    EXPECT_EQ(gameData()->getChip(), 80);
}

}  // namespace

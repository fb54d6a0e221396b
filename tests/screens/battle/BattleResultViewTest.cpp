/*
 * Tests the popup that ends a battle, built straight from a reward, with a listener standing in
 * for the battle screen. show fills a reward, wires the listener both as the reward's delegate and
 * as the popup's reward delegate, then lays the popup out and shows it. settle runs the clock past
 * its entry animations before a test reads labels or taps buttons. The listener counts credits and
 * records each button answer, and its lets flag decides what a close returns, which the refusal
 * test uses to keep the popup up.
 */
#include "BattleScreenTest.h"

#include "model/battle/BattleReward.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/BattleResultView.h"

namespace {

// The battle screen's side of the popup: it credits the reward and answers the buttons.
class ResultListener : public BattleRewardDelegate, public RewardViewDelegate {
public:
    // Counted once per crediting; the win test expects exactly one right after the popup is shown.
    void onReopen() override { ++credits; }
    // Records each close as the pair (isNext, isRebattle) and returns lets; the tests treat a
    // false return as keeping the popup on screen.
    bool onCloseButtonClicked(bool isNext, bool isRebattle) override
    {
        answers.push_back({isNext, isRebattle});
        return lets;
    }
    int credits = 0;
    bool lets = true;
    std::vector<std::pair<bool, bool>> answers;
};

class BattleResultViewTest : public BattleScreenTest {
protected:
    std::shared_ptr<BattleResultView> show(bool isWin, int32_t floorId)
    {
        auto reward = std::make_shared<BattleReward>();
        reward->isWin = isWin;
        reward->floorId = floorId;
        // The 30 is read back from the exp counter, and the 2 crystals are expected to drop to 0
        // once the reward is credited.
        reward->rewExp = 30;
        reward->rewCrystal = 2;
        reward->rewPotion = 1;
        reward->delegate = listener;
        auto popup = PopViewBase::create<BattleResultView>();
        // Both delegates are set before setup and show, so the listener is in place whichever of
        // those steps credits the reward.
        popup->setRewardDelegate(listener);
        popup->setupWithReward(reward);
        popup->showView();
        // Kept so a test can check that the reward object itself was emptied by the crediting.
        shown = reward;
        return popup;
    }
    // Lets the icon drop, the reward area rise and the buttons come in.
    void settle() { app->advance(2000); }

    std::shared_ptr<ResultListener> listener = std::make_shared<ResultListener>();
    std::shared_ptr<BattleReward> shown;
};

TEST_F(BattleResultViewTest, AWinCreditsOnceAndShowsTheCountersAndTilesOfTheReward)
{
    auto popup = show(true, 1);
    EXPECT_EQ(listener->credits, 1);
    // Credited: the reward itself is emptied, but the popup keeps what it laid out.
    EXPECT_EQ(shown->rewCrystal, 0);
    settle();
    ASSERT_NE(popup->expLabel(), nullptr);
    EXPECT_EQ(popup->expLabel()->currentNumber(), 30);
    EXPECT_FALSE(popup->rewardArea()->subviews().empty());
    ASSERT_NE(popup->winView, nullptr);
    EXPECT_TRUE(popup->imgBgLightView->isAnimating());
    EXPECT_TRUE(popup->imgBgWinView->isAnimating());
    // Floor 1 cannot go on at once: the base's OK button stays and there is no next floor.
    EXPECT_EQ(popup->btnNext, nullptr);
    tapView(*popup->okButton());
    // With no next floor, OK answers (false, false): neither next nor rebattle.
    EXPECT_EQ(listener->answers, (std::vector<std::pair<bool, bool>>{{false, false}}));
    app->advance(600);
    // 600 ms lets the closing animation run out; a null superview means the popup was removed.
    EXPECT_EQ(popup->superview(), nullptr);
}

TEST_F(BattleResultViewTest, AWinThatCanGoOnOffersTheNextFloorBesideASmallClose)
{
    auto popup = show(true, 5);
    settle();
    ASSERT_NE(popup->btnNext, nullptr);
    EXPECT_FLOAT_EQ(popup->btnNext->alpha(), 1);
    EXPECT_FLOAT_EQ(popup->okButton()->alpha(), 1);
    tapView(*popup->btnNext);
    EXPECT_EQ(listener->answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(BattleResultViewTest, APopupWhoseDelegateRefusesStays)
{
    listener->lets = false;
    auto popup = show(true, 1);
    settle();
    tapView(*popup->okButton());
    app->advance(600);
    // The delegate refused the close, so after the same 600 ms the popup is still attached.
    EXPECT_NE(popup->superview(), nullptr);
}

TEST_F(BattleResultViewTest, ALossShowsOnlyOkAndTellsThePopupDelegateWhenItGoes)
{
    struct Closed : InfoViewDelegate {
        void onInfoViewClosed() override { ++count; }
        int count = 0;
    };
    auto closed = std::make_shared<Closed>();
    // No listener and isWin left unset; the popup is expected to lay out a loss.
    auto reward = std::make_shared<BattleReward>();
    reward->rewExp = 3;
    auto popup = PopViewBase::create<BattleResultView>();
    popup->setDelegate(closed);
    popup->setupWithReward(reward);
    popup->showView();
    settle();
    EXPECT_FALSE(popup->isWin);
    EXPECT_EQ(popup->winView, nullptr);
    EXPECT_EQ(popup->btnNext, nullptr);
    tapView(*popup->okButton());
    // A second tap on OK must not close twice: the delegate count stays at 1.
    tapView(*popup->okButton());
    app->advance(600);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(closed->count, 1);
}

TEST_F(BattleResultViewTest, ReturningToTheGameTurnsTheLightAgain)
{
    auto popup = show(true, 1);
    settle();
    // The light's animations are stripped and the became-active notification is posted; the popup
    // must restart them on its own.
    popup->imgBgLightView->removeAllAnimations();
    platform::NotificationCenter::defaultCenter().post(platform::Application::kDidBecomeActive);
    EXPECT_TRUE(popup->imgBgLightView->isAnimating());
}

}  // namespace

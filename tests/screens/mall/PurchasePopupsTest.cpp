/*
 * Drives the mall's purchase popups through the test application's simulated clock and taps: the
 * result list, the first-purchase offer and gift, the multi-step purchase progress track, and the
 * single-step accumulation view with its bar. Each test builds a popup with PopViewBase::create,
 * sets it up, shows it and advances time in milliseconds with app->advance. It then checks layout,
 * label text, alpha, and whether the popup has left its superview. Progress values come from
 * GameMarket's shared list of purchase steps, so expectations are written in terms of each step's
 * purchaseRequire rather than fixed numbers.
 */
#include "MallTest.h"

#include "screens/mall/purchase/AccumulationView.h"
#include "screens/mall/purchase/FirstPurchaseView.h"
#include "screens/mall/purchase/FirstPurchasedPopView.h"
#include "screens/mall/purchase/PurchaseProgressView.h"
#include "screens/mall/purchase/PurchaseResultPopView.h"

#include "model/GameBase.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/PurchaseProgress.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

namespace {

class PurchasePopupsTest : public MallTest {
protected:
    // Builds a crystal-priced product of the given type and count through the shared market; every
    // other argument is fixed, so only type and count vary between tests.
    std::shared_ptr<GameProduct> product(int64_t type, int32_t count)
    {
        return GameMarket::shareInstance()->createProduct(type, 0, count, GameProduct::cashCrystal, std::nullopt, "");
    }
    // Purchase requirement of the given step; at() throws rather than reading past the end when
    // the market holds fewer steps.
    static int32_t require(size_t step) { return GameMarket::shareInstance()->purchaseProgresses().at(step)->purchaseRequire(); }
    // Shows a progress track that starts at page begin and moves the total from before to after.
    // Setup must come before showView, which starts the animation the tests then advance through.
    std::shared_ptr<PurchaseProgressView> track(int32_t begin, int32_t before, int32_t after)
    {
        auto popup = PopViewBase::create<PurchaseProgressView>();
        popup->setupWithBeginIndex(begin, before, after);
        popup->showView();
        return popup;
    }
};

TEST_F(PurchasePopupsTest, TheResultShowsOneCellPerProductWithItsCount)
{
    auto popup = PopViewBase::create<PurchaseResultPopView>();
    // A zero count still gets a cell, and that cell's last subview reads "0".
    popup->setupWith({product(GameProduct::typeCrystal, 50), product(GameProduct::typeInvinciblePotion, 0)});
    ASSERT_EQ(popup->itemRow()->subviews().size(), 2u);
    EXPECT_EQ(textOf(popup->itemRow()->subviews()[1]->subviews().back().get()), "0");
    const float cell = popup->itemRow()->subviews()[0]->frame().width();
    // Cells are laid out with a 5-point gap, so two cells of width w span 2(w+5)-5; for w = 60
    // that is 125.
    EXPECT_FLOAT_EQ(popup->itemRow()->frame().width(), 2 * (cell + 5) - 5);

    auto wide = PopViewBase::create<PurchaseResultPopView>();
    std::vector<std::shared_ptr<GameProduct>> five;
    for (int index = 0; index < 5; ++index) five.push_back(product(GameProduct::typePotion, index));
    wide->setupWith(five);
    // Five products still give a row only four cells wide, for example 4*65-5 = 255 when w = 60.
    EXPECT_FLOAT_EQ(wide->itemRow()->frame().width(), 4 * (cell + 5) - 5);

    popup->showView();
    app->advance(300);
    // A tap in the corner, away from the button, must not dismiss the result; only the OK button
    // does.
    app->tap({5, 5});
    app->advance(300);
    EXPECT_NE(popup->superview(), nullptr);
    tapView(*popup->okButton());
    app->advance(300);
    EXPECT_EQ(popup->superview(), nullptr);
    // Exactly one sound, id 6, is played over the whole show-and-close sequence.
    EXPECT_EQ(playedSounds(), std::vector<int>{6});
}

TEST_F(PurchasePopupsTest, TheOfferSwingsInAndItsButtonSwingsItOut)
{
    auto popup = PopViewBase::create<FirstPurchaseView>();
    popup->showView();
    app->advance(10);
    // Ten milliseconds in, the character is still shifted right in mid swing; after 410 ms it
    // rests at identity and the speech area is opaque.
    EXPECT_GT(popup->questNpc()->presentationTransform().tx, 0);
    app->advance(400);
    EXPECT_TRUE(popup->questNpc()->presentationTransform() == platform::AffineTransform::identity());
    EXPECT_FLOAT_EQ(popup->speechArea()->alpha(), 1);
    // Corner taps do not dismiss the offer; only knownButton does, and its swing-out needs up to
    // 700 ms.
    app->tap({5, 5});
    app->advance(400);
    EXPECT_NE(popup->superview(), nullptr);
    tapView(*popup->knownButton());
    app->advance(700);
    EXPECT_EQ(popup->superview(), nullptr);
}

TEST_F(PurchasePopupsTest, TheGiftRevealsItselfAndLeadsToTheSummoningBox)
{
    auto popup = PopViewBase::create<FirstPurchasedPopView>();
    popup->showView();
    EXPECT_EQ(playedSounds(), std::vector<int>{2});
    // At 1400 ms the first rune label is still transparent and by 2100 ms it is fully shown, while
    // the close button keeps fading in until about 3100 ms.
    app->advance(1400);
    EXPECT_FLOAT_EQ(popup->runeLabel1()->alpha(), 0);
    app->advance(700);
    EXPECT_FLOAT_EQ(popup->runeLabel1()->alpha(), 1);
    EXPECT_FALSE(popup->runeLabel2()->text().empty());
    EXPECT_LT(popup->closeButton()->presentationAlpha(), 1);
    app->advance(1000);
    EXPECT_FLOAT_EQ(popup->closeButton()->presentationAlpha(), 1);
    // Calling the handler directly, with no sender, switches the manager to the summoning view
    // before the popup has finished leaving.
    popup->btnKnownClick(nullptr);
    EXPECT_EQ(manager->getLastView(), ViewTypeCall);
    app->advance(300);
    EXPECT_EQ(popup->superview(), nullptr);
}

TEST_F(PurchasePopupsTest, AReminderTrackKeepsItsValuesAndClosesOnAStepNotReached)
{
    // Half of step 0's requirement is used as both the before and the after total, so nothing is
    // gained and the step is not reached.
    const int32_t total = require(0) / 2;
    auto popup = track(0, total, total);
    EXPECT_TRUE(popup->autoPlayMode());
    // After 1700 ms the bar has settled at the total, with the step's requirement as its max.
    // Because no step was reached, the button becomes the plain acknowledgement and auto-play
    // ends.
    app->advance(1700);
    EXPECT_EQ(popup->progressView()->progress(), total);
    EXPECT_EQ(popup->progressView()->max(), require(0));
    EXPECT_EQ(popup->knownLabel()->text(), GameBase::getLocalString("btnIKnowText"));
    EXPECT_FALSE(popup->autoPlayMode());
    EXPECT_FLOAT_EQ(popup->knownButton()->alpha(), 1);
    popup->btnKnownClick(nullptr);
    app->advance(700);
    EXPECT_EQ(popup->superview(), nullptr);
}

TEST_F(PurchasePopupsTest, APurchaseOverSeveralStepsRunsThemOneByOne)
{
    // Starting 100 short of step 0 and ending 100 past step 2 means steps 0, 1 and 2 are completed
    // and step 3 is entered.
    const int32_t before = require(0) - 100;
    const int32_t after = require(2) + 100;
    auto popup = track(0, before, after);
    app->advance(1700);
    // The first animation stops at step 0's full requirement and offers its reward, staying in
    // auto-play.
    EXPECT_EQ(popup->progressView()->progress(), require(0));
    EXPECT_EQ(popup->knownLabel()->text(), GameBase::getLocalString("getAchievementReward"));
    EXPECT_TRUE(popup->autoPlayMode());
    // Each click moves one page on. The expected fill min(after, require(step)) covers both a
    // completed step and a partly filled last one; for step 2 it is the full requirement, since
    // after exceeds it by 100.
    for (size_t step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        popup->btnKnownClick(nullptr);
        app->advance(1500);
        EXPECT_EQ(popup->page(), static_cast<int32_t>(step));
        EXPECT_EQ(popup->progressView()->max(), require(step));
        EXPECT_EQ(popup->progressView()->progress(), std::min(after, require(step)));
    }
    // Past the last page the button reverts to the acknowledgement and auto-play ends, so the next
    // click closes the track.
    EXPECT_EQ(popup->knownLabel()->text(), GameBase::getLocalString("btnIKnowText"));
    EXPECT_FALSE(popup->autoPlayMode());
    popup->btnKnownClick(nullptr);
    app->advance(700);
    EXPECT_EQ(popup->superview(), nullptr);
}

TEST_F(PurchasePopupsTest, TheBarFillsAtLeastTenPointsAndNeverBeyondItsWidth)
{
    // Uses a bar 185 points wide with a max of 500. A value of 250 gives 185*250/500 = 92.5 and
    // 900 is held at 185. Both 0 and -5 still draw the 10-point minimum.
    AccumulationProgressBar bar({0, 0, 185, 10});
    bar.setMaxValue(500);
    for (auto [value, width] : std::vector<std::pair<float, float>>{{0, 10}, {250, 92.5f}, {900, 185}, {-5, 10}}) {
        bar.setProgress(value);
        EXPECT_FLOAT_EQ(bar.trunkView()->frame().width(), width) << value;
    }
}

TEST_F(PurchasePopupsTest, TheOneStepTrackRunsItsBarAndMayLeadToSummoning)
{
    auto popup = PopViewBase::create<AccumulationView>();
    // The bar starts at 100 before the view is shown and reaches 400 after the 1700 ms animation.
    // In this setup the receipt button leads to the summoning view.
    popup->setup(100, 400, 500, 3001, true);
    EXPECT_EQ(popup->knownLabel()->text(), GameBase::getLocalString("marketViewReceipt"));
    EXPECT_EQ(popup->progressView()->progress(), 100);
    popup->showView();
    app->advance(1700);
    EXPECT_EQ(popup->progressView()->progress(), 400);
    popup->btnKnownClick(nullptr);
    // Unlike the track, this view leaves its superview at once on the click, without waiting for
    // an animation.
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(manager->getLastView(), ViewTypeCall);
}

TEST_F(PurchasePopupsTest, EachRewardOfAStepLiesOnItsPlateWithItsCountAndName)
{
    // A zero-to-zero track still builds its reward pages on the strip, and those pages are all
    // this test inspects.
    auto popup = track(0, 0, 0);
    int cells = 0;
    for (const auto& page : popup->strip()->subviews()) {
        // Monster pages use their own layout and are skipped here.
        if (page->tag() == PurchaseProgressView::kMonsterPageTag) continue;
        for (const auto& cell : page->subviews()) {
            // The plate first, then the icon, its count and its name, all within the plate's height.
            ASSERT_EQ(cell->subviews().size(), 4u);
            const platform::Rect plate = cell->subviews().front()->frame();
            for (size_t part = 1; part < cell->subviews().size(); ++part) {
                const platform::Rect frame = cell->subviews()[part]->frame();
                // The failure message names the cell by the text of its last subview, the name.
                EXPECT_GE(frame.minY(), plate.minY()) << textOf(cell->subviews().back().get()) << " part " << part;
                EXPECT_LE(frame.maxY(), plate.maxY()) << textOf(cell->subviews().back().get()) << " part " << part;
            }
            ++cells;
        }
    }
    // Keeps the loop from passing vacuously on a strip with no reward cells.
    EXPECT_GT(cells, 0);
}

TEST_F(PurchasePopupsTest, AMonsterStepShowsTheMonsterOverATurningLightAgainAfterTheBackground)
{
    const auto& steps = GameMarket::shareInstance()->purchaseProgresses();
    // Finds the first step whose first reward is a monster card; the market data must contain one.
    auto monsterStep = std::find_if(steps.begin(), steps.end(), [](const auto& step) {
        return !step->rewards().empty() && step->rewards().front()->productType == GameProduct::typeMonsterCard;
    });
    ASSERT_NE(monsterStep, steps.end());
    const auto& reward = (*monsterStep)->rewards().front();
    // The iterator distance gives that step's index, which is used as the track's begin page.
    auto popup = track(static_cast<int32_t>(monsterStep - steps.begin()), 0, 0);
    auto* page = popup->viewWithTag(PurchaseProgressView::kMonsterPageTag);
    ASSERT_TRUE(page);
    auto* light = page->viewWithTag(PurchaseProgressView::kShowcaseLightTag);
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->hasAnimation("rotation"));
    // The reward's identifier holds the monster id as a decimal string, and a missing identifier
    // falls back to "0".
    const auto monster = GameInfo::shareInstance()->getGameMonster(std::stoi(reward->identifier.value_or("0")));
    ASSERT_TRUE(monster);
    bool named = false;
    // The monster's name must appear among the subviews of the page's last child.
    for (const auto& view : page->subviews().back()->subviews()) named = named || textOf(view.get()) == monster->getMonsterName();
    EXPECT_TRUE(named);

    // Stripping the animations and posting the became-active notification imitates a return from
    // the background, and the page must restart the light's rotation.
    light->removeAllAnimations();
    platform::NotificationCenter::defaultCenter().post(platform::Application::kDidBecomeActive);
    EXPECT_TRUE(light->hasAnimation("rotation"));
}

}  // namespace

/*
 * Tests the main reward popup, which lays out a reward's experience counter, item row, energy row,
 * rune and monster card in a reward area above an OK button. The shown helper sets up a popup with
 * a reward and an icon image and shows it. elements filters out the counting labels, so tests see
 * only rows and cards. Counters animate over time and the OK button becomes usable only after the
 * entry, so tests advance the clock before checking final text or tapping.
 */
#include "MallTest.h"

#include "screens/mall/reward/RewardView.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/GameBase.h"
#include "model/battle/BattleReward.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "model/monster/MonsterCard.h"

#include <gtest/gtest.h>

namespace {

class RewardViewTest : public MallTest {
protected:
    std::shared_ptr<RewardView> shown(const std::shared_ptr<GameReward>& reward)
    {
        auto popup = PopViewBase::create<RewardView>();
        // Every popup made here uses the same icon image.
        popup->setupWithReward(reward, ImageService::load("product1"));
        popup->showView();
        return popup;
    }
    // The rows and cards of the reward area that are not counters.
    static std::vector<platform::View*> elements(RewardView& popup)
    {
        std::vector<platform::View*> found;
        for (const auto& view : popup.rewardArea()->subviews())
            if (!dynamic_cast<NumberAnimalLabel*>(view.get())) found.push_back(view.get());
        return found;
    }
    // Expected experience text for a value, formatted from the localised expFormatStr.
    static std::string expText(int value) { return platform::format(GameBase::getLocalString("expFormatStr"), {value}); }
};

TEST_F(RewardViewTest, AnEmptyBundleShowsTheIconAndAnOkButtonThatWorksOnlyOnceShown)
{
    auto popup = shown(BaseReward::create());
    EXPECT_TRUE(elements(*popup).empty());
    // A reward without experience gets no experience label at all.
    EXPECT_EQ(popup->expLabel(), nullptr);
    app->advance(1400);
    // At 1400 ms the OK button still refuses touches. 60 ms after a tap at (10, 10) it is usable
    // and opaque, and the popup is still shown.
    EXPECT_FALSE(popup->okButton()->isUserInteractionEnabled());
    app->tap({10, 10});
    app->advance(60);
    EXPECT_NE(popup->superview(), nullptr);
    EXPECT_TRUE(popup->okButton()->isUserInteractionEnabled());
    EXPECT_FLOAT_EQ(popup->okButton()->alpha(), 1);

    tapView(*popup->okButton());
    app->advance(300);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(playedSounds(), std::vector<int>{4});
}

TEST_F(RewardViewTest, ExperienceCountsUpAndPushesTheItemRowDown)
{
    for (int exp : {0, 40}) {
        SCOPED_TRACE(exp);
        auto reward = BaseReward::create();
        reward->setRewExp(exp);
        reward->setRewCrystal(3);
        auto popup = shown(reward);
        auto rows = elements(*popup);
        ASSERT_EQ(rows.size(), 1u);
        // Experience pushes the item row down 25 points, from 227 to 252.
        EXPECT_FLOAT_EQ(rows[0]->frame().y(), exp ? 252 : 227);
        if (!exp) continue;
        ASSERT_NE(popup->expLabel(), nullptr);
        // The counter starts at 1, is still counting at 960 ms, and reads 40 by 1960 ms.
        EXPECT_EQ(popup->expLabel()->text(), expText(1));
        app->advance(960);
        EXPECT_TRUE(popup->isCounting());
        app->advance(1000);
        EXPECT_EQ(popup->expLabel()->text(), expText(40));
        // Closes at once so that the next iteration's popup is the only one shown.
        popup->closeWithoutAnimal();
    }
}

TEST_F(RewardViewTest, ItemTilesStandInTableOrderInOneCentredLine)
{
    auto reward = BaseReward::create();
    reward->setRewCrystal(5);
    auto popup = shown(reward);
    auto* row = elements(*popup).at(0);
    ASSERT_EQ(row->subviews().size(), 2u);
    auto* crystal = row->subviews()[0].get();
    auto* amount = row->subviews()[1].get();
    // Each item is an image followed by its amount label: the image at the row origin and the
    // amount to its right, 14 points down.
    EXPECT_EQ(crystal->frame().origin, (platform::Point{0, 0}));
    EXPECT_EQ(amount->frame().origin, (platform::Point{crystal->frame().width(), 14}));
    EXPECT_EQ(textOf(amount), "+5");
    // The row is centred: x = (W - w) / 2 for popup width W and row width w.
    EXPECT_FLOAT_EQ(row->frame().x(), (popup->bounds().width() - row->frame().width()) / 2);

    auto all = BaseReward::create();
    // Sets every item type to 2 through member-function pointers, which gives nine
    // image-and-amount pairs, 18 views.
    for (auto set : {&GameReward::setRewCrystal, &GameReward::setRewChip, &GameReward::setRewPotion, &GameReward::setRewRebornPotion,
                     &GameReward::setRewGroupPotion, &GameReward::setRewInvinciblePotion, &GameReward::setRewDust,
                     &GameReward::setRewSoul, &GameReward::setRewKey})
        ((*all).*set)(2);
    auto full = shown(all);
    auto* fullRow = elements(*full).at(0);
    ASSERT_EQ(fullRow->subviews().size(), 18u);
    // Expected image for each pair, in row order.
    const std::vector<std::string> images = {"product1", "energy_7", "product2", "product5", "product6",
                                             "product13", "product16", "product15", "endless_key"};
    for (size_t index = 0; index < images.size(); ++index) {
        auto* image = dynamic_cast<platform::ImageView*>(fullRow->subviews()[2 * index].get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->image(), ImageService::load(images[index])) << images[index];
        if (index > 0) {
            // Pairs are spaced 10 points apart, each image starting 10 past the previous amount's
            // right edge.
            EXPECT_FLOAT_EQ(image->frame().x(), fullRow->subviews()[2 * index - 1]->frame().maxX() + 10);
        }
    }
    // The second image sits at y 10 rather than 0.
    EXPECT_FLOAT_EQ(fullRow->subviews()[2]->frame().y(), 10);
}

TEST_F(RewardViewTest, TheEnergyRowNeedsExactlyFiveEntries)
{
    struct Case {
        std::vector<int32_t> powers;
        bool row;
    };
    // Only a list of exactly five powers builds a row; four or six build none.
    for (const auto& c : std::vector<Case>{{{0, 0, 2, 0, 0}, true}, {{0, 0, 2, 0}, false}, {{0, 0, 2, 0, 0, 1}, false}}) {
        SCOPED_TRACE(c.powers.size());
        auto reward = BaseReward::create();
        reward->setRewPowers(c.powers);
        auto popup = shown(reward);
        auto rows = elements(*popup);
        ASSERT_EQ(rows.size(), c.row ? 1u : 0u);
        if (!c.row) continue;
        auto* image = dynamic_cast<platform::ImageView*>(rows[0]->subviews().at(0).get());
        ASSERT_NE(image, nullptr);
        // The single nonzero entry, in the third slot, selects power_icon3_big with the amount
        // "+2".
        EXPECT_EQ(image->image(), ImageService::load("power_icon3_big"));
        EXPECT_EQ(textOf(rows[0]->subviews().at(1).get()), "+2");
        EXPECT_FLOAT_EQ(rows[0]->frame().y(), 229);
    }
}

TEST_F(RewardViewTest, ADoubledRuneStandsCentredWithItsTwiceMark)
{
    auto reward = BaseReward::create();
    reward->setRewRune(13);
    reward->setIsDouble(true);
    auto popup = shown(reward);
    auto rows = elements(*popup);
    ASSERT_EQ(rows.size(), 3u);  // "+2", the name, the rune
    auto* twice = rows[0];
    auto* background = rows[2];
    EXPECT_EQ(textOf(twice), "+2");
    // The "+2" mark sits 2 points right of the rune background and is bottom-aligned with it. The
    // background and mark are centred together: x = (W - group) / 2.
    EXPECT_FLOAT_EQ(twice->frame().x(), background->frame().maxX() + 2);
    EXPECT_FLOAT_EQ(twice->frame().maxY(), background->frame().maxY());
    const float group = twice->frame().maxX() - background->frame().x();
    EXPECT_NEAR(background->frame().x(), (popup->bounds().width() - group) / 2, 0.01);
    EXPECT_FALSE(textOf(rows[1]).empty());
}

TEST_F(RewardViewTest, AnEndlessJumpCountsExperienceFloorsAndAttackSideBySide)
{
    auto reward = std::make_shared<BattleReward>();
    reward->rewExp = 30;
    reward->jumpFloor = 4;
    reward->rewAttackValue = 12;
    auto popup = PopViewBase::create<RewardView>();
    // With a third argument of -40, the experience label sits at y 187.
    popup->setupWithReward(reward, ImageService::load("product1"), -40);
    popup->showView();
    ASSERT_NE(popup->floorLabel(), nullptr);
    ASSERT_NE(popup->attackLabel(), nullptr);
    EXPECT_FLOAT_EQ(popup->expLabel()->frame().y(), 187);
    // The three counters stand left to right without overlap; the + 1 lets neighbours touch.
    EXPECT_LT(popup->expLabel()->frame().maxX(), popup->floorLabel()->frame().x() + 1);
    EXPECT_LT(popup->floorLabel()->frame().maxX(), popup->attackLabel()->frame().x() + 1);
    app->advance(2000);
    EXPECT_EQ(popup->floorLabel()->text(), platform::format(GameBase::getLocalString("floorFormatStr"), {4}));
    EXPECT_EQ(popup->attackLabel()->text(), platform::format(GameBase::getLocalString("attackFormatStr"), {12}));

    // Without an attack bonus the floors are not counted, whatever was jumped.
    reward->rewAttackValue = 0;
    auto plain = PopViewBase::create<RewardView>();
    plain->setupWithReward(reward, ImageService::load("product1"), 0);
    EXPECT_EQ(plain->floorLabel(), nullptr);
    // Without a floor counter, the experience label takes the popup's full width.
    EXPECT_FLOAT_EQ(plain->expLabel()->frame().width(), plain->bounds().width());
}

TEST_F(RewardViewTest, BackInTheForegroundTheCountersShowTheirFinalValues)
{
    auto reward = BaseReward::create();
    reward->setRewExp(500);
    auto popup = shown(reward);
    // A doViewShow before 960 ms leaves the counter at its start, while one after 960 ms jumps it
    // to the final 500.
    popup->doViewShow();
    EXPECT_EQ(popup->expLabel()->text(), expText(1));
    app->advance(960);
    popup->doViewShow();
    EXPECT_EQ(popup->expLabel()->text(), expText(500));
}

TEST_F(RewardViewTest, ANewPlayersOkIsFollowedByTheTutorialAndARecipeOpensItsTip)
{
    data->isNewer = 1;
    auto seen = recordNotifications({"NotifyHideToturialArrow", "NotifyToturialNext"});
    auto reward = BaseReward::create();
    reward->setRecipeIdentifier("6001");
    auto popup = shown(reward);
    // The recipe tip appears between 1400 and 1500 ms as plain text that does not point at a
    // control.
    app->advance(1400);
    EXPECT_TRUE(shownTips().empty());
    app->advance(100);
    const auto tips = shownTips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, GameBase::getLocalString("newRecipeLearned"));
    EXPECT_FALSE(tips[0].pointsAtControl);
    dismissTips();
    popup->btnOKClick(nullptr);
    // OK posts the hide-arrow notification and then the next-step notification, in that order.
    EXPECT_EQ(*seen, (std::vector<std::string>{"NotifyHideToturialArrow", "NotifyToturialNext"}));
}

TEST_F(RewardViewTest, AWonMonsterCardHoldsBackTheStarsItJustGainedAndPopsThemIn)
{
    struct Case {
        bool isDouble;
        int heldBack;
    };
    // The card has 3 stars. Before the animation the row shows 2 of them for a single win and 1
    // for a doubled win, then 3 after playStarAnimal.
    for (const auto& c : {Case{false, 2}, Case{true, 1}}) {
        SCOPED_TRACE(c.isDouble);
        // The player's card must exist with 3 stars before the battle reward refers to it.
        data->addMonsterCard(1001);
        data->getMonsterCard(1001)->star = 3;
        auto battle = std::make_shared<BattleReward>();
        battle->rewMonsterCard = 1001;
        battle->isDouble = c.isDouble;
        auto popup = PopViewBase::create<RewardView>();
        popup->setupWithReward(battle, ImageService::load("product1"), 0);
        popup->showView();
        std::shared_ptr<MonsterIconStartView> icon;
        for (const auto& view : popup->rewardArea()->subviews())
            if (auto card = std::dynamic_pointer_cast<MonsterIconStartView>(view)) icon = card;
        ASSERT_TRUE(icon);
        // The icon holds the player's own card object, not a separate one.
        EXPECT_EQ(icon->getMonsterCard(), data->getMonsterCard(1001));
        ASSERT_TRUE(icon->starView());
        EXPECT_EQ(icon->starView()->star(), c.heldBack);
        icon->playStarAnimal();
        app->advance(2000);
        EXPECT_EQ(icon->starView()->star(), 3);
        // Closes at once so that the next case starts without this popup.
        popup->closeWithoutAnimal();
    }
}

}  // namespace

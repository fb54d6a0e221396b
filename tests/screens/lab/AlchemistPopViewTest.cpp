/*
 * Exercises the lab's alchemy popup. It checks the order of the recipe list, the first-visit tip,
 * learning a recipe for tokens, a potion mix from start through early finish to collection, buying
 * missing dust with crystals, and leaving for the energy island. SetUp opens the lab so the make
 * button can be tapped. openAlchemy and openMix then find their popups among the host's subviews
 * once the show animation is over. rowFor scrolls a recipe's row into view and lays the list out
 * before asking the popup for that row.
 */
#include "LabScreenTest.h"

#include <algorithm>

#include "model/alchemy/BHAlchemist.h"
#include "model/alchemy/BHRecipe.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/monster/RuneItem.h"
#include "screens/lab/LabController.h"
#include "screens/lab/alchemy/AlchemistItemView.h"
#include "screens/lab/alchemy/AlchemistPopView.h"
#include "screens/lab/alchemy/MixRecipeView.h"
#include "screens/lab/monster/RecipeIconView.h"
#include "screens/tower/quests/BattleTutorialView.h"

class AlchemistPopViewTest : public LabScreenTest {
protected:
    void SetUp() override
    {
        LabScreenTest::SetUp();
        manager->showView(ViewTypeLab, false);
        // Lets the lab's show finish before any tap.
        app->advance(100);
    }
    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    std::shared_ptr<AlchemistPopView> openAlchemy()
    {
        app->tapTag(LabController::kMakeButtonTag);
        app->advance(500);
        for (auto& view : host().subviews())
            if (auto popup = std::dynamic_pointer_cast<AlchemistPopView>(view)) {
                // Laying out here makes the first rows exist for tests that read them directly.
                popup->recipeListView()->layoutIfNeeded();
                return popup;
            }
        // Null when the tap opened no popup; the tests assert on it.
        return nullptr;
    }
    std::shared_ptr<MixRecipeView> openMix(AlchemistItemView& row)
    {
        row.btnMixClick();
        app->advance(500);
        for (auto& view : host().subviews())
            if (auto popup = std::dynamic_pointer_cast<MixRecipeView>(view)) return popup;
        return nullptr;
    }
    // The row of the recipe, scrolled into view.
    std::shared_ptr<AlchemistItemView> rowFor(AlchemistPopView& popup, const std::shared_ptr<BHRecipe>& recipe)
    {
        const auto& recipes = popup.recipes();
        // The index is taken from the popup's own order, which puts owned recipes first.
        const auto index = std::find(recipes.begin(), recipes.end(), recipe) - recipes.begin();
        auto list = popup.recipeListView();
        // Rows are taken to sit 98 points apart and 96 high, so the recipe at index 3 scrolls to y
        // 294.
        list->scrollRectToVisible({0, 98.f * float(index), list->bounds().size.width, 96}, false);
        list->layoutIfNeeded();
        return popup.rowOf(recipe);
    }
};

TEST_F(AlchemistPopViewTest, OwnedRecipesComeFirstAndTheTipShowsOnce)
{
    auto heal = BHRecipe::healRecipe();
    heal->setIsOwn(true);
    auto popup = openAlchemy();
    ASSERT_NE(popup, nullptr);
    // Owning the heal recipe moves it to the front, while the list still holds every recipe.
    EXPECT_EQ(popup->recipes().front(), heal);
    EXPECT_EQ(popup->recipes().size(), BHAlchemist::shareInstance()->recipes().size());
    // The first visit dims the whole lab under a tip without an arrow; a tap closes it.
    auto tip = overlay<BattleTutorialView>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textLabel()->text(), GameBase::getLocalString("mixEnterFirstInfo"));
    EXPECT_EQ(tip->arrow(), nullptr);
    tapView(*tip);
    app->advance(500);
    EXPECT_EQ(overlay<BattleTutorialView>(), nullptr);
    popup->btnCloseClick();
    app->advance(500);
    EXPECT_EQ(popup->superview(), nullptr);
    // A second visit shows no tip.
    openAlchemy();
    EXPECT_EQ(overlay<BattleTutorialView>(), nullptr);
}

TEST_F(AlchemistPopViewTest, LearningARecipePaysItsPriceOrOffersTheMall)
{
    auto popup = openAlchemy();
    popup->recipeListView()->layoutIfNeeded();
    std::shared_ptr<BHRecipe> recipe;
    for (auto& candidate : popup->recipes())
        if (!candidate->isOwn() && candidate->type != BHRecipe::cardType) {
            recipe = candidate;
            break;
        }
    ASSERT_NE(recipe, nullptr);
    auto row = rowFor(*popup, recipe);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->unlockButton(), nullptr);
    EXPECT_FALSE(row->unlockButton()->isHidden());
    EXPECT_TRUE(row->mixButton()->isHidden());

    // One token short: answering 1 to the price leads to the mall offer, and answering 2 there
    // leaves the recipe unlearned.
    gameData()->setToken(recipe->unlockPrice - 1);
    row->btnLearnClick();
    answerTop(1);
    ASSERT_NE(topMessage(), nullptr);
    EXPECT_EQ(topMessage()->content(), GameBase::getLocalString("navigateMarket"));
    answerTop(2);
    EXPECT_FALSE(recipe->isOwn());

    // With the exact price, learning spends every token, hides the unlock button and marks the
    // icon new.
    gameData()->setToken(recipe->unlockPrice);
    row->btnLearnClick();
    answerTop(1);
    EXPECT_TRUE(recipe->isOwn());
    EXPECT_EQ(gameData()->getToken(), 0);
    EXPECT_TRUE(row->unlockButton()->isHidden());
    EXPECT_TRUE(row->iconView()->isNew());
}

TEST_F(AlchemistPopViewTest, APotionMixCountsDownFinishesEarlyAndIsCollected)
{
    auto heal = BHRecipe::healRecipe();
    heal->setIsOwn(true);
    auto popup = openAlchemy();
    auto row = rowFor(*popup, heal);
    ASSERT_NE(row, nullptr);
    auto mix = openMix(*row);
    ASSERT_NE(mix, nullptr);
    mix->btnMixClick();
    ASSERT_NE(topMessage(), nullptr);
    // Without the recipe's elements the mix is refused with the energy message, and the mix view
    // stays.
    EXPECT_EQ(topMessage()->content(), GameBase::getLocalString("callMissEnergyMsg"));
    answerTop(2);
    EXPECT_NE(mix->superview(), nullptr);

    // Adds each of the five energy kinds in the amounts the recipe lists.
    for (int index = 1; index <= 5; ++index) gameData()->addPower(index, heal->elements);
    mix->btnMixClick();
    app->advance(500);
    EXPECT_EQ(mix->superview(), nullptr);
    EXPECT_TRUE(heal->isMixing());
    ASSERT_NE(row->jumpButton(), nullptr);
    EXPECT_FALSE(row->jumpButton()->isHidden());

    gameData()->setToken(5);
    // The price is read before the jump, from the progress at that moment, so the token check is
    // exact.
    const int price = BHAlchemist::getJumpCrystal(BHAlchemist::shareInstance()->getMixProgress(heal));
    row->btnJumpClick();
    answerTop(1);
    EXPECT_EQ(gameData()->getToken(), 5 - price);
    EXPECT_TRUE(heal->isDone());
    ASSERT_NE(row->doneButton(), nullptr);
    EXPECT_FALSE(row->doneButton()->isHidden());

    const int potions = gameData()->getPotion();
    row->btnDoneClick();
    // Collecting gives one potion, shows a single-button message and makes the recipe mixable
    // again.
    EXPECT_EQ(gameData()->getPotion(), potions + 1);
    ASSERT_NE(topMessage(), nullptr);
    EXPECT_EQ(topMessage()->popStyle(), PopMsgView::SureOnly);
    EXPECT_FALSE(row->mixButton()->isHidden());
}

TEST_F(AlchemistPopViewTest, MissingDustIsBoughtWithCrystalsBeforeMixing)
{
    std::shared_ptr<BHRecipe> rune;
    for (auto& recipe : BHAlchemist::shareInstance()->recipes())
        if (recipe->type == BHRecipe::runeType && recipe->costDust() > 10) {
            rune = recipe;
            break;
        }
    ASSERT_NE(rune, nullptr);
    rune->setIsOwn(true);
    auto popup = openAlchemy();
    auto row = rowFor(*popup, rune);
    ASSERT_NE(row, nullptr);
    auto mix = openMix(*row);
    ASSERT_NE(mix, nullptr);

    // This leaves 18 dust short. With one token the mix is refused with a decompose hint; with
    // two, the crystal price is asked.
    gameData()->setDust(rune->costDust() - 18);
    gameData()->setToken(1);
    mix->btnMixClick();
    ASSERT_NE(topMessage(), nullptr);
    EXPECT_EQ(topMessage()->content(), GameBase::getLocalString("mixDecomposeInfo2"));
    answerTop(1);

    gameData()->setToken(2);
    mix->btnMixClick();
    ASSERT_NE(topMessage(), nullptr);
    EXPECT_EQ(topMessage()->popStyle(), PopMsgView::CostCrystal);
    answerTop(1);
    EXPECT_EQ(gameData()->getToken(), 0);
    // Dust ending at 2 fits two crystals buying 20 dust, two more than the 18 missing.
    EXPECT_EQ(gameData()->getDust(), 2);
    EXPECT_TRUE(rune->isMixing());
    EXPECT_EQ(mix->superview(), nullptr);
}

TEST_F(AlchemistPopViewTest, LeavingForTheEnergyIslandClosesAtOnceAndClearsTheNewMarks)
{
    auto heal = BHRecipe::healRecipe();
    heal->setIsOwn(true);
    heal->setIsNew(true);
    auto popup = openAlchemy();
    popup->navigateField();
    // Leaving closes the popup at once, without animation, and clears the new mark; the collect
    // view is last 100 ms later.
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_FALSE(heal->isNew());
    app->advance(100);
    EXPECT_EQ(manager->getLastView(), ViewTypeCollect);
}

/*
 * Checks several lab views: the recipe list and its closing, the main card grid's box order and
 * tiles, and a single card tile's frame, selection and tap report. It also checks selecting a card
 * in the dungeon box and the top-level showcase of a monster. SetUp opens the lab first, so each
 * test starts from it.
 */
#include "LabScreenTest.h"
#include "MonsterIconTaps.h"

#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRecipe.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "screens/lab/LabController.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/call/MainController.h"
#include "screens/lab/call/MonsterCardView.h"
#include "screens/lab/mix/MixController.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/mix/RecipeView.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "screens/lab/update/UpdateExView.h"

#include <any>

class CardGridAndRecipeListTest : public LabScreenTest {
protected:
    void SetUp() override
    {
        LabScreenTest::SetUp();
        manager->showView(ViewTypeLab, false);
        app->advance(100);
    }
};

TEST_F(CardGridAndRecipeListTest, TheRecipeListNamesOnlyTheMonstersGot)
{
    auto& recipes = GameInfo::shareInstance()->recipes;
    ASSERT_GE(recipes.size(), 2u);
    auto got = GameData::shareInstance()->getMonsterCard(recipes[0]->monsterId);
    ASSERT_NE(got, nullptr);
    // Only the first recipe's monster is collected; the second stays unknown.
    got->MonsterCardState = MonsterCard::stateCollected;
    manager->showView(ViewTypeMix, false);
    app->advance(500);
    auto list = std::dynamic_pointer_cast<MixController>(manager->getLastController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GameData::shareInstance()->callMonsterId, -1);
    std::vector<RecipeView*> rows;
    for (auto& view : list->listView()->subviews())
        if (auto* row = dynamic_cast<RecipeView*>(view.get())) rows.push_back(row);
    ASSERT_EQ(rows.size(), recipes.size());
    // The list is one 96-point row per recipe.
    EXPECT_FLOAT_EQ(list->listView()->contentSize().height, 96.f * float(recipes.size()));
    EXPECT_EQ(rows[0]->nameLabel()->text(), GameInfo::shareInstance()->getGameMonster(recipes[0]->monsterId)->monsterStr);
    // An uncollected monster's name is masked.
    EXPECT_EQ(rows[1]->nameLabel()->text(), "??????");

    list->buttonCloseClick();
    app->advance(500);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
}

TEST_F(CardGridAndRecipeListTest, TheCardGridPutsOnlyTheSpecialBoxFirstAndShowsTiles)
{
    manager->showView(ViewTypeMain, false);
    app->advance(1500);
    auto grid = std::dynamic_pointer_cast<MainController>(manager->getLastController());
    ASSERT_NE(grid, nullptr);
    grid->collectionView()->layoutIfNeeded();
    EXPECT_EQ(grid->boxes().front()->towerId, 10000);
    // The dungeon box may be absent; when present, it must not come first.
    const int dungeonBox = grid->getTowerBoxIndex(10001);
    if (dungeonBox >= 0) {
        EXPECT_GT(dungeonBox, 0);
    }
    EXPECT_FALSE(grid->collectionView()->isHidden());
    // The grid has one cell per card, plus one more.
    EXPECT_EQ(grid->collectionView()->numberOfItems(0), int(grid->cards().size()) + 1);
    size_t tiles = 0;
    for (auto& cell : grid->collectionView()->visibleCells()) {
        size_t inCell = 0;
        for (auto& view : cell->subviews()) inCell += dynamic_cast<MonsterCardView*>(view.get()) ? 1 : 0;
        // No cell holds more than one tile, and the visible cells hold at least one between them.
        EXPECT_LE(inCell, 1u);
        tiles += inCell;
    }
    EXPECT_GT(tiles, 0u);
    EXPECT_FALSE(grid->refreshesAfterCardPopups());
}

TEST_F(CardGridAndRecipeListTest, ACardTileDrawsItsFrameAndReportsTaps)
{
    auto background = ImageService::load("monster_icon_front_bg");
    auto border = ImageService::load("monster_icon_border");
    auto recipe = ImageService::load("recipe_border");
    auto makeTile = [&](int state, bool isMix) {
        auto card = MonsterCard::create();
        card->monsterId = 4;
        card->MonsterCardState = state;
        card->isMix = isMix;
        auto tile = MonsterCardView::initWithFront({10, 10, 96, 102});
        tile->setBgImg(background);
        tile->setFrontIconBgImg(border);
        tile->setFrontRecipeBgImg(recipe);
        tile->setupWithMonsterCard(card);
        host().addSubview(tile);
        return tile;
    };
    auto unknown = makeTile(MonsterCard::stateMet, false);
    ASSERT_NE(unknown->headerView, nullptr);
    // A met card that isn't a mix has a header and can be selected.
    unknown->setIsSelected(true);
    EXPECT_TRUE(unknown->isSelected());
    auto mixed = makeTile(MonsterCard::stateCollected, true);
    EXPECT_EQ(mixed->headerView, nullptr);
    EXPECT_EQ(mixed->borderView()->image(), recipe);
    mixed->setIsSelected(true);
    // A collected mix card has no header, wears the recipe border and ignores selection.
    EXPECT_FALSE(mixed->isSelected());

    auto taps = std::make_shared<MonsterIconTaps>();
    mixed->setDelegate(taps);
    auto other = MonsterCard::create();
    other->monsterId = 9;
    other->MonsterCardState = MonsterCard::stateListed;
    // Resetting to a listed card switches the border back to the icon border, and a tap then
    // reports the new card's id and state.
    mixed->resetMonsterCard(other);
    // The tile shows the card it reports: no longer a recipe's frame.
    EXPECT_EQ(mixed->borderView()->image(), border);
    tapView(*mixed);
    EXPECT_EQ(taps->taps, (std::vector<std::pair<int, int>>{{9, MonsterCard::stateListed}}));
}

TEST_F(CardGridAndRecipeListTest, TheDungeonBoxWithCardsOpensAndItsTilesSelect)
{
    auto box = GameData::shareInstance()->getMonsterBox(10001);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->monsters.empty());
    auto card = box->monsters.front();
    // Collecting one card enables the dungeon box's tab.
    card->MonsterCardState = MonsterCard::stateCollected;
    manager->showView(ViewTypeMain, false);
    app->advance(1500);
    auto grid = std::dynamic_pointer_cast<MainController>(manager->getLastController());
    ASSERT_NE(grid, nullptr);
    const int index = grid->getTowerBoxIndex(10001);
    ASSERT_GE(index, 0);
    EXPECT_TRUE(grid->topSwitch()->isButtonEnabled(index));
    // Selecting without animation, then laying out, builds the box's cells.
    grid->topSwitch()->setSelectIndex(index, false);
    app->advance(500);
    grid->collectionView()->layoutIfNeeded();
    std::shared_ptr<MonsterCardView> tile;
    for (auto& cell : grid->collectionView()->visibleCells())
        if (auto shown = std::dynamic_pointer_cast<MonsterCardView>(cell->sharedViewWithTag(CallController::kCardIconTag)))
            if (shown->getMonsterCard() == card) tile = shown;
    ASSERT_NE(tile, nullptr);
    tapView(*tile);
    app->advance(300);
    EXPECT_EQ(grid->selectedMonsterId(), card->monsterId);
    EXPECT_NE(grid->infoView(), nullptr);
}

TEST_F(CardGridAndRecipeListTest, TheShowcaseShowsTheTopLevelMonster)
{
    // The showcase needs this image, so the test stops if it is missing.
    ASSERT_NE(GameMonsterImage::getFullImage(1, 2), nullptr);
    auto showcase = UpdateExView::createMonsterView({0, 0, 320, 140}, 1);
    ASSERT_NE(showcase, nullptr);
    auto* light = showcase->viewWithTag(100020);
    ASSERT_NE(light, nullptr);
    // The view under tag 100020 is expected to be animating.
    EXPECT_TRUE(light->isAnimating());
    bool hasName = false;
    for (auto& view : showcase->subviews())
        if (auto* label = dynamic_cast<UIStrokeLabel*>(view.get()))
            hasName = hasName || label->text() == GameInfo::shareInstance()->getGameMonster(1)->getMonsterName();
    // Some stroke label carries monster 1's name.
    EXPECT_TRUE(hasName);
}

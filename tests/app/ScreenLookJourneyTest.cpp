/*
 * Drives the game without a display through a player's journeys (opening story, tower, mall, lab,
 * summoning, island, alchemy) and checks what ends up drawn on the window. Some tests ask
 * ScreenLook for every problem it finds and keep those whose text holds a quoted label text or a
 * phrase; others compare frames, measured text widths and image pixels themselves. The fixture's
 * helpers tap views, advance game time with play or playUntil, and read geometry from the app
 * window that PlayThroughTest provides. Each test first starts a game (fresh, or returning with
 * its saved data edited), passes the start overlay, and only then navigates, because the helpers
 * search whatever is shown at that moment.
 */
#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "app/ScreenGallery.h"
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "model/GameBase.h"
#include "model/GameTimer.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/alchemy/BHRecipe.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/MonsterList.h"
#include "model/static/GameRune.h"
#include "model/world/quest/BHAchievement.h"
#include "model/world/quest/BHAchievementManager.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/GameProduct.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"
#include "screens/lab/alchemy/AlchemistItemView.h"
#include "screens/lab/alchemy/MixRecipeView.h"
#include "screens/lab/LabController.h"
#include "screens/lab/info/MonsterInfoView.h"
#include "screens/lab/call/CallController.h"
#include "screens/lab/card/CardInfoView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/lab/slot/MonsterFullView.h"
#include "screens/lab/update/UpdateExView.h"
#include "screens/mall/market/MallController.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/mall/market/ProductView.h"
#include "screens/mall/purchase/FirstPurchaseView.h"
#include "screens/mall/treasure/OpenTreasureView.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/island/CollectController.h"
#include "screens/battle/VsView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/quests/AchievementPopup.h"
#include "screens/tower/quests/TaskPopView.h"
#include "screens/tower/select/TowerSelectView.h"
#include "screens/tower/story/OpenStoryView.h"

#include <algorithm>
#include <vector>

namespace {

// How the screens look to a player: what they lay out stands apart and their texts show whole.
class ScreenLookJourneyTest : public PlayThroughTest {
protected:
    // Takes the view's bounds into window points, so views under different superviews can be
    // compared; every cross-view comparison below goes through it.
    platform::Rect onScreen(const platform::View& view) const { return view.convertRectToView(view.bounds(), &app->window()); }
    // The label's text, in the font it is drawn with, fits its width: nothing is cut off.
    static bool showsWhole(const platform::Label& label)
    {
        // The half point of slack absorbs float rounding in the measure: a 60.3-point text in a
        // 60-point label counts as whole, a 60.6-point one does not.
        return platform::TextLayout::measure(label.text(), label.effectiveFont()).width <= label.bounds().width() + 0.5f;
    }
    // How many pixel rows of the picture, from the given height in its superview's points down, draw
    // anything that can be seen.
    static int drawnRowsFrom(const platform::ImageView& view, float y)
    {
        const auto& image = view.image();
        // A view with no image draws nothing, so it has no rows.
        if (!image) return 0;
        int rows = 0;
        // Image rows per superview point, taken from the frame so a stretched image maps right; a
        // frame of zero height falls back to the image's own scale. Example: a 100-pixel-tall
        // image in a frame at y 20 and 50 points tall gives 2, so y 45 starts at row (45 - 20) * 2
        // = 50.
        const float pixelsPerPoint = view.frame().height() > 0 ? image->pixelHeight() / view.frame().height() : image->scale();
        // A height above the picture clamps to row 0, so every row is counted.
        const int first = std::max(0, int((y - view.frame().minY()) * pixelsPerPoint));
        // A row counts once, at its first pixel with alpha above 24, and the break moves on to the
        // next row; rows with no such pixel add nothing.
        for (int row = first; row < image->pixelHeight(); ++row)
            for (int column = 0; column < image->pixelWidth(); ++column)
                if (image->pixelAt(column, row)[3] > 24) {
                    ++rows;
                    break;
                }
        return rows;
    }
    void openTab(int tab)
    {
        // The tab buttons carry tags counted up from kTabTagBase by tab index; the 1.5 s of play
        // lets the new screen settle before anything is measured.
        tapTag(BottomBarView::kTabTagBase + tab);
        play(1500);
    }
    // What the look check finds wrong with the views whose description holds the piece of text.
    std::vector<std::string> problemsOf(const std::string& piece)
    {
        std::vector<std::string> found;
        // A fresh ScreenLook per call, so the result matches the window as it is drawn now.
        // Matching is by substring: a text wrapped in quotes picks the problems of the label
        // showing it, as describe writes "Label 'Summon' ...", while a phrase picks one kind of
        // problem.
        for (const auto& problem : ScreenLook(app->window()).problems())
            if (problem.find(piece) != std::string::npos) found.push_back(problem);
        return found;
    }
    static std::shared_ptr<GameProduct> treasureProduct()
    {
        // The first product of the treasure type, or nullptr when the market lists none;
        // openTreasureAndTurnItsCards turns that into false.
        for (const auto& product : GameMarket::shareInstance()->products())
            if (product->productType == GameProduct::typeTreasure) return product;
        return nullptr;
    }
    // Buys one draw of the treasure as the summoning screen does, shows what it brought and turns the
    // three cards over; answers whether the buy-again row came up.
    bool openTreasureAndTurnItsCards(const std::shared_ptr<GameProduct>& treasure)
    {
        // A null treasure skips the purchase; a purchase that yields no cards ends the helper with
        // false.
        auto cards = treasure ? GameMarket::shareInstance()->buyTreasure(treasure) : std::nullopt;
        if (!cards) return false;
        auto opening = PopViewBase::create<OpenTreasureView>();
        opening->setup(false, *cards, treasure);
        opening->showView();
        // Two seconds let the popup open fully before its cards are tapped.
        play(2000);
        // Cards are tapped one at a time with 1.7 s each, so every turn finishes before the next
        // one starts.
        for (const auto& card : opening->monsterIcons()) {
            tap(card);
            play(1700);
        }
        // The buy-again row stays null until all the cards are turned; if it does not come within
        // 2 s the helper answers false.
        if (!playUntil([&] { return opening->buttonRow() != nullptr; }, 2000)) return false;
        play(600);  // the row fades in
        return true;
    }
    // One rune or card recipe of each kind and rarity: their names are in the rarity colours.
    static std::vector<std::shared_ptr<BHRecipe>> recipeOfEachRarity()
    {
        // Holds the (type, rarity) pairs already taken, so only the first recipe of each pair is
        // kept, in the alchemist's own order; a second rune recipe of the same rarity is skipped.
        std::vector<std::pair<int64_t, int>> seen;
        std::vector<std::shared_ptr<BHRecipe>> recipes;
        for (const auto& recipe : BHAlchemist::shareInstance()->recipes()) {
            // Potion recipes are left out, since their rarity is looked up in neither table below.
            if (recipe->type == BHRecipe::potionType) continue;
            // Rune recipes read their rarity from the rune table and the rest from the monster
            // table, by referenceId; the lookup's result is dereferenced, so the id must be listed
            // there.
            const int rarity = recipe->type == BHRecipe::runeType ? GameInfo::shareInstance()->getGameRune(recipe->referenceId)->rarity
                                                                  : GameInfo::shareInstance()->getGameMonster(recipe->referenceId)->rarity;
            if (std::find(seen.begin(), seen.end(), std::pair{recipe->type, rarity}) != seen.end()) continue;
            seen.emplace_back(recipe->type, rarity);
            recipes.push_back(recipe);
        }
        return recipes;
    }
    // What the look check finds wrong with a text while the popup is up; the popup is taken away after.
    std::vector<std::string> problemsOfWhileShown(PopViewBase& popup, const std::string& text)
    {
        // The popup is shown and given a second to settle; afterwards it is removed and half a
        // second is played, so the next popup starts on a clear window.
        popup.showView();
        play(1000);
        // The text is quoted so that only the problems of the label showing it are returned.
        auto found = problemsOf("'" + text + "'");
        popup.removeFromSuperview();
        play(500);
        return found;
    }
    // From the lab, the summoning screen and the card details of Pip the Hatchling.
    std::shared_ptr<CardInfoView> openSummoningCardOfPip()
    {
        tapTag(LabController::kCallButtonTag);
        // Waits up to 3 s for the summoning screen to be on top, then 1.5 s more for its cards to
        // lay out.
        if (!playUntil([&] { return screen<CallController>() != nullptr; }, 3000)) return nullptr;
        play(1500);
        // Card 1 is Pip's icon; it exists only when that card is shown, so the tests that call
        // this mark card 1 collected beforehand.
        auto card = find<MonsterIconStartView>(
            [](const MonsterIconStartView& icon) { return icon.getMonsterCard() && icon.getMonsterCard()->monsterId == 1; });
        if (!card) return nullptr;
        tap(card);
        // Returns the card details once they appear, or null after 2 s.
        return waitFor<CardInfoView>(2000);
    }
    // The "Skills" caption of the monster panel on the screen ends before the first skill icon.
    void expectSkillsCaptionClearOfItsIcons(const std::string& where)
    {
        // Tags any failure with the screen named by where, as the same check runs on two screens.
        SCOPED_TRACE(where);
        auto caption = findLabel(GameBase::getLocalString("skillText"));
        auto icons = find<SkillHView>();
        // An assertion failing here ends only this helper; the calling test carries on.
        ASSERT_TRUE(caption && icons) << describeScreen();
        // The caption's left edge plus its text's measured width, rather than the label's frame,
        // so a wide label whose letters end early still passes.
        const float textEnd = onScreen(*caption).minX() + platform::TextLayout::measure(caption->text(), caption->effectiveFont()).width;
        EXPECT_LE(textEnd, onScreen(*icons).minX()) << "the caption's last letter lies under the skill icon";
    }
    // The mall, past the first-purchase offer that a first visit may show.
    std::shared_ptr<MallController> openMallPastTheOffer()
    {
        openTab(BottomBarView::TabMall);
        // A first visit may put the offer on top; tapping its known button dismisses it. If it
        // does not appear within 2 s the mall is taken as it is, and a null result means the mall
        // is not on top.
        if (auto offer = waitFor<FirstPurchaseView>(2000)) {
            tapWhenReady([&]() -> std::shared_ptr<platform::View> { return offer->knownButton(); });
            play(1000);
        }
        return screen<MallController>();
    }
};

TEST_F(ScreenLookJourneyTest, TheOpeningStorysSentencesStandBesideItsPicturesAndReadWell)
{
    startGame();
    passStartOverlay();
    // A fresh game (not a returning player) opens on the story.
    auto story = waitFor<OpenStoryView>(2000);
    ASSERT_NE(story, nullptr) << describeScreen();
    // Each scene's sentence stands whole from 2 s into the scene until the next one (4 s a scene, and
    // 1.5 s more between the two groups).
    play(3000);
    // Three seconds before the loop puts each check 3 s into its scene, inside the sentence's 2 s
    // to 4 s window; 4 s keeps that phase from scene to scene, and 5.5 s after scene 2 adds the
    // 1.5 s between the two groups.
    for (int scene = 0; scene < OpenStoryView::kSceneCount; ++scene) {
        SCOPED_TRACE(scene);
        ASSERT_NE(story->sentenceLabel(), nullptr);
        EXPECT_FLOAT_EQ(story->sentenceLabel()->alpha(), 1);
        // Every problem naming a UIVAlignmentLabel fails the scene, whatever its text.
        const auto problems = problemsOf("UIVAlignmentLabel");
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        play(scene == 2 ? 5500 : 4000);
    }
}

TEST_F(ScreenLookJourneyTest, TheAchievementBannersTitleStandsOutFromItsPlate)
{
    startReturningPlayer();
    passStartOverlay();
    play(1000);
    auto achievement = BHAchievementManager::shareInstance()->achievements.front();
    ASSERT_NE(achievement, nullptr);
    // The counter it follows reaches its first star, as a win or a summon brings it.
    BHShareData::shareInstance()->setData(achievement->reqProperty, achievement->reqNum1, true);
    play(500);
    ASSERT_NE(AchievementPopup::current(), nullptr) << describeScreen();
    const auto problems = problemsOf("'" + achievement->title() + "'");
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(ScreenLookJourneyTest, TheVersusPopupShrinksALongEnemyNameToFitInsteadOfCuttingIt)
{
    // The third floor of the first tower holds Puff the Cloudling.
    startReturningPlayer([](GameData& data) {
        data.setTowerId(1);
        data.setFloorId(3);
    });
    passStartOverlay();
    openTab(BottomBarView::TabTower);
    // Tapping away at most five of the quest guide's speeches, stopping once none is left, keeps a
    // guide that keeps talking from holding the test forever.
    for (int speeches = 0; speeches < 5 && find<TaskPopView>(); ++speeches) {
        tap(find<TaskPopView>());
        play(1000);
    }
    // Tapping the third floor's cell brings up the versus popup for its enemy.
    tap(find<FloorView>([](const FloorView& view) { return view.floor() && view.floor()->floorId == 3; }));
    auto versus = waitFor<VsView>(3000);
    ASSERT_NE(versus, nullptr) << describeScreen();
    play(1000);
    auto name = findLabel(GameBase::getLocalString("GameMonsterName3"));
    ASSERT_NE(name, nullptr) << describeScreen();
    // The label must fit its name without truncation, and ScreenLook must report no cut for that
    // text; other kinds of problems with it are not checked here.
    EXPECT_FALSE(name->isTruncated());
    for (const auto& problem : problemsOf("'" + name->text() + "'")) EXPECT_EQ(problem.find("is cut"), std::string::npos) << problem;
}

TEST_F(ScreenLookJourneyTest, TheMallsCellsStandApartBelowTheOwnedItems)
{
    startReturningPlayer();
    passStartOverlay();
    auto mall = openMallPastTheOffer();
    ASSERT_NE(mall, nullptr) << describeScreen();
    // The owned-items strip in window points, the line every cell must start below.
    const platform::Rect strip = onScreen(*mall->ownItems());
    const auto cells = findAll<ProductView>();
    ASSERT_GE(cells.size(), 9u) << describeScreen();
    std::vector<platform::Rect> frames;
    // All frames are taken in window points first, so the pairwise check below compares like with
    // like.
    for (const auto& cell : cells) frames.push_back(onScreen(*cell));
    for (size_t index = 0; index < cells.size(); ++index) {
        SCOPED_TRACE(cells[index]->product()->productName);
        const platform::Rect& frame = frames[index];
        EXPECT_GE(frame.minY(), strip.maxY()) << "the owned-items strip lies over the first row";
        EXPECT_GE(frame.minX(), 0);
        EXPECT_LE(frame.maxX(), app->window().bounds().width());
        // Each pair is checked once, against the cells after it only.
        for (size_t other = index + 1; other < cells.size(); ++other) EXPECT_FALSE(frame.intersects(frames[other])) << "overlaps a neighbour";
        // The background fills the cell, and the bonus ribbon and its text stay inside it.
        EXPECT_EQ(cells[index]->subviews().front()->frame().size, frame.size);
        if (!cells[index]->cutoffRibbon()->isHidden()) {
            // The ribbon's frame is compared with the cell's width, so the ribbon must not stick
            // out past the cell's right side.
            EXPECT_LE(cells[index]->cutoffRibbon()->frame().maxX(), frame.width());
            EXPECT_TRUE(showsWhole(*cells[index]->cutoffLabel())) << cells[index]->cutoffLabel()->text();
        }
        EXPECT_TRUE(showsWhole(*cells[index]->titleLabel())) << cells[index]->titleLabel()->text();
        // The energy icons, laid lower than the others, end above the price button.
        const auto type = cells[index]->product()->productType;
        // Only element products show energy icons; for them, no visible row of the icon may lie at
        // or below the top of the price button. The button's frame is in its superview's points,
        // which drawnRowsFrom expects while icon and button share a superview.
        if (type >= GameProduct::typeFirstElement && type <= GameProduct::typeLastElement)
            EXPECT_EQ(drawnRowsFrom(*cells[index]->icon(), cells[index]->buyButton()->frame().minY()), 0) << "drawn over the price button";
    }
}

TEST_F(ScreenLookJourneyTest, TheMallsRibbonsAndOwnedItemsLeavePicturesAndButtonsClear)
{
    // With two of the fourth potion owned, it takes a place in the strip, which makes the five
    // items counted at the end.
    startReturningPlayer([](GameData& data) { data.setPotion3(2); });  // the fourth potion is shown
    passStartOverlay();
    auto mall = openMallPastTheOffer();
    ASSERT_NE(mall, nullptr) << describeScreen();
    // The "First ×2" ribbons lie below the pack pictures.
    const auto packs = findAll<ProductView>([](const ProductView& cell) { return !cell.cutoffRibbon()->isHidden(); });
    ASSERT_FALSE(packs.empty()) << describeScreen();
    for (const auto& pack : packs)
        EXPECT_EQ(drawnRowsFrom(*pack->icon(), pack->cutoffRibbon()->frame().minY()), 0)
            << pack->product()->productName << ": the ribbon covers the picture";
    // Every owned item ends before the strip's info button.
    const auto& strip = mall->ownItems();
    // The first button found inside the strip is taken as its info button.
    auto info = find<platform::Button>([&](const platform::Button& button) { return button.isDescendantOf(strip.get()); });
    ASSERT_NE(info, nullptr) << describeScreen();
    int shown = 0;
    for (size_t position = 0; position < OwnItemControl::tags().size(); ++position) {
        // Each strip position's icon carries kIconTag plus its position; the icon's superview is
        // the item, and items that are missing or hidden are skipped.
        auto* icon = strip->viewWithTag(OwnItemControl::kIconTag + static_cast<int>(position));
        if (!icon || icon->superview()->isHidden()) continue;
        ++shown;
        // Compared in window points: each shown item must end at or before the left edge of the
        // info button.
        EXPECT_LE(onScreen(*icon->superview()).maxX(), onScreen(*info).minX()) << OwnItemControl::tags()[position];
    }
    EXPECT_EQ(shown, 5);
}

TEST_F(ScreenLookJourneyTest, TheTowersMonsterNamesStayOnItsWall)
{
    // Pip the Hatchling and Puff the Cloudling, the longest names, stand on the first floors.
    startReturningPlayer([](GameData& data) {
        data.currentVersion = data.getAppVersion();
        // Tower 1 with floor 8 reached, so the first floors and their monster names are on the
        // wall.
        data.setTowerId(1);
        data.setFloorId(8);
    });
    passStartOverlay();
    openTab(BottomBarView::TabTower);
    ASSERT_NE(screen<TowerController>(), nullptr) << describeScreen();
    for (int speeches = 0; speeches < 5 && find<TaskPopView>(); ++speeches) {
        tap(find<TaskPopView>());
        play(1000);
    }
    int names = 0;
    for (const auto& floor : findAll<FloorView>()) {
        const auto& name = floor->nameLabel();
        // Floors with no visible name are skipped.
        if (!name || name->isHidden() || name->text().empty()) continue;
        // The floor's picture lies at (1, 1) of its cell.
        auto picture = find<platform::ImageView>([&](const platform::ImageView& view) {
            // The floor's picture is the image view directly inside the floor whose origin is (1,
            // 1).
            return view.superview() == floor.get() && view.image() && view.frame().origin == platform::Point{1, 1};
        });
        ASSERT_NE(picture, nullptr);
        // The name's rect in the floor's points; its end is the left edge plus the measured text
        // width.
        const platform::Rect text = name->convertRectToView(name->bounds(), floor.get());
        const float end = text.minX() + platform::TextLayout::measure(name->text(), name->effectiveFont()).width;
        const auto& image = picture->image();
        // Samples the picture one point inside the text's end, at its vertical middle, taking off
        // the picture's (1, 1) origin and scaling into pixels, clamped inside the image. Example:
        // end 101, middle 21, scale 2 gives pixel (200, 40).
        const int x = std::clamp(int((end - 1) * image->scale()), 0, image->pixelWidth() - 1);
        const int y = std::clamp(int((text.midY() - 1) * image->scale()), 0, image->pixelHeight() - 1);
        // Alpha above 200 there means the wall is drawn under the text's last letter.
        EXPECT_GT(int(image->pixelAt(x, y)[3]), 200) << name->text() << " runs past the tower's wall";
        ++names;
    }
    // At least three names must have been checked, so an empty tower fails.
    EXPECT_GE(names, 3) << describeScreen();
}

TEST_F(ScreenLookJourneyTest, TheTowerChoiceShowsEveryTowersNameWhole)
{
    startReturningPlayer();
    passStartOverlay();
    openTab(BottomBarView::TabTower);
    auto tower = screen<TowerController>();
    ASSERT_NE(tower, nullptr) << describeScreen();
    // The quest guide may greet the player here; its speeches are tapped away.
    for (int speeches = 0; speeches < 5 && find<TaskPopView>(); ++speeches) {
        tap(find<TaskPopView>());
        play(1000);
    }
    tapWhenReady([&]() -> std::shared_ptr<platform::View> { return tower->towerButton(); });
    auto choice = waitFor<TowerSelectView>(2000);
    ASSERT_NE(choice, nullptr) << describeScreen();
    play(1000);
    // Tower names are the non-empty labels whose superview is a button inside the choice view with
    // a tag above kTowerTagBase.
    const auto names = findAll<platform::Label>([&](const platform::Label& label) {
        auto button = dynamic_cast<const platform::Button*>(label.superview());
        return button && button->isDescendantOf(choice.get()) && button->tag() > TowerSelectView::kTowerTagBase && !label.text().empty();
    });
    ASSERT_GE(names.size(), 3u) << describeScreen();
    for (const auto& name : names) {
        EXPECT_TRUE(showsWhole(*name)) << name->text();
        EXPECT_GT(name->bounds().width(), 60) << name->text() << " gets the room under its tower";
        // The tower's picture stays inside its button, above its name.
        const auto* button = static_cast<const platform::Button*>(name->superview());
        // The picture's frame is in the button's points, so it is compared with the button's own
        // width.
        const platform::Rect picture = button->imageView()->frame();
        EXPECT_GE(picture.minX(), 0) << name->text();
        EXPECT_LE(picture.maxX(), button->bounds().width()) << name->text();
    }
}

TEST_F(ScreenLookJourneyTest, TheLabsTitlesShowWholeAndTheCountdownKeepsClearOfItsButton)
{
    startReturningPlayer([](GameData& data) {
        // Pip the Hatchling, growing into its next form.
        auto slot = data.slotLists.at(0);
        slot->monsterId = 1;
        slot->monsterLevel = 1;
        slot->monsterState = SlotInfo::stateBusy;
        slot->beginTime = GameTimer::getCurrentTime();
        data.getMonsterCard(1)->MonsterCardState = MonsterCard::stateCollected;
    });
    passStartOverlay();
    openTab(BottomBarView::TabLab);
    ASSERT_NE(screen<LabController>(), nullptr) << describeScreen();

    for (int tag : {LabController::kCallButtonTag, LabController::kMakeButtonTag}) {
        // Both the summon and the make button; each one's title is the first label found inside
        // it.
        auto button = find<platform::Button>([tag](const platform::Button& view) { return view.tag() == tag; });
        ASSERT_NE(button, nullptr) << describeScreen();
        auto title = find<platform::Label>([&](const platform::Label& label) { return label.isDescendantOf(button.get()); });
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(showsWhole(*title)) << title->text();
    }

    auto panel = find<MonsterFullView>([](const MonsterFullView& view) { return view.slotInfo() && view.slotInfo()->slotIndex == 0; });
    ASSERT_NE(panel, nullptr) << describeScreen();
    EXPECT_EQ(panel->nameLabel()->text(), GameBase::getLocalString("GameMonsterName1"));
    EXPECT_TRUE(showsWhole(*panel->nameLabel()));

    // The title and the time above, the finish-now plate below them.
    ASSERT_NE(panel->upView(), nullptr) << describeScreen();
    ASSERT_TRUE(showsText(GameBase::getLocalString("updatingStr"))) << describeScreen();
    const auto button = panel->jumpButton();
    ASSERT_NE(button, nullptr);
    // The finish-now plate is the jump button's picture, in window points, which both countdown
    // texts must end above.
    const platform::Rect plate = onScreen(*button->imageView());
    std::vector<platform::Rect> texts;
    for (const auto& view : panel->upView()->subviews())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && !label->text().empty()) texts.push_back(onScreen(*label));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0].intersects(texts[1]));
    for (const auto& text : texts) EXPECT_LE(text.maxY(), plate.minY()) << "a countdown text lies under the finish-now plate";
}

TEST_F(ScreenLookJourneyTest, TheSummonButtonsTitleReadsOnItsButton)
{
    // With Pip's card collected, the summoning screen shows the card that openSummoningCardOfPip
    // taps.
    startReturningPlayer([](GameData& data) { data.getMonsterCard(1)->MonsterCardState = MonsterCard::stateCollected; });
    passStartOverlay();
    openTab(BottomBarView::TabLab);
    auto panel = openSummoningCardOfPip();
    ASSERT_NE(panel, nullptr) << describeScreen();
    play(500);
    ASSERT_NE(panel->callButton(), nullptr);
    const auto problems = problemsOf("'" + GameBase::getLocalString("callBtnText") + "'");
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(ScreenLookJourneyTest, TheSkillsCaptionEndsBeforeTheSkillIconsOnTheCardAndTheMonstersDetails)
{
    startReturningPlayer([](GameData& data) {
        // Slot 0 is given a monster, so tapping it opens the monster's details.
        ScreenGallery::giveFirstMonster(data);
        data.getMonsterCard(1)->MonsterCardState = MonsterCard::stateCollected;
    });
    passStartOverlay();
    openTab(BottomBarView::TabLab);
    ASSERT_NE(screen<LabController>(), nullptr) << describeScreen();
    auto slot = find<MonsterFullView>([](const MonsterFullView& view) { return view.slotInfo() && view.slotInfo()->slotIndex == 0; });
    ASSERT_NE(slot, nullptr) << describeScreen();
    tap(slot->monsterView());
    auto details = waitFor<MonsterInfoView>(2000);
    ASSERT_NE(details, nullptr) << describeScreen();
    play(1000);
    expectSkillsCaptionClearOfItsIcons("the monster's details");
    // The details are closed and given a second, so the summoning screen opens from the lab again.
    details->buttonCloseClick();
    play(1000);

    ASSERT_NE(openSummoningCardOfPip(), nullptr) << describeScreen();
    play(500);
    expectSkillsCaptionClearOfItsIcons("the summoning card");
}

TEST_F(ScreenLookJourneyTest, ATreasuresPricesReadOverALightScreen)
{
    // Enough tokens for the treasure to be bought.
    startReturningPlayer([](GameData& data) { data.setToken(1000); });
    passStartOverlay();
    // A light page fills the screen behind the popup, as the summoning screen's cream cards do, with
    // the bottom bar hidden as there: the popup's dimmed backdrop is then as light as the red prices.
    auto page = std::make_shared<platform::View>(app->window().bounds());
    page->setBackgroundColor(platform::Color::white());
    topScreen()->view()->addSubview(page);
    BottomBarView::shared()->setHidden(true);
    auto treasure = treasureProduct();
    ASSERT_NE(treasure, nullptr);
    ASSERT_TRUE(openTreasureAndTurnItsCards(treasure)) << describeScreen();
    // The prices of one draw and of ten.
    const auto priced = [&](int count) { return "'" + platform::format(GameBase::getLocalString("buyCost"), {int(treasure->price) * count}) + "'"; };
    std::vector<std::string> prices;
    // Only contrast problems are kept, and of those only the ones quoting either price.
    for (const auto& problem : problemsOf("has a contrast"))
        if (problem.find(priced(1)) != std::string::npos || problem.find(priced(10)) != std::string::npos) prices.push_back(problem);
    EXPECT_TRUE(prices.empty()) << ::testing::PrintToString(prices);
}

TEST_F(ScreenLookJourneyTest, ATreasuresTurnedCardsKeepTheirNameBannerAndStarsOnTheCard)
{
    startReturningPlayer([](GameData& data) { data.setToken(1000); });
    passStartOverlay();
    // A market with no treasure passes null, which makes the helper answer false and fails the
    // assertion.
    ASSERT_TRUE(openTreasureAndTurnItsCards(treasureProduct())) << describeScreen();
    // The phrase ScreenLook uses for a card part drawn outside the frame of a treasure card.
    const auto outside = problemsOf("reaches out of the frame of MonsterIconStartView");
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

TEST_F(ScreenLookJourneyTest, TheTabTitlesAndTheIslandsNamesReadOnTheirPictures)
{
    startReturningPlayer();
    passStartOverlay();
    // A returning player starts on the island screen.
    ASSERT_NE(screen<CollectController>(), nullptr) << describeScreen();
    auto bar = BottomBarView::shared();
    // The texts written over pictures here: the five tab titles, and the five element names (the crystal
    // island rests dimmed while the game plays offline).
    std::vector<std::string> texts;
    for (int tab = 0; tab < 5; ++tab) texts.push_back("'" + bar->buttonAt(tab)->titleLabel()->text() + "'");
    for (int element = 1; element <= 5; ++element) texts.push_back("'" + GameEnergy::getEnergyName(element) + "'");
    // Runs a fresh check on each call, so it can be reused after the tab changes.
    auto unreadable = [&] {
        std::vector<std::string> found;
        for (const auto& problem : problemsOf("has a contrast"))
            if (std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return problem.find(text) != std::string::npos; }))
                found.push_back(problem);
        return found;
    };
    const auto onTheIsland = unreadable();
    EXPECT_TRUE(onTheIsland.empty()) << ::testing::PrintToString(onTheIsland);
    // The island's tab title on the normal picture, the lab's on the selected one.
    openTab(BottomBarView::TabLab);
    ASSERT_EQ(bar->getSelectIndex(), BottomBarView::TabLab);
    const auto inTheLab = unreadable();
    EXPECT_TRUE(inTheLab.empty()) << ::testing::PrintToString(inTheLab);
}

TEST_F(ScreenLookJourneyTest, TheIslandsEnergyPanelAndTheTabsStayInTheirPlaces)
{
    startReturningPlayer();
    passStartOverlay();
    auto island = screen<CollectController>();
    ASSERT_NE(island, nullptr) << describeScreen();
    const platform::Rect panel = onScreen(*island->energyPanel());
    EXPECT_EQ(panel.origin, (platform::Point{237, 61}));
    EXPECT_LE(panel.maxX(), app->window().bounds().width()) << "the energy panel runs off the right edge";
    // Its icons and figures stay inside it, one row under the other.
    for (const auto& part : island->energyPanel()->subviews()) {
        if (part->isHidden()) continue;
        const platform::Rect frame = part->frame();
        EXPECT_GE(frame.minX(), 0);
        EXPECT_LE(frame.maxX(), panel.width());
        EXPECT_LE(frame.maxY(), panel.height());
    }

    // Each tab's picture and title stay within the tab, the selected one too.
    auto bar = BottomBarView::shared();
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        auto button = bar->buttonAt(tab);
        ASSERT_NE(button, nullptr);
        const platform::Rect picture = button->imageView()->frame();
        EXPECT_GE(picture.minX(), 0);
        EXPECT_LE(picture.maxX(), button->bounds().width());
        const platform::Rect title = button->titleLabel()->frame();
        // The title's centre must lie within a point of the button's middle.
        EXPECT_NEAR(title.midX(), button->bounds().width() / 2, 1) << button->titleLabel()->text() << " stands under its picture";
    }
}

}  // namespace

TEST_F(ScreenLookJourneyTest, TheMixPopupsNameReadsInEveryRarityColour)
{
    startReturningPlayer();
    passStartOverlay();
    play(1000);
    // Their names are in a thin white outline on the mix popup.
    const auto recipes = recipeOfEachRarity();
    for (const auto& recipe : recipes) {
        SCOPED_TRACE(recipe->name);
        // A new popup for each recipe, set up before it is shown and removed again by
        // problemsOfWhileShown.
        auto popup = PopViewBase::create<MixRecipeView>();
        popup->setupWithRecipe(recipe);
        const auto problems = problemsOfWhileShown(*popup, recipe->name);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
    // Fewer than five recipes would mean the rarity colours were not all covered.
    EXPECT_GE(recipes.size(), 5u);
}

TEST_F(ScreenLookJourneyTest, TheUpgradePopupsNameReadsInEveryRarityColour)
{
    startReturningPlayer();
    passStartOverlay();
    play(1000);
    std::vector<int> seen;
    for (const auto& monster : GameInfo::shareInstance()->getMonsterList()->monsters) {
        // Only the first monster of each rarity is shown, in the monster list's order.
        if (std::find(seen.begin(), seen.end(), monster->rarity) != seen.end()) continue;
        seen.push_back(monster->rarity);
        SCOPED_TRACE(monster->getMonsterName());
        // A bare slot holding just the monster's id is enough for the popup, which gets the
        // window's bounds and a null third argument.
        auto slot = SlotInfo::create();
        slot->monsterId = monster->monsterId;
        auto popup = UpdateExView::initWithData(app->window().bounds(), slot, nullptr);
        const auto problems = problemsOfWhileShown(*popup, monster->getMonsterName());
        EXPECT_TRUE(problems.empty()) << monster->rarity << ::testing::PrintToString(problems);
    }
    // Exactly five rarities must have been seen among the monsters.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(ScreenLookJourneyTest, TheAlchemyRowsNamesReadInEveryRarityColour)
{
    startReturningPlayer();
    passStartOverlay();
    play(1000);
    // Each in a row laid over the screen.
    const auto recipes = recipeOfEachRarity();
    for (const auto& recipe : recipes) {
        // A 96-point row across the window at y 200, laid directly over the island screen.
        auto row = AlchemistItemView::initWithFrame({0, 200, app->window().bounds().width(), 96});
        app->window().addSubview(row);
        row->setupWithRecipe(recipe);
        // Here the name is matched without quotes, so any problem whose text holds the name fails
        // the recipe.
        for (const auto& problem : ScreenLook(app->window()).problems())
            EXPECT_EQ(problem.find(row->nameLabel()->text()), std::string::npos) << problem;
        // Removing the row before the next one keeps each check to a single row.
        row->removeFromSuperview();
    }
    EXPECT_GE(recipes.size(), 5u);
}

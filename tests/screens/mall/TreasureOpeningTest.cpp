/*
 * Drives the chest-opening popups through their timed animations on the fixture's clock
 * (app->advance), tapping views and reading the subviews each popup exposes. SetUp takes the plain
 * and rune treasure products from the market so each test can hand them to setup. The helpers
 * build monster cards with a chosen id and star, take the first runes from game info, and turn one
 * face-down card by tapping it and waiting. The usual order in a test is create, setup, showView,
 * advance past the spread, turn every card, and only then use the button row.
 */
#include "MallTest.h"

#include "screens/mall/reward/RaffleIconView.h"
#include "screens/mall/treasure/OpenRuneView.h"
#include "screens/mall/treasure/OpenTreasureView.h"
#include "screens/mall/treasure/TreasureListItemCell.h"

#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameInfo.h"
#include "model/world/market/GameMarket.h"
#include "screens/lab/monster/MonsterIconStartView.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts onInfoViewClosed calls so a test can check that the delegate is told exactly once.
class ClosedListener : public InfoViewDelegate {
public:
    void onInfoViewClosed() override { ++closed; }
    int closed = 0;
};

class TreasureOpeningTest : public MallTest {
protected:
    void SetUp() override
    {
        MallTest::SetUp();
        // If several products share a type, the last one in the market list wins. If none matches,
        // the pointer stays null.
        for (const auto& product : GameMarket::shareInstance()->products()) {
            if (product->productType == GameProduct::typeTreasure) treasure = product;
            if (product->productType == GameProduct::typeRuneTreasure) runeTreasure = product;
        }
    }
    // Cards are built here rather than drawn, so the test fixes the id and the star. In the tests
    // below, a star-0 card shows the new mark and a star-1 card does not.
    static std::shared_ptr<MonsterCard> card(int32_t monsterId, int32_t star)
    {
        auto made = MonsterCard::create();
        made->monsterId = monsterId;
        made->star = star;
        return made;
    }
    // Null entries are skipped. If game info holds fewer runes than count, fewer are returned.
    static std::vector<std::shared_ptr<GameRune>> someRunes(size_t count)
    {
        std::vector<std::shared_ptr<GameRune>> runes;
        for (const auto& rune : GameInfo::shareInstance()->runes)
            if (rune && runes.size() < count) runes.push_back(rune);
        return runes;
    }
    // A touch on a face-down card, then its turn and the name coming up.
    void turnCard(platform::View& icon)
    {
        tapView(icon);
        // Each turn gets its own 1700 ms, so one card's animation never overlaps the next tap.
        app->advance(1700);
    }
    void turnAllCards(const OpenTreasureView& popup)
    {
        for (const auto& icon : popup.monsterIcons()) turnCard(*icon);
    }
    // Returns null when no view carries the tag or when the tagged view is not a Button.
    static platform::Button* buttonTagged(platform::View& view, int tag) { return dynamic_cast<platform::Button*>(view.viewWithTag(tag)); }

    std::shared_ptr<GameProduct> treasure;
    std::shared_ptr<GameProduct> runeTreasure;
};

TEST_F(TreasureOpeningTest, ThreeCardsSpreadAndTheRowWaitsForTheThirdTurn)
{
    // This token balance decides which buy buttons come out enabled at the end of the test.
    data->setToken(10);
    auto popup = PopViewBase::create<OpenTreasureView>();
    popup->setup(false, {card(1, 0), card(2, 1), card(3, 0)}, treasure);
    popup->showView();
    // showView plays exactly one sound straight away, before any time passes.
    EXPECT_EQ(playedSounds(), std::vector<int>{13});
    ASSERT_EQ(popup->cardHolders().size(), 3u);
    // By 1250 ms the chest view has changed its image.
    app->advance(1250);
    EXPECT_EQ(popup->chestView()->image(), ImageService::load("treasure_big2"));
    // At 1850 ms in total, all three holders are opaque and spread out: the outer two sit low at y
    // 130 and the middle one is raised to y 30.
    app->advance(600);
    const platform::Point spread[] = {{10, 130}, {112, 30}, {212, 130}};
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_FLOAT_EQ(popup->cardHolders()[index]->alpha(), 1);
        EXPECT_EQ(popup->cardHolders()[index]->frame().origin, spread[index]);
    }
    // The row is checked before every turn, so it must not appear after the first or second turn.
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(popup->buttonRow(), nullptr);
        EXPECT_TRUE(popup->monsterIcons()[index]->isBackMode());
        turnCard(*popup->monsterIcons()[index]);
        EXPECT_FALSE(popup->monsterIcons()[index]->isBackMode());
    }
    ASSERT_NE(popup->buttonRow(), nullptr);
    // The marks follow the stars: cards 1 and 3 (star 0) show the mark, and card 2 (star 1) does
    // not.
    EXPECT_FALSE(popup->newMarks()[0]->isHidden());
    EXPECT_TRUE(popup->newMarks()[1]->isHidden());
    EXPECT_FALSE(popup->newMarks()[2]->isHidden());

    // Exactly enough for one draw: the single buy is offered, ten draws are not.
    auto* one = buttonTagged(*popup->buttonRow(), TreasureOpeningView::kBuyOneTag);
    auto* ten = buttonTagged(*popup->buttonRow(), TreasureOpeningView::kBuyTenTag);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(one->isEnabled());
    EXPECT_FALSE(ten->isEnabled());
    bool shortText = false;
    // Any subview of the row whose text equals the localized shortage string counts as the hint.
    for (const auto& view : popup->buttonRow()->subviews())
        shortText = shortText || textOf(view.get()) == GameBase::getLocalString("crystalNotEnough");
    EXPECT_TRUE(shortText);
}

// Thirty cards take the grid path: there are no card holders, and the result view appears instead.
TEST_F(TreasureOpeningTest, TenDrawsShowTheGridWithTheChestsOpening)
{
    std::vector<std::shared_ptr<MonsterCard>> cards;
    // index % 5 cycles monster ids 1 to 5. Only the first five cards are star 0, so only cells 0
    // to 4 should show the new mark.
    for (int index = 0; index < 30; ++index) cards.push_back(card(1 + index % 5, index < 5 ? 0 : 1));
    auto popup = PopViewBase::create<OpenTreasureView>();
    popup->setup(false, cards, treasure);
    popup->showView();
    EXPECT_TRUE(popup->cardHolders().empty());
    app->advance(1150);
    // The result view is still hidden at 1150 ms and visible by 1250 ms.
    EXPECT_TRUE(popup->resultView()->isHidden());
    app->advance(100);
    EXPECT_FALSE(popup->resultView()->isHidden());
    // The grid offers only the ten-draw buy, and there is no single-buy button.
    EXPECT_NE(buttonTagged(*popup->resultView(), TreasureOpeningView::kBuyTenTag), nullptr);
    EXPECT_EQ(buttonTagged(*popup->resultView(), TreasureOpeningView::kBuyOneTag), nullptr);
    auto list = popup->resultView()->listView();
    ASSERT_NE(list, nullptr);
    // Layout is run before any cells are asked for.
    list->layoutIfNeeded();
    EXPECT_EQ(list->numberOfItems(0), 30);
    auto first = std::dynamic_pointer_cast<TreasureListItemCell>(list->cellForItem({0, 0}));
    auto sixth = std::dynamic_pointer_cast<TreasureListItemCell>(list->cellForItem({0, 5}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(sixth, nullptr);
    EXPECT_FALSE(first->newMark()->isHidden());
    EXPECT_TRUE(sixth->newMark()->isHidden());
}

TEST_F(TreasureOpeningTest, TenDrawsAreTenPaidDrawsCopiedAsEachLeftTheCards)
{
    data->setToken(1000);
    auto popup = PopViewBase::create<OpenTreasureView>();
    popup->setup(false, {card(1, 0), card(2, 0), card(3, 0)}, treasure);
    const int before = data->getToken();
    // A failed buy turns into an empty vector through value_or, which the ASSERT below catches.
    // The charge is checked as price × 10.
    const auto cards = popup->buyTreasure(10).value_or(std::vector<std::shared_ptr<MonsterCard>>{});
    EXPECT_EQ(data->getToken(), before - static_cast<int>(treasure->price) * 10);
    ASSERT_FALSE(cards.empty());
    std::map<int32_t, int> seen;
    for (const auto& drawn : cards) {
        // seen counts each monster id. Every repeat of an id after its first copy must have a
        // nonzero star, so only the first copy may count as new.
        if (seen[drawn->monsterId]++ > 0) {
            EXPECT_NE(drawn->star, 0) << drawn->monsterId;
        }
    }
    // Each drawn card must be a different object from the card game data holds for that monster.
    for (const auto& drawn : cards) EXPECT_NE(drawn, data->getMonsterCard(drawn->monsterId));
}

TEST_F(TreasureOpeningTest, BuyingAgainPaysAndOpensANewChest)
{
    data->setToken(100);
    auto popup = PopViewBase::create<OpenTreasureView>();
    popup->setup(false, {card(1, 1), card(2, 1), card(3, 1)}, treasure);
    popup->showView();
    // 1900 ms passes the 1850 ms spread before the cards are turned.
    app->advance(1900);
    turnAllCards(*popup);
    auto oldRoot = popup->rootView();
    popup->btnRetryClick(popup->buttonRow()->viewWithTag(TreasureOpeningView::kBuyOneTag));
    EXPECT_EQ(data->getToken(), 100);  // paid when the old scene has gone
    // After 520 ms the old root has left the screen, the price has been charged, and a new root is
    // in place. There is no button row until the new cards are turned, while the popup itself
    // stays up.
    app->advance(520);
    EXPECT_EQ(data->getToken(), 100 - static_cast<int>(treasure->price));
    EXPECT_EQ(oldRoot->superview(), nullptr);
    EXPECT_NE(popup->rootView(), oldRoot);
    EXPECT_EQ(popup->buttonRow(), nullptr);
    EXPECT_NE(popup->superview(), nullptr);
}

TEST_F(TreasureOpeningTest, ClosingTellsTheTutorialAndTheOpener)
{
    auto listener = std::make_shared<ClosedListener>();
    auto popup = PopViewBase::create<OpenTreasureView>();
    popup->setDelegate(listener);
    popup->setup(false, {card(1, 1), card(2, 1), card(3, 1)}, treasure);
    popup->showView();
    app->advance(1900);
    turnAllCards(*popup);
    // Recording starts only now, so anything posted while opening and turning is not counted.
    auto seen = recordNotifications({"NotifyHideToturialArrow", "NotifyToturialNext"});
    popup->btnCloseClick(nullptr);
    // 300 ms is given for the close to finish before the popup's removal is checked.
    app->advance(300);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(listener->closed, 1);
    EXPECT_EQ(*seen, (std::vector<std::string>{"NotifyHideToturialArrow", "NotifyToturialNext"}));
    // The click, then the background music resumes.
    const auto sounds = playedSounds();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], 4);
    EXPECT_EQ(sounds.back(), 33);
}

TEST_F(TreasureOpeningTest, RuneCardsAreTurnedByThePlayerAndTheThirdTurnShowsTheRow)
{
    data->setToken(100);
    auto seen = recordNotifications({"NotifyHideToturialArrow", "NotifyToturialNext"});
    auto popup = PopViewBase::create<OpenRuneView>();
    popup->setup(someRunes(3), runeTreasure);
    popup->showView();
    // The rune chest shows its own image straight after showView.
    EXPECT_EQ(popup->chestView()->image(), ImageService::load("gold_treasure_big"));
    app->advance(1900);
    ASSERT_EQ(popup->runeIcons().size(), 3u);
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(popup->buttonRow(), nullptr);
        tapView(*popup->runeIcons()[index]);
        app->advance(1700);
    }
    ASSERT_NE(popup->buttonRow(), nullptr);
    auto sounds = playedSounds();
    // Sound id 4 plays once per rune turn, three times in all.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 4), 3);

    popup->btnRetryClick(popup->buttonRow()->viewWithTag(TreasureOpeningView::kBuyOneTag));
    // The retry gets 2500 ms, enough for the new rune icons to be in place before they are tapped.
    app->advance(2500);
    ASSERT_EQ(popup->runeIcons().size(), 3u);
    for (const auto& icon : popup->runeIcons()) {
        EXPECT_EQ(popup->buttonRow(), nullptr);
        tapView(*icon);
        app->advance(1700);
    }
    EXPECT_NE(popup->buttonRow(), nullptr);
    popup->btnCloseClick(nullptr);
    app->advance(300);
    EXPECT_EQ(popup->superview(), nullptr);
    // Unlike the monster popup, the rune popup posts neither tutorial notification, whether on
    // turning, retrying or closing.
    EXPECT_TRUE(seen->empty());
}

TEST_F(TreasureOpeningTest, OnATabletRuneHoldersAreTheLargeCardsSquare)
{
    // The tablet flag is set before the popup is created.
    platform::Device::current().setTablet(true);
    auto popup = PopViewBase::create<OpenRuneView>();
    popup->setup(someRunes(3), runeTreasure);
    ASSERT_EQ(popup->cardHolders().size(), 3u);
    // The holder is a 174-point square centred horizontally at y 200. For a popup 768 wide, x =
    // (768 − 174) / 2 = 297.
    EXPECT_EQ(popup->cardHolders()[0]->frame(), (platform::Rect{(popup->bounds().width() - 174) / 2, 200, 174, 174}));
}

}  // namespace

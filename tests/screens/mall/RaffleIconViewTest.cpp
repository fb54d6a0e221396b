/*
 * Checks the raffle card, a view that starts face down and turns over to show a reward, and the
 * rarity back light drawn behind reward icons. A RecordingOwner acts as the card's delegate and
 * counts the begin and end callbacks of a touch-driven turn, so tests can tell touch turns from
 * turns started in code. Each kind of reward has its own setupWith call, which fills the title,
 * count label, icon and kind flags; monster cards also add a star row, whose lit stars litStars
 * counts. Timing relies on app->advance, and one test compares headless renderings pixel by pixel.
 */
#include "MallTest.h"

#include "screens/mall/reward/IconBackLight.h"
#include "screens/mall/reward/RaffleIconView.h"

#include "model/monster/MonsterCard.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "screens/lab/badges/StarView.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Delegate that records how many turns began and ended, and whether the card already reported
// itself flipped when the begin callback arrived.
class RecordingOwner : public IconViewDelegate {
public:
    void onIconViewFlipBegan(RaffleIconView* view) override
    {
        ++began;
        // Captured at the start so the test can check that flipped() is already true when the turn
        // begins.
        flippedAtBegin = view->flipped();
    }
    void onIconViewFlipEnd(RaffleIconView*) override { ++ended; }
    int began = 0;
    int ended = 0;
    bool flippedAtBegin = false;
};

class RaffleIconViewTest : public MallTest {
protected:
    std::shared_ptr<RaffleIconView> placedCard()
    {
        auto card = RaffleIconView::raffleIconView();
        // Keeps the card's own size and places it at (20, 20) in the window so that taps land on
        // it.
        card->setFrame({20, 20, card->bounds().width(), card->bounds().height()});
        app->window().addSubview(card);
        return card;
    }
    static std::shared_ptr<MonsterCard> monsterCard(int32_t monsterId, int32_t star)
    {
        // A collected card with the chosen monster and star count.
        auto card = MonsterCard::create();
        card->monsterId = monsterId;
        card->MonsterCardState = MonsterCard::stateCollected;
        card->star = star;
        return card;
    }
    // The lit stars that the card's star row shows.
    static int litStars(RaffleIconView& card)
    {
        int lit = 0;
        // A star counts as lit only when it is attached to a superview and not hidden, so a
        // removed star and a hidden star both read as unlit.
        for (const auto& star : card.starView()->starArray()) lit += star->superview() && !star->isHidden() ? 1 : 0;
        return lit;
    }
};

TEST_F(RaffleIconViewTest, ATouchTurnsTheCardOnceAndTellsItsOwner)
{
    auto card = placedCard();
    auto owner = std::make_shared<RecordingOwner>();
    card->setDelegate(owner);
    card->setupWithCrystal(5);

    tapView(*card);
    // The second tap arrives while the turn is running and must not start another one.
    tapView(*card);
    EXPECT_EQ(owner->began, 1);
    EXPECT_TRUE(owner->flippedAtBegin);
    // The end callback fires between 1590 and 1610 ms after the touch.
    app->advance(1590);
    EXPECT_EQ(owner->ended, 0);
    app->advance(20);
    EXPECT_EQ(owner->ended, 1);
    // Once the card has turned, the back view is removed, the name view is opaque, and the crystal
    // amount 5 reads "x5".
    EXPECT_EQ(card->backView()->superview(), nullptr);
    EXPECT_FLOAT_EQ(card->monsterNameView()->alpha(), 1);
    EXPECT_EQ(card->lblCount()->text(), "x5");
    // A card that has turned ignores further touches, so both counts stay at one.
    tapView(*card);
    app->advance(2000);
    EXPECT_EQ(owner->began, 1);
    EXPECT_EQ(owner->ended, 1);
}

TEST_F(RaffleIconViewTest, ATurnByTheOwnerTellsNobodyAndKeepsTheStarsStill)
{
    auto card = placedCard();
    auto owner = std::make_shared<RecordingOwner>();
    card->setDelegate(owner);
    card->setupWithMonsterCard(monsterCard(1, 2), false);
    // Calling flip() directly turns the card without either delegate callback.
    card->flip();
    app->advance(2000);
    EXPECT_TRUE(card->flipped());
    EXPECT_EQ(owner->began, 0);
    EXPECT_EQ(owner->ended, 0);
    ASSERT_NE(card->starView(), nullptr);
    // The star row sits inside the name view and already shows both stars, with no later animation
    // to wait for.
    EXPECT_EQ(card->starView()->superview(), card->monsterNameView().get());
    EXPECT_EQ(litStars(*card), 2);
    EXPECT_EQ(card->starView()->star(), 2);
}

TEST_F(RaffleIconViewTest, AMonsterCardShowsItsStarsUpToTheMostASlotHolds)
{
    // The most stars a row can show, read from the loaded configuration.
    const int maxStar = GameInfo::configInstance()->slotMaxStar;
    struct Case {
        int32_t star;
        int shown;
    };
    // A count of two shows two and zero shows none, while maxStar + 3 is held to maxStar; each is
    // checked both before and after the turn.
    for (const auto& c : std::vector<Case>{{2, 2}, {0, 0}, {maxStar + 3, maxStar}}) {
        SCOPED_TRACE(c.star);
        auto card = placedCard();
        auto owner = std::make_shared<RecordingOwner>();
        card->setDelegate(owner);
        card->setupWithMonsterCard(monsterCard(1, c.star), true);
        ASSERT_NE(card->starView(), nullptr);
        EXPECT_EQ(litStars(*card), c.shown);
        tapView(*card);
        app->advance(1700);
        EXPECT_EQ(litStars(*card), c.shown);
        EXPECT_EQ(card->starView()->star(), c.shown);
        // Removed so that the next case's card is the only one in the window.
        card->removeFromSuperview();
    }
}

TEST_F(RaffleIconViewTest, WithoutADelegateATouchTurnsTheCardWithoutStarAnimation)
{
    auto card = placedCard();
    // With no delegate set, the touch turn has nobody to tell and the stars are shown without
    // animation.
    card->setupWithMonsterCard(monsterCard(1, 2), false);
    tapView(*card);
    app->advance(1700);
    EXPECT_TRUE(card->flipped());
    EXPECT_EQ(litStars(*card), 2);
}

TEST_F(RaffleIconViewTest, ACardSetFaceUpShowsItsNameAtOnceAndIgnoresTouches)
{
    auto card = placedCard();
    auto owner = std::make_shared<RecordingOwner>();
    card->setDelegate(owner);
    card->setupWithRecipe();
    // disableFlip puts the card face up at once: the back is hidden and the name view is opaque
    // and untransformed.
    card->disableFlip();
    EXPECT_TRUE(card->flipped());
    EXPECT_TRUE(card->backView()->isHidden());
    EXPECT_FLOAT_EQ(card->monsterNameView()->alpha(), 1);
    EXPECT_TRUE(card->monsterNameView()->transform() == platform::AffineTransform::identity());
    // Touches on a card set face up start no turn, so the owner hears nothing.
    tapView(*card);
    app->advance(2000);
    EXPECT_EQ(owner->began, 0);
}

TEST_F(RaffleIconViewTest, EachKindShowsItsAmountAndMarksItsKind)
{
    struct Case {
        const char* name;
        std::function<void(RaffleIconView&)> setup;
        std::string count;
        bool chip, recipe, dust, soul;
    };
    // Each row gives a trace name, the setup call, the expected count text and the expected chip,
    // recipe, dust and soul flags.
    const std::vector<Case> cases = {
        {"chip", [](RaffleIconView& v) { v.setupWithChip(3); }, "x3", true, false, false, false},
        {"crystal", [](RaffleIconView& v) { v.setupWithCrystal(7); }, "x7", false, false, false, false},
        {"crystal none", [](RaffleIconView& v) { v.setupWithCrystal(0); }, "", false, false, false, false},
        {"soul", [](RaffleIconView& v) { v.setupWithSoul(10); }, "x10", false, false, false, true},
        {"dust", [](RaffleIconView& v) { v.setupWithDust(4); }, "x4", false, false, true, false},
        {"recipe", [](RaffleIconView& v) { v.setupWithRecipe(); }, "", false, true, false, false},
        {"power", [](RaffleIconView& v) { v.setupWithPower(3, 20); }, "x20", false, false, false, false},
        {"monster", [](RaffleIconView& v) { v.setupWithMonsterCard(monsterCard(1, 0), false); }, "", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = RaffleIconView::raffleIconView();
        c.setup(*card);
        // A zero crystal amount, a recipe and a monster card all leave the count empty; power
        // shows its second argument, 20, not its first.
        EXPECT_EQ(card->lblCount()->text(), c.count);
        // Every kind must still show a title and an icon.
        EXPECT_FALSE(card->lblTitle()->text().empty());
        EXPECT_NE(card->iconView()->image(), nullptr);
        EXPECT_EQ(card->isChip(), c.chip);
        EXPECT_EQ(card->isRecipe(), c.recipe);
        EXPECT_EQ(card->isDust(), c.dust);
        EXPECT_EQ(card->isSoul(), c.soul);
    }
}

// The element essence card lays its amount beside its sparkles, not across them: no drawn pixel of
// the picture lies under the amount's letters or their outline.
TEST_F(RaffleIconViewTest, TheEssenceAmountLiesClearOfItsPicture)
{
    auto card = RaffleIconView::raffleIconView();
    card->setupWithDust(30);
    card->disableFlip();
    const auto& picture = *card->iconView();
    ASSERT_NE(picture.image(), nullptr);
    const auto& image = *picture.image();
    // Renders at the icon image's own pixel density so that snapshot pixels line up with image
    // pixels; a 200-pixel image in a 100-point view, for example, gives a scale of 2.
    const float scale = float(image.pixelWidth()) / picture.bounds().width();
    const auto drawn = platform::HeadlessRenderer::snapshot(*card, scale);
    card->lblCount()->setHidden(true);
    // A second snapshot with the count hidden isolates the pixels the amount label draws, outline
    // included.
    const auto withoutCount = platform::HeadlessRenderer::snapshot(*card, scale);
    const platform::Point offset = picture.frame().origin;
    int letterPixels = 0, overPicture = 0;
    for (int y = 0; y < drawn->pixelHeight(); ++y)
        for (int x = 0; x < drawn->pixelWidth(); ++x) {
            // Pixels that match in both snapshots are not the label's; each pixel is compared as 4
            // bytes.
            if (std::memcmp(drawn->pixelAt(x, y), withoutCount->pixelAt(x, y), 4) == 0) continue;
            ++letterPixels;
            // Converts the snapshot pixel to image coordinates by subtracting the icon's origin in
            // pixels.
            const int px = x - int(offset.x * scale), py = y - int(offset.y * scale);
            // A label pixel counts as covering the picture when it falls inside the image and the
            // image's fourth channel there is at least 128.
            if (px >= 0 && py >= 0 && px < image.pixelWidth() && py < image.pixelHeight() && image.pixelAt(px, py)[3] >= 128) ++overPicture;
        }
    EXPECT_GT(letterPixels, 0);
    EXPECT_EQ(overPicture, 0) << "of " << letterPixels << " pixels of 'x30'";
}

TEST_F(RaffleIconViewTest, OnATabletTheCardIsLargerAndTheAmountStaysInPlace)
{
    // Switches the device to tablet mode before the card is made, so the card takes its tablet
    // size.
    platform::Device::current().setTablet(true);
    auto card = RaffleIconView::raffleIconView();
    EXPECT_EQ(card->bounds().size, (platform::Size{174, 174}));
    // The icon keeps a 4-point inset on every side: 174 - 2*4 = 166.
    EXPECT_EQ(card->iconView()->frame(), (platform::Rect{4, 4, 166, 166}));
    EXPECT_EQ(card->lblCount()->frame(), (platform::Rect{60, 52, 25, 12}));
}

TEST_F(RaffleIconViewTest, TheBackLightFadesInPulsesAndTurnsAgainAfterTheBackground)
{
    auto light = IconBackLight::initWithRarity(3);
    app->window().addSubview(light);
    // The light starts out invisible.
    EXPECT_FLOAT_EQ(light->alpha(), 0);
    EXPECT_NE(light->image(), nullptr);
    light->shine();
    EXPECT_TRUE(light->hasAnimation("rotation"));
    // Over 600 ms, shine fades the light in to 0.8 alpha.
    app->advance(600);
    EXPECT_FLOAT_EQ(light->alpha(), 0.8f);
    // Removing the animations and calling shine again imitates a return from the background, and
    // the rotation must be running again.
    light->removeAllAnimations();
    light->shine();
    EXPECT_TRUE(light->hasAnimation("rotation"));
}

}  // namespace

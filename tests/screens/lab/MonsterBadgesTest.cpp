/*
 * Checks the lab's small monster badges: star rows, the rarity panel with its ornament, the
 * streaming border around a monster picture, the level and HP labels, and the rarity colour and
 * picture lookups. Views that animate are added to the app's window before app->advance moves the
 * clock. Presentation transforms are then read to see where an animation stands. How many star
 * slots a row builds follows GameInfo's slotMaxStar, which one case sets to zero.
 */
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "screens/lab/badges/HpInfoView.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/badges/MosterBorderView.h"
#include "screens/lab/badges/SixView.h"
#include "screens/lab/badges/StarView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "LabScreenTest.h"

class MonsterBadgesTest : public LabScreenTest {
protected:
    // Builds an 80 by 14 row with the given star count and false as the last argument, then adds
    // it to the window so its animations run as the clock advances.
    std::shared_ptr<StarView> row(int star)
    {
        auto view = StarView::initWithStar({0, 0, 80, 14}, star, false);
        app->window().addSubview(view);
        return view;
    }
    // A star can sit in starArray yet be hidden, so only the stars that are not hidden count as
    // lit.
    static size_t visibleStars(const StarView& view)
    {
        size_t count = 0;
        for (auto& star : view.starArray()) count += star->isHidden() ? 0 : 1;
        return count;
    }
};

TEST_F(MonsterBadgesTest, StarRowLightsTheFirstStarsOfTheSlots)
{
    auto stars = row(3);
    // Five slot backgrounds plus one subview per lit star: three stars give eight subviews, while
    // starArray holds only the three lit ones.
    EXPECT_EQ(stars->subviews().size(), 5u + 3u);
    EXPECT_EQ(stars->starArray().size(), 3u);
    // The star side is read from the first subview rather than fixed, so the spacing check does
    // not depend on the frame size.
    const float side = stars->subviews()[0]->frame().size.width;
    EXPECT_FLOAT_EQ(stars->subviews()[2]->frame().origin.x, side + 2);  // small stars two points apart

    // resetStarView changes the lit count in place: 1 leaves one visible star, and 4 grows
    // starArray to four entries, all of them visible.
    stars->resetStarView(1);
    EXPECT_EQ(visibleStars(*stars), 1u);
    stars->resetStarView(4);
    EXPECT_EQ(stars->starArray().size(), 4u);
    EXPECT_EQ(visibleStars(*stars), 4u);

    // With no slots configured, a row asked for three stars builds no subviews at all.
    GameInfo::configInstance()->slotMaxStar = 0;
    EXPECT_TRUE(row(3)->subviews().empty());
}

TEST_F(MonsterBadgesTest, GainedStarsPopInOneAfterAnother)
{
    auto stars = row(3);
    // Going from three stars to five sets star() at once and grows starArray to five, while the
    // two new stars scale in one after the other.
    stars->playAddStarAnimal(5);
    EXPECT_EQ(stars->star(), 5);
    ASSERT_EQ(stars->starArray().size(), 5u);
    auto fourth = stars->starArray()[3];
    auto fifth = stars->starArray()[4];
    // At 350 ms the fourth star is at its overshoot scale of 1.8 and the fifth has not started
    // (scale 0); by 950 ms the fifth reaches 1.8, and by 1350 ms it has settled back to 1.
    app->advance(350);
    EXPECT_NEAR(fourth->presentationTransform().a, 1.8f, 0.05f);
    EXPECT_NEAR(fifth->presentationTransform().a, 0.f, 0.05f);
    app->advance(600);
    EXPECT_NEAR(fifth->presentationTransform().a, 1.8f, 0.05f);
    app->advance(400);
    EXPECT_NEAR(fifth->presentationTransform().a, 1.f, 0.05f);

    // A full row ignores more stars and keeps its count.
    stars->playAddStarAnimal(7);
    EXPECT_EQ(stars->star(), 5);
    EXPECT_EQ(stars->starArray().size(), 5u);

    // Not full: animates up to the maximum and keeps the asked count.
    auto other = row(4);
    other->playAddStarAnimal(7);
    EXPECT_EQ(other->star(), 7);
    // star() reports seven while starArray stops at five, so the kept count and the drawn stars
    // differ past the maximum.
    EXPECT_EQ(other->starArray().size(), 5u);

    // Asking for the count already shown adds no star.
    auto same = row(2);
    same->playAddStarAnimal(2);
    EXPECT_EQ(same->starArray().size(), 2u);
}

TEST_F(MonsterBadgesTest, ReplayShowsEveryLitStarInTurn)
{
    // With no stars there is nothing to replay, and starArray stays empty.
    auto empty = row(0);
    empty->playStarAnimal(0);
    EXPECT_TRUE(empty->starArray().empty());

    auto stars = row(2);
    // Replaying from index 0 hides every lit star but the first, then reveals the next one within
    // 450 ms.
    stars->playStarAnimal(0);
    EXPECT_FALSE(stars->starArray()[0]->isHidden());
    EXPECT_TRUE(stars->starArray()[1]->isHidden());
    app->advance(450);
    EXPECT_FALSE(stars->starArray()[1]->isHidden());
}

TEST_F(MonsterBadgesTest, SixViewHasAnOrnamentFromRarityTwo)
{
    // Rarity 1 builds no ornament, and animateAdorn and setDeadMode must still run without one.
    auto plain = SixView::initWithData({0, 0, 196, 75}, 1);
    EXPECT_EQ(plain->ornament(), nullptr);
    plain->animateAdorn();
    plain->setDeadMode();

    auto rare = SixView::initWithData({0, 0, 196, 75}, 4);
    // The rare panel is added to the window so that its ornament animation can run.
    app->window().addSubview(rare);
    ASSERT_NE(rare->ornament(), nullptr);
    rare->animateAdorn();
    EXPECT_TRUE(rare->ornament()->isAnimating());
    // doViewDisappear stops the ornament. setDeadMode hides both the ornament and the rarity
    // background, and afterwards animateAdorn does not start it again.
    rare->doViewDisappear();
    EXPECT_FALSE(rare->ornament()->isAnimating());
    rare->setDeadMode();
    EXPECT_TRUE(rare->ornament()->isHidden());
    EXPECT_TRUE(rare->rarityBackground()->isHidden());
    rare->animateAdorn();
    EXPECT_FALSE(rare->ornament()->isAnimating());
}

TEST_F(MonsterBadgesTest, BorderIsLargerThanThePictureAndStreamsUpwards)
{
    auto picture = GameMonsterImage::getFullImage(1, 0);
    ASSERT_NE(picture, nullptr);
    // The border adds 10 points on each side, so its width and height each exceed the picture's by
    // 20. It takes no touches.
    auto border = MosterBorderView::initWithImage(picture, 5);
    app->window().addSubview(border);
    EXPECT_FLOAT_EQ(border->bounds().size.width, picture->size().width + 20);
    EXPECT_FLOAT_EQ(border->bounds().size.height, picture->size().height + 20);
    EXPECT_FALSE(border->isUserInteractionEnabled());
    EXPECT_NE(border->maskImage(), nullptr);
    // The texture streams over a 20 second cycle, so after 10 seconds, half the cycle, it has
    // moved up by half the texture height, within half a point.
    EXPECT_FLOAT_EQ(border->animationDuration(), 20);
    app->advance(10000);
    EXPECT_NEAR(border->backgroundView()->presentationTransform().ty, -border->textureHeight() / 2, 0.5f);
    border->stopAnimation();
    EXPECT_FALSE(border->backgroundView()->isAnimating());
}

TEST_F(MonsterBadgesTest, LevelAndHpBadgesShowPlainNumbers)
{
    // The level label is the last subview and reads "Lv." followed by the plain number.
    auto level = LevelView::initWithData({0, 0, 29, 29}, 12);
    auto* label = dynamic_cast<platform::Label*>(level->subviews().back().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Lv.12");

    // HP and attack are printed as plain digits, and the attack label starts at x = 64 for these
    // arguments. updateHpAndAttack replaces both texts.
    auto hp = HpInfoView::initWithData({0, 0, 90, 12}, 12500, 980, 50, platform::Color::white());
    EXPECT_EQ(hp->labHp->text(), "12500");
    EXPECT_EQ(hp->labAttack->text(), "980");
    EXPECT_FLOAT_EQ(hp->labAttack->frame().origin.x, 64);
    hp->updateHpAndAttack(1, 2);
    EXPECT_EQ(hp->labHp->text(), "1");
    EXPECT_EQ(hp->labAttack->text(), "2");
}

TEST_F(MonsterBadgesTest, RarityColoursAndPictures)
{
    // Rarity 5 has a fixed RGB colour while rarity 0 has none, given as an empty optional. A
    // negative monster id has no full picture.
    EXPECT_EQ(GameMonsterImage::getRarityColor(5), platform::Color::rgb(253, 86, 13));
    EXPECT_FALSE(GameMonsterImage::getRarityColor(0).has_value());
    EXPECT_NE(GameMonsterImage::getRarityImg(3), nullptr);
    EXPECT_NE(GameMonsterImage::getAttackTypeImg(2), nullptr);
    EXPECT_NE(GameMonsterImage::getBoxImage(1, 0), nullptr);
    EXPECT_EQ(GameMonsterImage::getFullImage(-5, 0), nullptr);
}

/*
 * Tests single battle widgets outside a full battle screen: buff count text, combo banner, text
 * bubble, team card, the panel of cards, potion buttons and the low-HP glow. Each test builds its
 * widget on the host view and drives it by setting slot HP or potion counts directly, stepping the
 * clock where something is timed. battleCard marks the player as in battle and stops the HP timer
 * before making the card, so card HP changes only through the test.
 */
#include "BattleScreenTest.h"

#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/CardView.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/effects/BuffView.h"
#include "screens/battle/effects/ComboView.h"
#include "screens/battle/effects/LabInfoView.h"

#include <algorithm>
#include <cmath>

namespace {

class BattleViewsTest : public BattleScreenTest {
protected:
    // An empty team card in a running battle, whose HP timer is stopped so that only the test changes HP.
    std::shared_ptr<CardView> battleCard()
    {
        auto extend = GameData::extendInstance();
        extend->isInBattle = true;
        // Without this the HP timer could change slot HP between the test's own steps.
        extend->stopBloodTimer();
        auto card = CardView::initWithData({3, 0, 103, 71}, -1, 0, 1, 2);
        host().addSubview(card);
        return card;
    }
};

TEST_F(BattleViewsTest, BuffCountsAboveAThousandTakeTheShortForm)
{
    const struct {
        int32_t count;
        const char* text;
    } cases[] = {{25, "25"}, {1000, "1000"}, {1500, "1k"}, {12345, "12k"}};
    for (const auto& c : cases)
        EXPECT_EQ(BuffView::countText(c.count), c.text);
}

TEST_F(BattleViewsTest, TheComboBannerShowsOnlyFromTwoAndWithAScore)
{
    auto layer = std::make_shared<platform::View>(platform::Rect(0, 0, 320, 480));
    host().addSubview(layer);
    // A combo of 1, and a combo of 5 with a score of 0, must both leave the layer empty.
    ComboView::PlayCombo(layer, 1, 10, 100);
    ComboView::PlayCombo(layer, 5, 0, 100);
    EXPECT_TRUE(layer->subviews().empty());
    // A combo of 105 with a score shows one banner.
    ComboView::PlayCombo(layer, 105, 10, 100);
    ASSERT_EQ(layer->subviews().size(), 1u);
    auto banner = std::dynamic_pointer_cast<ComboView>(layer->subviews().front());
    // Three digits, the plus sign and the title.
    EXPECT_EQ(banner->contentView->subviews().size(), 5u);
    // After 3 s the banner has removed itself from the layer.
    app->advance(3000);
    EXPECT_TRUE(layer->subviews().empty());
}

TEST_F(BattleViewsTest, ABubbleIsAtLeastSixtyHighAndGrowsWithItsText)
{
    // Short text still gets the minimum height of 60; text that wraps makes the bubble taller.
    EXPECT_EQ(LabInfoView::getLabSize("Hi").height, 60);
    EXPECT_GT(LabInfoView::getLabSize("a long text that wraps over several lines of the bubble, again and again").height, 60);
    auto unused = std::make_shared<LabInfoView>(platform::Rect(0, 0, 100, 60));
    host().addSubview(unused);
    // closeAnimal on a bubble that was never opened leaves it attached even after 500 ms.
    unused->closeAnimal();
    app->advance(500);
    EXPECT_NE(unused->superview(), nullptr);
}

TEST_F(BattleViewsTest, TheCardColoursHpByTheShareLeftAndMarksAFallenSlotDeadLater)
{
    auto slot = teamMember(0, 1, 2);
    auto card = battleCard();
    card->resetMonster(slot);
    // Full HP of the slot; every share below is taken of it.
    const int32_t full = slot->getSlotHp();
    const struct {
        float share;
        platform::Color color;
    } cases[] = {{1.0f, platform::Color::rgb(166, 255, 50)},
                 {0.8f, platform::Color::rgb(166, 255, 50)},
                 {0.5f, platform::Color::rgb(238, 250, 78)},
                 {0.3f, platform::Color::rgb(238, 250, 78)},
                 {0.1f, platform::Color::rgb(255, 45, 45)}};
    // One colour for 100% and 80%, another for 50% and 30%, and a third for 10%.
    for (const auto& c : cases) {
        // Rounded up so a share never becomes 0 HP. For example, full 45 at 0.1 gives 4.5, which
        // becomes 5.
        slot->setCurrentHp(static_cast<int32_t>(std::ceil(static_cast<double>(full) * c.share)));
        card->setBloodText();
        EXPECT_EQ(card->titleLab()->textColor(), c.color) << c.share;
    }
    // Counts posts under the notification name exactly as spelled.
    int* fallen = countPosts("NotifySlotDeadChanaged");
    // Healed within the 0.3 s after it fell, the monster stays alive.
    slot->addHp(-full);
    slot->addHp(1);
    app->advance(400);
    EXPECT_EQ(slot->monsterState, 0);
    EXPECT_EQ(*fallen, 0);
    // Not healed this time: the state is unchanged at once, dead after 400 ms, and then the card
    // is emptied (monsterId -1) with one post.
    slot->addHp(-full);
    EXPECT_EQ(slot->monsterState, 0);
    app->advance(400);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateDead);
    EXPECT_EQ(card->monsterId, -1);
    EXPECT_EQ(*fallen, 1);
}

TEST_F(BattleViewsTest, TheHpFiguresLieOnAPlateThatShowsAndFallsWithThem)
{
    auto slot = teamMember(0, 1, 2);
    auto card = battleCard();
    // A reference, so the later checks see the same plate after the card is refilled.
    const auto& plate = card->hpPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->isHidden()) << "an empty card has no figures to carry";
    card->resetMonster(slot);
    ASSERT_FALSE(plate->isHidden());
    ASSERT_NE(plate->image(), nullptr);
    // The plate holds the figures when it reaches above and below their frame and shares their
    // parent view.
    const auto holds = [&] {
        const auto figures = card->titleLab()->frame();
        return plate->frame().minY() < figures.minY() && plate->frame().maxY() > figures.maxY() &&
               plate->superview() == card->titleLab()->superview();
    };
    EXPECT_TRUE(holds());
    const auto& layers = card->titleLab()->superview()->subviews();
    // An earlier position among siblings draws behind, so the plate must come before the label.
    EXPECT_LT(std::find(layers.begin(), layers.end(), plate), std::find(layers.begin(), layers.end(), card->titleLab()))
        << "the plate lies behind the figures";
    // Draining all HP kills the slot after its delay; 1 s covers it, and the plate must still
    // frame the figures afterwards.
    slot->addHp(-slot->getSlotHp());
    app->advance(1000);
    ASSERT_EQ(slot->monsterState, SlotInfo::stateDead);
    EXPECT_TRUE(holds()) << "the plate drops away with the figures";
}

TEST_F(BattleViewsTest, ThePanelPlacesSelectedSlotsByTheirPosition)
{
    auto first = teamMember(0, 1);
    auto second = teamMember(1, 2);
    // Position 2 for the second slot leaves position 1 empty.
    second->vsIndex = 2;
    auto panel = UserPanelView::initWithFrame({0, 406, 320, 74});
    host().addSubview(panel);
    panel->retSlotMonsters({first, second}, false, false);
    EXPECT_EQ(panel->getCardView(0)->slotInfo(), first);
    EXPECT_EQ(panel->getCardView(1)->monsterId, -1);
    EXPECT_EQ(panel->getCardView(2)->slotInfo(), second);
    // The panel's slot array keeps all three positions, with the empty one as monsterId -1.
    const auto slots = panel->getSlotArray();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1]->monsterId, -1);
}

TEST_F(BattleViewsTest, PotionModeSwitchesOverWhateverTheType)
{
    auto panel = UserPanelView::initWithFrame({0, 406, 320, 74});
    host().addSubview(panel);
    // Mode 1 turns potion mode on; mode 2 turns it off but is still kept as the potion type.
    panel->setBloodMode(1);
    EXPECT_TRUE(panel->isBloodMode());
    panel->setBloodMode(2);
    EXPECT_FALSE(panel->isBloodMode());
    EXPECT_EQ(panel->potionType(), 2);
}

TEST_F(BattleViewsTest, PotionButtonsFollowTheCountsAndTheInvincibleOneHidesAtZero)
{
    auto data = GameData::shareInstance();
    data->setPotion(0);
    data->setPotion3(0);
    auto panel = BloodPanel::initWidthData({0, 0, 180, 75}, {}, true);
    host().addSubview(panel);
    EXPECT_FALSE(panel->bloodButton->isEnabled());
    EXPECT_TRUE(panel->invincibleBloodButton->isHidden());
    // The panel is not rebuilt: the button, its count and the invincible button must follow the
    // new counts live.
    data->setPotion(2);
    data->setPotion3(1);
    EXPECT_TRUE(panel->bloodButton->isEnabled());
    EXPECT_EQ(panel->bloodButton->labCount->text(), "2");
    EXPECT_FALSE(panel->invincibleBloodButton->isHidden());
}

TEST_F(BattleViewsTest, TheGlowShinesBelowThirtyPercentWithAPotionAtHand)
{
    auto extend = GameData::extendInstance();
    auto slot = teamMember(0, 1, 2);
    extend->isInBattle = true;
    extend->stopBloodTimer();
    GameData::shareInstance()->setPotion(1);
    auto glow = BloodLightView::initWidthData({0, 0, 75, 75}, {slot}, 1);
    const int32_t full = slot->getSlotHp();
    // Integer division. With full 45 this sets 13, and 13 < 13.5 so the glow plays; with full 40
    // it sets 12, and 12 < 12 fails so it stays off.
    slot->setCurrentHp(full * 3 / 10);
    glow->checkPlayAnimal();
    EXPECT_EQ(glow->isPlayAnimal(), full * 3 / 10 < 0.3 * full);
    // A fifth of full HP is well under 30%.
    slot->setCurrentHp(full / 5);
    glow->checkPlayAnimal();
    EXPECT_TRUE(glow->isPlayAnimal());
    // At 0 HP the slot has fallen and the glow stays off.
    slot->setCurrentHp(0);
    glow->checkPlayAnimal();
    EXPECT_FALSE(glow->isPlayAnimal());
}

}  // namespace

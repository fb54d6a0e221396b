/*
 * Checks MonsterIconView and its MonsterIconStartView subclass, the card icons of the lab. cardOf
 * builds a MonsterCard with the given id, state, star count and mix flag. icon sets such a card up
 * on a front or back face and adds it to the host so that animations and touches reach it. The
 * cases cover which parts each card state builds, the grey names of mix mode, and taps and drags
 * reported through MonsterIconTaps. They also cover turning a back over, reward stars held back,
 * and rebinding an icon to another card.
 */
#include "LabScreenTest.h"
#include "MonsterIconTaps.h"

#include "model/battle/BattleReward.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/monster/MonsterIconStartView.h"

namespace {
std::shared_ptr<MonsterCard> cardOf(int monsterId, int state, int star = 0, bool isMix = false)
{
    auto card = MonsterCard::create();
    card->monsterId = monsterId;
    card->MonsterCardState = state;
    card->star = star;
    card->isMix = isMix;
    return card;
}
}  // namespace

class MonsterIconViewTest : public LabScreenTest {
protected:
    // T defaults to MonsterIconView, and a subclass can be asked for so that its own members are
    // reachable. The face is chosen before setup.
    template <class T = MonsterIconView> std::shared_ptr<T> icon(std::shared_ptr<MonsterCard> card, bool back = false)
    {
        auto view = back ? T::initWithBack({10, 10, 96, 102}) : T::initWithFront({10, 10, 96, 102});
        view->setupWithMonsterCard(card);
        host().addSubview(view);
        return view;
    }
};

TEST_F(MonsterIconViewTest, TheFaceFollowsTheCardState)
{
    // A collected card builds the header with a picture and a named label; the new badge stays
    // hidden because the card is not new.
    auto owned = icon(cardOf(1, MonsterCard::stateCollected));
    ASSERT_NE(owned->headerView, nullptr);
    EXPECT_NE(owned->headerView->image(), nullptr);
    EXPECT_FALSE(owned->lblMonsterName->text().empty());
    EXPECT_TRUE(owned->newImgView()->isHidden());

    // A listed card builds neither header nor name and ignores selection.
    auto listed = icon(cardOf(1, MonsterCard::stateListed));
    EXPECT_EQ(listed->headerView, nullptr);
    EXPECT_EQ(listed->lblMonsterName, nullptr);
    listed->setIsSelected(true);
    EXPECT_FALSE(listed->isSelected());

    // A met card has a header but no name, can be selected, and its header shadow is fully opaque.
    auto met = icon(cardOf(1, MonsterCard::stateMet));
    ASSERT_NE(met->headerView, nullptr);
    EXPECT_EQ(met->lblMonsterName, nullptr);
    met->setIsSelected(true);
    EXPECT_TRUE(met->isSelected());
    EXPECT_FLOAT_EQ(met->headerView->shadow().opacity, 1);

    // A mix card gets a different border picture than a plain one.
    auto mixed = icon(cardOf(5, MonsterCard::stateCollected, 0, true));
    EXPECT_NE(mixed->borderView()->image(), owned->borderView()->image());
}

TEST_F(MonsterIconViewTest, MixModeShowsEveryMaterialGreyUnlessIdleInASlot)
{
    auto card = cardOf(1, MonsterCard::stateListed);
    auto grey = MonsterIconView::initWithFront({0, 0, 96, 102});
    // In mix mode a listed card's name is half grey unless the fourth argument is true.
    grey->setupWithMonsterMix(card, true, true, false, 0, false);
    ASSERT_NE(grey->lblMonsterName, nullptr);
    EXPECT_EQ(grey->lblMonsterName->textColor(), platform::Color::gray(0.5f));

    auto mustGot = MonsterIconView::initWithFront({0, 0, 96, 102});
    mustGot->setupWithMonsterMix(card, true, true, true, 0, false);
    EXPECT_NE(mustGot->lblMonsterName->textColor(), platform::Color::gray(0.5f));

    // With monster 1 ready in slot 0, GameData's card for it counts as idle in a slot, so its name
    // is not greyed.
    GameData::shareInstance()->slotLists[0]->resetMonster(1, 0, SlotInfo::stateReady, false, false);
    auto idle = MonsterIconView::initWithFront({0, 0, 96, 102});
    idle->setupWithMonsterMix(GameData::shareInstance()->getMonsterCard(1), true, true, false, 0, false);
    EXPECT_NE(idle->lblMonsterName->textColor(), platform::Color::gray(0.5f));

    auto none = MonsterIconView::initWithFront({0, 0, 96, 102});
    // With no card, the name label still exists but is empty.
    none->setupWithMonsterMix(nullptr, true, true, false, 0, false);
    EXPECT_EQ(none->lblMonsterName->text(), "");
}

TEST_F(MonsterIconViewTest, ATapInsideReportsTheCardWithSound7)
{
    auto view = icon(cardOf(3, MonsterCard::stateCollected));
    auto taps = std::make_shared<MonsterIconTaps>();
    view->setDelegate(taps);
    // The tap reports monster 3 with state 1, the value given for a collected card, and plays
    // sound 7 only.
    tapView(*view);
    EXPECT_EQ(taps->taps, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(sounds(), (std::vector<int>{7}));
}

TEST_F(MonsterIconViewTest, ATouchThatEndsOutsideTheIconIsNoTap)
{
    auto view = icon(cardOf(3, MonsterCard::stateCollected));
    auto taps = std::make_shared<MonsterIconTaps>();
    view->setDelegate(taps);
    // Each drag starts at the icon's centre in window coordinates and ends away from the icon, to
    // the left, above or far right. None of them may report a tap.
    const platform::Point centre = view->convertPointToView(view->bounds().center(), &app->window());
    for (platform::Point end : {platform::Point{2, centre.y}, platform::Point{centre.x, 2}, platform::Point{200, centre.y}}) {
        SCOPED_TRACE(end.x);
        app->drag(centre, end);
    }
    EXPECT_TRUE(taps->taps.empty());
}

TEST_F(MonsterIconViewTest, ABackIsTurnedOverByATouch)
{
    auto view = icon(cardOf(3, MonsterCard::stateCollected), true);
    int switched = 0;
    // Counts MonsterCardSwitched notifications, with the fixture as the observer's owner.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), "MonsterCardSwitched",
                                                              [&](const platform::Notification&) { ++switched; });
    EXPECT_TRUE(view->isBackMode());
    EXPECT_FLOAT_EQ(view->monsterNameView()->alpha(), 0);
    // The first touch starts the turn. The second, 100 ms later, is ignored, so the two tutorial
    // notifications are posted only once.
    tapView(*view);
    app->advance(100);
    // A second touch while the card turns does nothing.
    tapView(*view);
    EXPECT_EQ(posted, (std::vector<std::string>{"NotifyHideToturialArrow", "NotifyToturialNext"}));
    // At 900 ms the back view has been removed but the icon is still in back mode. By 1800 ms the
    // turn is over: back mode is off, one switch was notified and the name view is fully visible.
    app->advance(800);
    EXPECT_EQ(view->backView->superview(), nullptr);
    EXPECT_TRUE(view->isBackMode());
    app->advance(900);
    EXPECT_FALSE(view->isBackMode());
    EXPECT_EQ(switched, 1);
    EXPECT_FLOAT_EQ(view->monsterNameView()->alpha(), 1);
}

TEST_F(MonsterIconViewTest, RewardIconsHoldBackTheStarsJustWon)
{
    struct Case {
        int star;
        bool isDouble;
        int lit;
    };
    // A plain reward holds back one star and a double reward two. So 3 shows 2 or 1, 6 doubled
    // shows 4, and 7 shows 5 either way because the row stops at five. After playStarAnimal and
    // two seconds, the row holds min(star, 5) stars.
    for (auto [star, isDouble, lit] : {Case{3, false, 2}, Case{3, true, 1}, Case{6, true, 4}, Case{7, true, 5}, Case{7, false, 5}}) {
        auto reward = std::make_shared<BattleReward>();
        reward->isDouble = isDouble;
        auto view = MonsterIconStartView::initWithFront({0, 0, 96, 102});
        view->setBattleReward(reward);
        view->setupWithMonsterCard(cardOf(1, MonsterCard::stateCollected, star), true);
        host().addSubview(view);
        ASSERT_NE(view->starView(), nullptr);
        EXPECT_EQ(view->starView()->star(), lit) << star << " " << isDouble;
        view->playStarAnimal();
        app->advance(2000);
        EXPECT_EQ(view->starView()->starArray().size(), size_t(std::min(star, 5))) << star << " " << isDouble;
    }
    // Set up with no battle reward and no second argument, the icon shows all three stars.
    auto still = MonsterIconStartView::initWithFront({0, 0, 96, 102});
    still->setupWithMonsterCard(cardOf(1, MonsterCard::stateCollected, 3));
    EXPECT_EQ(still->starView()->star(), 3);
}

TEST_F(MonsterIconViewTest, RebindingAnIconShowsTheOtherCard)
{
    // A listed card builds no star row.
    auto view = icon<MonsterIconStartView>(cardOf(1, MonsterCard::stateListed));
    EXPECT_EQ(view->starView(), nullptr);
    auto owned = cardOf(2, MonsterCard::stateCollected, 2);
    owned->isNew = true;
    // Rebinding to a collected, new card builds the header, shows the new badge and makes a
    // two-star row.
    view->resetMonsterCard(owned);
    ASSERT_NE(view->headerView, nullptr);
    EXPECT_FALSE(view->headerView->isHidden());
    EXPECT_FALSE(view->newImgView()->isHidden());
    ASSERT_NE(view->starView(), nullptr);
    EXPECT_EQ(view->starView()->star(), 2);
    // Rebinding to a listed card hides the header and name that already exist.
    view->resetMonsterCard(cardOf(3, MonsterCard::stateListed));
    EXPECT_TRUE(view->headerView->isHidden());
    EXPECT_TRUE(view->lblMonsterName->isHidden());
}

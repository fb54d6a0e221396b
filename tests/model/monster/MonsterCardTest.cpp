/*
 * Checks MonsterCard rules against the player's slots and a dungeon MonsterBox: how stars are
 * shown and announced, which cards break into dust, when a card counts as in a slot or callable,
 * how a box filters its list, and how cards compare by ability.
 */
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterGrade.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameInfo.h"
#include "model/static/MonsterLevel.h"
#include "model/player/PlayerTest.h"

namespace {

class MonsterCardTest : public PlayerTest {};

// The shown star stops at 5 while the stored one goes higher; each card got adds a star, and the
// slot holding that monster follows it.
TEST_F(MonsterCardTest, StarsAreCappedForShowAndAnnouncedOnlyUpToTheMaximum)
{
    fillSlot(0, 8);
    auto card = gameData()->getMonsterCard(8);
    card->star = 7;
    EXPECT_EQ(card->getCardStar(), 5);
    // Observed only from here, so the single post counted below is the one made when the star went
    // from 4 to 5; going to 6 posts nothing.
    observe("NotifySlotStarChanaged");
    card->star = 4;
    card->gotCard();
    EXPECT_EQ(gameData()->slotLists[0]->star, 5);
    card->gotCard();
    EXPECT_EQ(card->star, 6);
    EXPECT_EQ(posted.size(), 1u);
}

// Breaking a card into dust needs a monster id below 2000 and at least one star: 1999 passes,
// while 2000 and a starless card do not.
TEST_F(MonsterCardTest, OnlyStarredCardsBelowTwoThousandBreakIntoDust)
{
    struct Case {
        int32_t monsterId, star;
        bool canDecompose;
    };
    auto card = MonsterCard::create();
    for (Case c : {Case{1999, 1, true}, Case{2000, 1, false}, Case{8, 0, false}}) {
        card->monsterId = c.monsterId;
        card->star = c.star;
        EXPECT_EQ(card->checkCanDecompose(), c.canDecompose) << c.monsterId;
    }
}

// State 0 at level 0 is in the slot and callable. State 1 counts as in the slot only from level 1
// and is never callable. States 2 and 3 are neither.
TEST_F(MonsterCardTest, ACardIsInASlotOnceItsSummonHasBegunPastLevelZero)
{
    struct Case {
        int32_t state, level;
        bool inSlot, canCall;
    };
    fillSlot(0, 8);
    auto slot = gameData()->slotLists[0];
    auto card = gameData()->getMonsterCard(8);
    for (Case c : {Case{0, 0, true, true}, Case{1, 0, false, false}, Case{1, 1, true, false}, Case{2, 1, false, false},
                   Case{3, 1, false, false}}) {
        slot->monsterState = c.state;
        slot->monsterLevel = c.level;
        EXPECT_EQ(card->checkInSlot(), c.inSlot) << c.state << "/" << c.level;
        EXPECT_EQ(card->checkSlotCall(), c.canCall) << c.state << "/" << c.level;
    }
    // Monster 13 sits in no slot.
    EXPECT_FALSE(gameData()->getMonsterCard(13)->checkInSlot());
}

TEST_F(MonsterCardTest, TheDungeonBoxShowsItsMonstersByGroup)
{
    auto box = MonsterBox::create();
    // Tower 10000 shows only four of the nine cards, in a fixed order; another tower (3) shows all
    // nine.
    box->towerId = 10000;
    for (int32_t id : {2500, 3500, 100, 4500, 2000, 3000, 4000, 5000, 3001}) {
        box->monsters.push_back(MonsterCard::create());
        box->monsters.back()->monsterId = id;
    }
    std::vector<int32_t> shown;
    for (const auto& card : box->getMonsterArray())
        shown.push_back(card->monsterId);
    EXPECT_EQ(shown, (std::vector<int32_t>{3500, 3001, 4500, 2500}));
    box->towerId = 3;
    EXPECT_EQ(box->getMonsterArray().size(), 9u);
    // Lookup by monster id answers the stored pointer, or null when no card has that id.
    EXPECT_EQ(box->getMonsterCard(100), box->monsters[2]);
    EXPECT_EQ(box->getMonsterCard(7), nullptr);
}

TEST_F(MonsterCardTest, CardsCompareByAbilityBothWaysAndEqualScoresAreEqual)
{
    auto weaker = gameData()->getMonsterCard(8);
    auto stronger = gameData()->getMonsterCard(13);
    auto strongerRow = GameInfo::shareInstance()->getMonsterLevel(13, 2);
    ASSERT_TRUE(weaker && stronger && strongerRow);
    EXPECT_EQ(weaker->compareCard(*weaker), 0);
    // The row is changed through the pointer GameInfo handed out, and that alone makes card 13 the
    // stronger one.
    strongerRow->hp += 1000;
    EXPECT_EQ(stronger->compareCard(*weaker), 1);
    EXPECT_EQ(weaker->compareCard(*stronger), -1);
}

}  // namespace

/*
 * Checks the GameGM singleton operations that edit the shared GameData: opening tower floors,
 * adding counted items, level and exp, runes, monster cards, and revealing a tower's cards. Static
 * data from GameInfo supplies the tower floor lists and the rune list. Calls within a test build
 * on each other's state, because openTower only accepts moves forward from the current tower and
 * floor.
 */
#include "model/monster/MonsterBox.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/static/GameTower.h"
#include "model/world/reward/GameGM.h"
#include "support/BrinholdTest.h"

namespace {

class GameGMTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        data = GameData::shareInstance();
        gm = GameGM::shareInstance();
    }
    std::shared_ptr<GameData> data;
    std::shared_ptr<GameGM> gm;
};

TEST_F(GameGMTest, OpeningATowerFloorOnlyEverMovesTheClimbForward)
{
    auto tower2 = GameInfo::shareInstance()->getGameTower(2);
    ASSERT_TRUE(tower2);
    int32_t floorCount = int32_t(tower2->floors.size());
    // Floor 0, one past the floor count, unknown tower 999 and a negative floor must each be
    // refused and leave the tower id at 0.
    for (auto [towerId, floor] : std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {2, floorCount + 1}, {999, 1}, {2, -1}}) {
        EXPECT_FALSE(gm->openTower(towerId, floor)) << towerId << "/" << floor;
        EXPECT_EQ(data->getTowerId(), 0);
    }
    // Floor 3 maps to floors[2], so floor numbers count from 1.
    EXPECT_TRUE(gm->openTower(2, 3));
    EXPECT_EQ(data->getTowerId(), 2);
    EXPECT_EQ(data->getFloorId(), tower2->floors[2]->floorId);
    // Opening floor 3 also marks floor 2 of the same tower as passed.
    EXPECT_TRUE(data->getDataExtend()->checkPassFloor(2, 2));

    EXPECT_FALSE(gm->openTower(1, 1)) << "never back to an earlier tower";
    // Reopening the current floor is refused and leaves the floor id unchanged.
    EXPECT_FALSE(gm->openTower(2, 3)) << "already there";
    EXPECT_EQ(data->getFloorId(), tower2->floors[2]->floorId);
    // 1 + 3 is floor 4, which maps to floors[3].
    EXPECT_TRUE(gm->openTower(2, 1 + 3)) ;
    EXPECT_EQ(data->getFloorId(), tower2->floors[3]->floorId);
}

TEST_F(GameGMTest, AddOperationsAddExactlyWhatTheyAreGiven)
{
    struct Case {
        const char* what;
        // Member pointers let one loop drive each add/get pair.
        void (GameGM::*add)(int32_t);
        int32_t (GameData::*get)();
    };
    for (const auto& c : std::vector<Case>{{"potion", &GameGM::addPotion, &GameData::getPotion},
                                           {"potion1", &GameGM::addStarPotion, &GameData::getPotion1},
                                           {"potion2", &GameGM::addAoeHealingPotion, &GameData::getPotion2},
                                           {"potion3", &GameGM::addInvinciblePotion, &GameData::getPotion3},
                                           {"soul", &GameGM::addSoul, &GameData::getSoul},
                                           {"dust", &GameGM::addDust, &GameData::getDust},
                                           {"endlessKey", &GameGM::addKey, &GameData::getEndlessKey}}) {
        SCOPED_TRACE(c.what);
        // Read first, because the singleton may already hold counts from earlier tests.
        int32_t start = ((*data).*c.get)();
        ((*gm).*c.add)(5);
        ((*gm).*c.add)(0);
        ((*gm).*c.add)(-2);
        // 5 + 0 - 2 gives start + 3, so zero and negative amounts are applied as given rather than
        // rejected.
        EXPECT_EQ(((*data).*c.get)(), start + 3);
        ((*gm).*c.add)(INT32_MAX);
        // Adding INT32_MAX to a non-negative count is expected to stop at INT32_MAX rather than
        // wrap.
        EXPECT_EQ(((*data).*c.get)(), INT32_MAX) << "held within 32 bits";
    }
}

TEST_F(GameGMTest, LevelExperienceRunesAndCards)
{
    gm->setUserLv(6);
    EXPECT_EQ(data->getLevel(), 6);
    int32_t exp = data->getExp();
    gm->addExp(3);
    EXPECT_EQ(data->getExp(), exp + 3);

    // The same rune is added twice and an unknown id (-77) once; the unknown id is expected to add
    // nothing.
    auto rune = GameInfo::shareInstance()->runes.front();
    gm->addRune(rune->runeId);
    gm->addRune(rune->runeId);
    gm->addRune(-77);
    ASSERT_TRUE(data->getDataExtend()->getGameItem(rune->runeId));
    // Both additions land on one item, counted as 2, and runeArray holds a single entry.
    EXPECT_EQ(data->getDataExtend()->getGameItem(rune->runeId)->runeCount, 2);
    EXPECT_EQ(data->runeArray.size(), 1u);

    std::vector<int32_t> handled;
    bool ok = true;
    // The callback receives the ids that were credited and a completion flag; 999999 is not a
    // known card, so it is dropped.
    gm->addMonsterCards({1, 999999, 2}, [&](std::vector<int32_t> ids, bool done) {
        handled = std::move(ids);
        ok = done;
    });
    EXPECT_EQ(handled, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(ok);  // an id the game does not know is left out; nothing was waited for
    EXPECT_TRUE(data->checkMonsterCard(1));
    EXPECT_TRUE(data->checkMonsterCard(2));

    // The second argument becomes the card's star.
    gm->addMonsterCard(3, 2);
    ASSERT_TRUE(data->getMonsterCard(3));
    EXPECT_TRUE(data->checkMonsterCard(3));
    EXPECT_EQ(data->getMonsterCard(3)->star, 2);
}

TEST_F(GameGMTest, OpeningATowersCardsMarksTheNewOnes)
{
    // Unknown tower 999 is refused.
    EXPECT_FALSE(gm->openTowerCard(999, 1));
    data->addMonsterCard(1);
    auto box = data->getMonsterBox(1);
    ASSERT_TRUE(box);
    auto known = box->getMonsterCard(1);
    // Clearing isNew on the already-owned card tells it apart from the cards the reveal adds.
    known->isNew = false;
    int32_t knownStar = known->star;
    EXPECT_TRUE(gm->openTowerCard(1, 1));
    // After the reveal, every card in box 1 is collected, only the previously unowned ones are
    // flagged new, and the owned card gains one star.
    for (const auto& card : box->monsters) {
        EXPECT_EQ(card->MonsterCardState, MonsterCard::stateCollected);
        EXPECT_EQ(card->isNew, card != known) << card->monsterId;
    }
    EXPECT_EQ(known->star, knownStar + 1);
}

}  // namespace

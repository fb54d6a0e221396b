/*
 * Checks the JSON snapshot that StoreData makes of the shared GameData and how restoreData applies
 * one. Each test sets up counters, runes, slots and cards, then either takes a snapshot or
 * hand-builds one, and reads the state back afterwards. A snapshot holds top-level counters and an
 * "items" array of short-keyed records. As the assertions show, the record's "it" picks a slot
 * (1), a monster card (2) or a rune (3). Text or records that cannot be used must leave the state
 * as it was.
 */
#include <gtest/gtest.h>

#include "model/cloud/StoreData.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/RuneItem.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "support/BrinholdTest.h"

namespace {

class StoreDataTest : public BrinholdTest {
protected:
    std::shared_ptr<GameData> data() const { return GameData::shareInstance(); }
    // Puts a monster into an existing slot; at() throws past the end, and a new player has two
    // slots. Star 2 and grade 1 are fixed so the slot's record has known "ms" and "mg" values.
    void fillSlot(size_t index, int32_t monsterId, int32_t level, int32_t state)
    {
        auto slot = data()->slotLists.at(index);
        slot->monsterId = monsterId;
        slot->monsterLevel = level;
        slot->star = 2;
        slot->setGrade(1);
        slot->monsterState = state;
    }
    std::shared_ptr<MonsterCard> card(int32_t monsterId) const { return data()->getMonsterCard(monsterId); }
    // Throws on malformed text, so it is only used on what StoreData itself writes.
    static Json parse(const std::string& text) { return Json::parse(text); }
};

// Two empty slot records ("mi" -1) are all a new player has in hand.
TEST_F(StoreDataTest, NewPlayerSnapshotHoldsTwoEmptySlots)
{
    Json snapshot = parse(StoreData::getStoreDataString());
    EXPECT_EQ(snapshot["items"], (Json::array({{{"it", 1}, {"mi", -1}}, {{"it", 1}, {"mi", -1}}})));
    EXPECT_EQ(snapshot["token"], 30);
    EXPECT_EQ(snapshot["level"], 1);
    EXPECT_FALSE(snapshot.contains("endlessKey"));
    EXPECT_FALSE(snapshot.contains("potion"));  // zero counters are left out
}

TEST_F(StoreDataTest, RoundTripRestoresTheProgress)
{
    auto gameData = data();
    gameData->setSoul(44);
    gameData->setEnergy3(7);
    gameData->setEndlessKey(3);
    GameData::extendInstance()->gotRune(21);
    GameData::extendInstance()->gotRune(21);
    fillSlot(0, 1, 2, SlotInfo::stateBusy);
    gameData->slotLists[0]->addRuneToMonsterInDungeon(2);
    gameData->addMonsterCard(3);
    gameData->addMonsterCard(3);
    // The text is kept and restored only after the state has been changed to look like another
    // device's.
    std::string text = StoreData::getStoreDataString();

    Json snapshot = parse(text);
    // The two runes 21 became one record with "ms" 2, so repeated runes are counted, not listed,
    // and the rune record comes ahead of the slot records.
    EXPECT_EQ(snapshot["items"][0], (Json{{"it", 3}, {"ms", 2}, {"r1", 21}, {"r2", 1}}));
    EXPECT_EQ(snapshot["items"][1], (Json{{"it", 1}, {"mi", 1}, {"ml", 2}, {"ms", 2}, {"mg", 1}, {"r2", 2}}));
    EXPECT_EQ(snapshot["items"][2], (Json{{"it", 1}, {"mi", -1}}));

    // Another device's progress: different counters, nothing in hand, a busy slot.
    gameData->setSoul(1);
    gameData->setEnergy3(0);
    gameData->setEndlessKey(9);
    gameData->isNewer = 1;
    gameData->runeArray.clear();
    fillSlot(1, 2, 0, SlotInfo::stateReady);
    card(3)->MonsterCardState = MonsterCard::stateListed;
    card(5)->MonsterCardState = MonsterCard::stateCollected;

    // restoreData answers empty here, just as it does for unusable text in the next test, so
    // success is judged by the state read back.
    EXPECT_TRUE(StoreData::restoreData(text).empty());
    EXPECT_EQ(gameData->getSoul(), 44);
    EXPECT_EQ(gameData->getEnergy3(), 7);
    EXPECT_EQ(gameData->getEndlessKey(), 9);  // never part of a snapshot
    EXPECT_EQ(gameData->isNewer, 0);
    ASSERT_EQ(gameData->runeArray.size(), 1u);
    EXPECT_EQ(gameData->runeArray[0]->runeCount, 2);
    // The snapshot's two slot records rebuild the slot list, and the monster the other device put
    // in slot 1 is gone.
    ASSERT_EQ(gameData->slotLists.size(), 2u);
    auto slot = gameData->slotLists[0];
    EXPECT_EQ(slot->monsterId, 1);
    EXPECT_EQ(slot->monsterLevel, 2);
    EXPECT_EQ(slot->star, 2);
    EXPECT_EQ(slot->getGrade(), 1);
    EXPECT_EQ(slot->monsterState, SlotInfo::stateReady);  // a busy slot is restored idle
    EXPECT_EQ(slot->getRuneByType(2), 2);
    // Hp is not part of the record; it is derived again and the slot starts at full health.
    EXPECT_GT(slot->getHp(), 0);
    EXPECT_EQ(slot->getCurrentHp(), slot->getHp());
    EXPECT_EQ(gameData->slotLists[1]->monsterId, -1);
    // Cards are reset from the snapshot. Card 3 comes back collected with one star, while card 5,
    // absent from it, goes back to listed with none.
    EXPECT_EQ(card(3)->MonsterCardState, MonsterCard::stateCollected);
    EXPECT_EQ(card(3)->star, 1);
    EXPECT_EQ(card(5)->MonsterCardState, MonsterCard::stateListed);  // not in the snapshot
    EXPECT_EQ(card(5)->star, 0);
}

// Five texts: not JSON, a JSON array, the empty string, a negative token, and a missing level.
TEST_F(StoreDataTest, TextThatIsNoAcceptableSnapshotChangesNothing)
{
    data()->setToken(77);
    GameData::extendInstance()->gotRune(21);
    for (const std::string& text : {std::string("garbage"), std::string("[1,2]"), std::string(""),
                                   std::string(R"({"token": -5, "level": 3, "items": []})"),
                                   std::string(R"({"token": 5, "items": []})")}) {
        SCOPED_TRACE(text);
        // Each text is rejected by snapshotFromText, and the token, rune and slot counts show
        // restoreData applied none of it.
        EXPECT_FALSE(StoreData::snapshotFromText(text));
        EXPECT_TRUE(StoreData::restoreData(text).empty());
        EXPECT_EQ(data()->getToken(), 77);
        EXPECT_EQ(data()->runeArray.size(), 1u);
        EXPECT_EQ(data()->slotLists.size(), 2u);
    }
}

// Bad records are dropped one by one rather than rejecting the whole snapshot, so the token is
// still taken from it.
TEST_F(StoreDataTest, RecordsNamingUnknownThingsAreLeftOut)
{
    Json snapshot = {{"token", 5},
                     {"level", 2},
                     {"items",
                      {{{"it", 3}, {"ms", 1}, {"r1", 9999}, {"r2", 1}},
                       {{"it", 3}, {"ms", 4}, {"r1", 22}, {"r2", 2}},
                       {{"it", 1}, {"mi", 99999}, {"ml", 0}},
                       {{"it", 1}, {"mi", 1}, {"ml", 7}},
                       {{"it", 1}, {"mi", 1}, {"ml", 1}, {"r1", 2}},
                       {{"it", 2}, {"mi", 88888}, {"ml", 0}, {"mt", 1}},
                       {{"it", 9}, {"mi", 1}}}}};
    StoreData::restoreData(snapshot.dump());
    auto gameData = data();
    EXPECT_EQ(gameData->getToken(), 5);
    // Only the rune record naming 22 survives; the one naming 9999 is dropped.
    ASSERT_EQ(gameData->runeArray.size(), 1u);
    EXPECT_EQ(gameData->runeArray[0]->runeId, 22);
    // An unknown monster, a missing level row, a rune of the wrong type: the slots stay, empty.
    ASSERT_EQ(gameData->slotLists.size(), 3u);
    // Three slot records still make three slots, although none of them could keep its monster.
    for (const auto& slot : gameData->slotLists)
        EXPECT_EQ(slot->monsterId, -1);
}

TEST_F(StoreDataTest, EndlessMonsterCardGoesToTheEndlessBoxFirst)
{
    std::vector<int32_t> added;
    // The hook receives the card records with "mt" 2, here only 3003; the "mt" 1 card is collected
    // as usual.
    StoreData::setEndlessBoxAdder([&](int32_t monsterId) { added.push_back(monsterId); });
    Json snapshot = {{"level", 1},
                     {"items", {{{"it", 2}, {"mi", 3003}, {"ml", 1}, {"ms", 2}, {"mt", 2}},
                                {{"it", 2}, {"mi", 3}, {"mt", 1}}}}};
    StoreData::restoreData(snapshot.dump());
    // Cleared before the asserts so that no later restore calls a lambda holding a reference to
    // this test's local vector.
    StoreData::setEndlessBoxAdder({});
    EXPECT_EQ(added, std::vector<int32_t>{3003});
    EXPECT_EQ(card(3)->MonsterCardState, MonsterCard::stateCollected);
}

}  // namespace

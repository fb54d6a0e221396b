/*
 * Tests the rule object that extend() returns: the save throttle and its single deferred trailing
 * save, rune stacks and the rune panel order, card stars that carry into slots, slot unlock
 * checks, the battle line-up order, potion healing, star-scaled previews and the level-up reward.
 * Time moves only through advance(). A save shows up only as the "GameData" key in the key-value
 * store, so a test calls GameSaveWriter's waitUntilIdle() before checking the store. forgetSave()
 * removes the key so that a later write can be told apart from an earlier one.
 */
#include "model/GameSaveWriter.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/PlayerTest.h"
#include "model/static/GameExp.h"
#include "model/static/GameInfo.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/KeyValueStore.h"

namespace {

class GameDataExtendTest : public PlayerTest {
protected:
    // Only the presence of the key is checked; the content of the entry is never read here.
    bool saved() { return platform::KeyValueStore::standard().contains("GameData"); }
    void forgetSave() { platform::KeyValueStore::standard().remove("GameData"); }
};

TEST_F(GameDataExtendTest, SavesAreAllowedTwoSecondsApart)
{
    auto rules = extend();
    // Recording the save time opens a window in which checkCanSaveData answers false.
    rules->saveLastSaveTime();
    EXPECT_FALSE(rules->checkCanSaveData());
    // At 1999 ms the window is still closed; one more millisecond reaches 2000 and opens it.
    advance(1999);
    EXPECT_FALSE(rules->checkCanSaveData());
    advance(1);
    EXPECT_TRUE(rules->checkCanSaveData());
    // A save already under way blocks saving even after the window, and recording the save time
    // clears that flag again.
    rules->isSaveGameData = true;
    EXPECT_FALSE(rules->checkCanSaveData());
    rules->saveLastSaveTime();
    EXPECT_FALSE(rules->isSaveGameData);
}

TEST_F(GameDataExtendTest, ASaveInsideTheWindowIsDeferredToOneTrailingSaveNeverDropped)
{
    // isNewer is cleared because, as the next test shows, a new player's data is not written by
    // saveGameData.
    gameData()->isNewer = 0;
    auto rules = extend();
    // The first save falls in no window and is written as soon as the writer is idle.
    rules->saveGameData();
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(saved());
    forgetSave();

    advance(500);
    // At 500 ms this save falls inside the window from the first save, so it is held back rather
    // than written.
    rules->saveGameData();
    advance(300);
    rules->saveGameData();  // joins the one already waiting
    EXPECT_FALSE(saved());
    // The held save fires when the first window ends: 500 + 300 + 1199 = 1999 ms is still early,
    // and 2000 ms fires it.
    advance(1199);
    EXPECT_FALSE(saved());
    advance(1);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(saved());
    forgetSave();
    // Ten more seconds pass with no write, so the two held calls produced a single save.
    advance(10000);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_FALSE(saved());  // exactly one trailing save
}

TEST_F(GameDataExtendTest, ANewPlayerIsNotSavedButTheThrottleStillCounts)
{
    // The save is skipped for a new player but the time is still recorded, so a second extend()
    // call finds the window closed.
    extend()->saveGameData();
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_FALSE(saved());
    EXPECT_FALSE(extend()->checkCanSaveData());
}

TEST_F(GameDataExtendTest, RuneStacksGrowShrinkAndGo)
{
    auto rules = extend();
    // Two grants of rune 3 make one stack of count 2, and id 77 adds no entry at all.
    rules->gotRune(3);
    rules->gotRune(3);
    rules->gotRune(77);  // not a rune of the static data
    ASSERT_EQ(gameData()->runeArray.size(), 1u);
    EXPECT_EQ(rules->getGameItem(3)->runeCount, 2);
    EXPECT_EQ(rules->getGameItem(3)->runeType, 2);

    // useRune takes one per call and removes the stack at zero; with no stack left it answers
    // false.
    EXPECT_TRUE(rules->useRune(3));
    EXPECT_TRUE(rules->useRune(3));
    EXPECT_EQ(rules->getGameItem(3), nullptr);
    EXPECT_FALSE(rules->useRune(3));

    for (int i = 0; i < 3; ++i)
        rules->gotRune(1);
    // With three held, asking for five returns 3 and deletes the stack; with none held the same
    // call returns the whole 5.
    EXPECT_EQ(rules->removeRune(1, 5), 3);
    EXPECT_EQ(rules->getGameItem(1), nullptr);
    EXPECT_EQ(rules->removeRune(1, 5), 5);
}

TEST_F(GameDataExtendTest, TheRunePanelListsTheFittedRuneFirstThenTheRarestOfTheType)
{
    auto rules = extend();
    fillSlot(0, 8);
    // Rune 2 is granted twice but gets one list entry, so the list holds one element per rune id
    // of the type.
    for (int32_t id : {1, 2, 2})
        rules->gotRune(id);
    auto list = rules->getRuneArrayByType(1, 8);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->runeId, 2);  // rarity 3 before rarity 1
    EXPECT_EQ(list[1]->runeId, 1);

    auto slot = gameData()->slotLists[0];
    // Fitting one rune 2 to the slot leaves a count of 1, and the rune stays first as the fitted
    // one.
    slot->addRuneToMonster(2);
    list = rules->getRuneArrayByType(1, 8);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->runeId, 2);
    EXPECT_EQ(list[0]->runeCount, 1);
    slot->addRuneToMonster(2);  // the last one leaves the inventory
    list = rules->getRuneArrayByType(1, 8);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->runeId, 2);
    // The fitted rune stays listed with count 0 after its stack leaves the inventory, and it stays
    // ahead of rune 1.
    EXPECT_EQ(list[0]->runeCount, 0);
    EXPECT_EQ(list[1]->runeId, 1);
}

TEST_F(GameDataExtendTest, CardStarsBreakDownAndSlotsFollowANewStar)
{
    auto rules = extend();
    auto card = gameData()->getMonsterCard(8);
    card->star = 1;
    // The call returns the part of the request it could not take: one star held and two asked
    // leaves 1 over. An unknown card gives back all 2.
    EXPECT_EQ(rules->removeMonsterCardStar(8, 2), 1);
    EXPECT_EQ(card->star, 0);
    EXPECT_EQ(rules->removeMonsterCardStar(999, 2), 2);

    fillSlot(0, 8);
    auto slot = gameData()->slotLists[0];
    int32_t hp = slot->getHp();
    observe("NotifySlotStarChanaged");
    // A higher card star is copied into the slot that holds card 8 and raises its HP. A lower star
    // leaves the slot as it is, so only the rise posts NotifySlotStarChanaged.
    rules->onCardStarChanged(8, 2);
    EXPECT_EQ(slot->star, 2);
    EXPECT_GT(slot->getHp(), hp);
    rules->onCardStarChanged(8, 1);
    EXPECT_EQ(slot->star, 2);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(GameDataExtendTest, SlotChecksAnswerForTheNextSlotRow)
{
    auto rules = extend();
    // At level 1 with two empty slots, an empty slot exists, the next row's unlock level is not
    // reached, and that row costs 50 tokens.
    EXPECT_TRUE(rules->checkExistEmptySlot());
    EXPECT_FALSE(rules->checkUnlockSlotLevel());
    EXPECT_EQ(rules->getUnlockToken(), 50);
    gameData()->setLevel(5);
    EXPECT_TRUE(rules->checkUnlockSlotLevel());
    fillSlot(0, 8);
    fillSlot(1, 13);
    EXPECT_FALSE(rules->checkExistEmptySlot());
    // Two purchases at no cost pass the last slot row, so the level check fails and the price
    // reads 0.
    gameData()->unlockGameSlot(0);
    gameData()->unlockGameSlot(0);
    EXPECT_FALSE(rules->checkUnlockSlotLevel());
    EXPECT_EQ(rules->getUnlockToken(), 0);
}

TEST_F(GameDataExtendTest, TheBattleLineUpIsOrderedByPosition)
{
    fillSlot(0, 8);
    fillSlot(1, 13);
    fillSlot(2, 20);
    auto& slots = gameData()->slotLists;
    slots[0]->isSelected = true;
    // vsIndex is the position in the line-up; -1 keeps slot 1 out of it even though it is
    // selected.
    slots[0]->vsIndex = 2;
    slots[1]->isSelected = true;
    slots[1]->vsIndex = -1;
    slots[2]->isSelected = true;
    slots[2]->vsIndex = 0;
    // Only slots with a position are returned, ordered by vsIndex: slot 2 (0) comes before slot 0
    // (2).
    auto lineUp = extend()->getSelectSlotArray(0);
    ASSERT_EQ(lineUp.size(), 2u);
    EXPECT_EQ(lineUp[0], slots[2]);
    EXPECT_EQ(lineUp[1], slots[0]);
    // The count looks at isSelected alone, so all three slots count.
    EXPECT_EQ(gameData()->getSelectSlotCount(), 3);
}

TEST_F(GameDataExtendTest, PotionsHealAndAreNeverTakenBelowZero)
{
    fillSlot(0, 8);
    fillSlot(1, 13);
    fillSlot(2, 20);
    auto& slots = gameData()->slotLists;
    for (const auto& slot : slots) {
        slot->setHp(400);
        slot->setCurrentHp(10);
    }
    // The dead slot tests that healing skips slots that are not alive.
    slots[2]->monsterState = SlotInfo::stateDead;
    auto data = gameData();

    extend()->addGroupPotion(slots);
    EXPECT_EQ(slots[0]->getBattleCurrentHp(), 10);  // no group potion: nothing
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("UsePotionCount"), 0);

    data->setPotion2(1);
    // One group potion heals every living slot and is used up once; the dead slot keeps its 10.
    extend()->addGroupPotion(slots);
    EXPECT_EQ(slots[0]->getBattleCurrentHp(), 400);  // below 500 HP: healed in full
    EXPECT_EQ(slots[1]->getBattleCurrentHp(), 400);
    EXPECT_EQ(slots[2]->getBattleCurrentHp(), 10);
    EXPECT_EQ(data->getPotion2(), 0);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("UsePotionCount"), 1);

    slots[0]->setCurrentHp(10);
    // With no single potions addPotion heals nothing; with two it heals slot 0 and one is left.
    extend()->addPotion(slots[0]);
    EXPECT_EQ(slots[0]->getBattleCurrentHp(), 10);
    data->setPotion(2);
    extend()->addPotion(slots[0]);
    EXPECT_EQ(slots[0]->getBattleCurrentHp(), 400);
    EXPECT_EQ(data->getPotion(), 1);
    slots[0]->setHp(2000);
    slots[0]->setCurrentHp(10);
    extend()->addPotion(slots[0]);
    EXPECT_EQ(slots[0]->getBattleCurrentHp(), 2000);  // outside a battle a potion heals its whole HP
}

TEST_F(GameDataExtendTest, PreviewSlotsCarryTheStarBonus)
{
    // Each star adds 4% HP and 10% attack: star 2 turns the bases 1000 and 100 into 1080 and 120.
    auto preview = extend()->getMonsterBattleInfo(8, 1, 2);
    EXPECT_EQ(preview->monsterLevel, 1);
    EXPECT_EQ(preview->getHp(), int32_t((2 * 0.04f + 1.0f) * 1000.0f));
    EXPECT_EQ(preview->getAttack(), int32_t((2 * 0.1f + 1.0f) * 100.0f));
    // The preview is not added to the player's slots, which stay at two.
    EXPECT_EQ(gameData()->slotLists.size(), 2u);
    // An unknown monster still gives a slot, with 0 HP.
    EXPECT_EQ(extend()->getMonsterBattleInfo(999, 0, 1)->getHp(), 0);
}

TEST_F(GameDataExtendTest, TheLevelUpRewardHoldsThePotionsOfTheLevelsRow)
{
    // Only level 3's row is given potions, so levels 4 and 5 expect none.
    GameInfo::shareInstance()->getGameExp(3)->rewPotion = 2;
    const int32_t potionsBefore = gameData()->getPotion();
    for (auto [level, potions] : std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {4, 0}, {5, 0}}) {
        SCOPED_TRACE(level);
        gameData()->setLevel(level);
        auto reward = extend()->getUpgradeReward();
        EXPECT_EQ(reward->rewPotion(), potions);
        EXPECT_EQ(reward->rewCrystal(), 0);
        EXPECT_EQ(reward->rewMonsterCard(), -1);
        EXPECT_EQ(reward->rewExp(), 0);
        EXPECT_TRUE(reward->rewPowers().empty());
    }
    EXPECT_EQ(gameData()->getPotion(), potionsBefore);  // building it credits nothing
}

}  // namespace

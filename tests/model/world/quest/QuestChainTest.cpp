#include "QuestWorldTest.h"

#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"

namespace {

// The first eight quests of the shipped chain, played from a new game the way the screens play
// them: each quest is accepted once acceptable, the player does what it asks, and it is rewarded.
class QuestChainTest : public QuestWorldTest {
protected:
    // Summons a monster into the first empty slot and lets the summon finish.
    void summon(int32_t monsterId)
    {
        auto data = gameData();
        if (auto cost = GameInfo::shareInstance()->getMonsterUpEnergy(monsterId, 0); cost && data->checkEnergy(*cost))
            data->callMonsterUseEnergy(*cost, 0);
        for (const auto& slot : data->slotLists) {
            if (slot->monsterId != -1)
                continue;
            slot->resetMonster(monsterId, 0, SlotInfo::stateBusy, true, false);
            manager()->refreshQuestProcessState();
            ASSERT_EQ(quest(currentQuest)->processState(), GameQuest::stateAccepted) << "a running summon does not count";
            slot->updateMonsterEnd();
            return;
        }
        FAIL() << "no empty slot";
    }

    void acceptCurrent(int32_t questId)
    {
        currentQuest = questId;
        auto current = quest(questId);
        ASSERT_TRUE(current);
        ASSERT_EQ(current->processState(), GameQuest::stateAcceptable) << "quest " << questId;
        EXPECT_TRUE(current->isNew());
        ASSERT_TRUE(current->accept());
        EXPECT_FALSE(current->accept());
    }

    void expectCompletedAndReward(int32_t questId)
    {
        auto current = quest(questId);
        ASSERT_EQ(current->processState(), GameQuest::stateCompleted) << "quest " << questId;
        current->reward();
        EXPECT_EQ(current->processState(), GameQuest::stateRewarded);
        EXPECT_FALSE(current->isNew());
    }

    int32_t currentQuest = 0;
};

TEST_F(QuestChainTest, TheFirstEightQuestsArePlayedFromANewGame)
{
    auto data = gameData();
    ASSERT_NE(data->isNewer, 0);
    ASSERT_GE(manager()->quests.size(), 9u);
    for (const auto& q : manager()->quests)
        EXPECT_EQ(q->processState(), q->questId == 1 ? GameQuest::stateAcceptable : GameQuest::stateLocked) << q->questId;

    // 1: a first talk; completes on acceptance and grants card 1, crystals, a potion and energies.
    int32_t tokenBefore = data->getToken();
    acceptCurrent(1);
    expectCompletedAndReward(1);
    EXPECT_TRUE(data->checkMonsterCard(1));
    EXPECT_EQ(data->getToken(), tokenBefore + 5);
    EXPECT_EQ(data->getPotion(), 1);
    EXPECT_EQ(data->getEnergy1(), 10);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("ClearQuestCount"), 1);

    // 2: summon monster 1.
    acceptCurrent(2);
    EXPECT_EQ(quest(2)->processState(), GameQuest::stateAccepted);
    summon(1);
    expectCompletedAndReward(2);

    // 3: gather energies 1 and 2 on the field; its reward is card 2.
    acceptCurrent(3);
    for (int32_t element : {1, 2})
        if (int32_t missing = 11 - data->getEnergy(element); missing > 0)
            data->collectPower(element, missing);
    expectCompletedAndReward(3);
    EXPECT_TRUE(data->checkMonsterCard(2));

    // 4: summon monster 2.
    acceptCurrent(4);
    summon(2);
    expectCompletedAndReward(4);

    // 5: win the first floor; 6: pass the second floor of tower 1.
    acceptCurrent(5);
    data->getDataExtend()->passFloor();
    EXPECT_EQ(data->getTowerId(), 1);
    expectCompletedAndReward(5);
    acceptCurrent(6);
    data->getDataExtend()->passFloor();
    EXPECT_EQ(quest(6)->processState(), GameQuest::stateAccepted);
    data->getDataExtend()->passFloor();
    expectCompletedAndReward(6);

    // 7: open a third team slot; accepting it asks the lab to scroll to the lock.
    acceptCurrent(7);
    EXPECT_TRUE(data->getDataExtend()->isScrollToLock);
    ASSERT_TRUE(data->getDataExtend()->checkUnlockSlotLevel());
    data->unlockGameSlot(data->getDataExtend()->getUnlockToken());
    expectCompletedAndReward(7);

    // 8: buy a treasure; completing it ends the tutorial, so its reward is saved at once.
    acceptCurrent(8);
    EXPECT_NE(data->isNewer, 0);
    BHShareData::shareInstance()->increaseInteger("buyTreasureCount");
    EXPECT_EQ(data->isNewer, 0);
    int32_t tokenBeforeLast = data->getToken();
    expectCompletedAndReward(8);
    EXPECT_EQ(data->getToken(), tokenBeforeLast + 10);
    EXPECT_EQ(quest(9)->processState(), GameQuest::stateAcceptable);
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("ClearQuestCount"), 8);

    int32_t tokenAfter = data->getToken();
    int32_t rebornAfter = data->getPotion1();
    restart();
    EXPECT_EQ(gameData()->isNewer, 0);
    EXPECT_EQ(gameData()->getToken(), tokenAfter);
    EXPECT_EQ(gameData()->getPotion1(), rebornAfter);
    for (int32_t questId = 1; questId <= 8; ++questId)
        EXPECT_EQ(quest(questId)->processState(), GameQuest::stateRewarded) << questId;
    EXPECT_EQ(quest(9)->processState(), GameQuest::stateAcceptable);
}

TEST_F(QuestChainTest, ATutorialCutShortStartsAgainFromTheFirstQuest)
{
    acceptCurrent(1);
    expectCompletedAndReward(1);
    restart();
    EXPECT_NE(gameData()->isNewer, 0);
    EXPECT_FALSE(gameData()->checkMonsterCard(1));
    EXPECT_EQ(quest(1)->processState(), GameQuest::stateAcceptable);
    EXPECT_EQ(quest(2)->processState(), GameQuest::stateLocked);
}

}  // namespace

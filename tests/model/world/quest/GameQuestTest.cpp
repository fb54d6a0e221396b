/*
 * Tests single quests held by the quest manager. Each quest's process state is kept in the counter
 * store as "QuestProcessState" plus its id, and a post is made only when the state changes. The
 * tests also cover the unlock preconditions, each completion requirement, how reward lists are
 * read, and the order of reward, save and state change. Test quests are appended with addQuest,
 * and acceptedQuest gives them ids counting up from 900.
 */
#include "QuestWorldTest.h"

#include "BaseFunction/AppDataHelper.h"

#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameDataExtend.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"

#include <functional>

namespace {

class GameQuestTest : public QuestWorldTest {
protected:
    // An accepted quest of our own whose only requirement is the given one.
    std::shared_ptr<GameQuest> acceptedQuest(Json requirement)
    {
        // -1 stands for "none" in these fields. update() lets the given requirement override them,
        // as reqSummon 1 does in ABusySlotDoesNotCountAsSummoned.
        Json fields = {{"questId", nextId++}, {"preQuest", -1}, {"reqSummon", -1}, {"reqFloor", -1}, {"rewMonsterCard", -1}};
        if (requirement.is_object())
            fields.update(requirement);
        auto made = addQuest(fields);
        // checkCanAccept runs first. The state is then set to accepted directly, without going
        // through accept().
        made->checkCanAccept();
        made->updateProcessState(GameQuest::stateAccepted);
        return made;
    }
    int32_t nextId = 900;
};

// A new quest is locked and not new. Setting it to locked again posts nothing and writes no
// counter. Accepting it writes 2 and posts once, and setIsNew adds no post. A fresh object with
// the same id reads both the state and the isNew flag back on setup().
TEST_F(GameQuestTest, StateIsKeptInTheCounterStoreAndAnnouncedOnlyWhenItChanges)
{
    auto made = addQuest({{"questId", 901}, {"preQuest", -1}});
    EXPECT_EQ(made->processState(), GameQuest::stateLocked);
    EXPECT_FALSE(made->isNew());
    observe("NotifyQuestStateChanged");
    made->updateProcessState(GameQuest::stateLocked);
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(BHShareData::shareInstance()->getData("QuestProcessState901"));

    made->updateProcessState(GameQuest::stateAccepted);
    made->setIsNew(true);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].object.get(), static_cast<Vorlith*>(made.get()));
    EXPECT_EQ(BHShareData::shareInstance()->getIntData("QuestProcessState901"), 2);

    auto again = GameQuest::objectFromDictionary({{"questId", 901}});
    again->setup();
    EXPECT_EQ(again->processState(), GameQuest::stateAccepted);
    EXPECT_TRUE(again->isNew());
}

// Level, card and one floor pass still leave the quest locked. Two more passes reach floor 2 of
// tower 1, and the quest becomes acceptable and new without checkCanAccept being called again. A
// predecessor id that no quest has never unlocks.
TEST_F(GameQuestTest, UnlockNeedsEveryPrecondition)
{
    auto data = gameData();
    auto locked = addQuest({{"questId", 902}, {"preLevel", 3}, {"preQuest", -1}, {"preMonsterCards", {1}}, {"preTower", 1},
                            {"preFloor", 2}});
    EXPECT_FALSE(locked->checkCanAccept());
    data->updateLevel(3);
    data->addMonsterCard(1);
    data->getDataExtend()->passFloor();  // onto tower 1, floor 1
    EXPECT_EQ(locked->processState(), GameQuest::stateLocked);
    data->getDataExtend()->passFloor();
    data->getDataExtend()->passFloor();
    EXPECT_EQ(locked->processState(), GameQuest::stateAcceptable) << "the floor pass refreshes the quests";
    EXPECT_TRUE(locked->isNew());

    auto unknownPredecessor = addQuest({{"questId", 903}, {"preQuest", 777}});
    EXPECT_FALSE(unknownPredecessor->checkCanAccept());
}

// Each case starts from an accepted quest that fails its check, meets the requirement, and
// refreshes. Traced pairs include: reqPowers index 2 with addPower(3, 7), reqProducts index 3 with
// buyPotionCount, and reqSlotCount 3 with one unlocked slot.
TEST_F(GameQuestTest, RequirementsAreCheckedOneByOne)
{
    auto data = gameData();
    struct Case {
        const char* what;
        Json requirement;
        std::function<void()> meet;
    };
    std::vector<Case> cases = {
        {"level", {{"reqLevel", 2}}, [&] { data->updateLevel(2); }},
        {"powers", {{"reqPowers", {0, 0, 7, 0, 0}}}, [&] { data->addPower(3, 7); }},
        {"cards", {{"reqMonsterCards", {2}}}, [&] { data->addMonsterCard(2); }},
        {"purchases", {{"reqProducts", {0, 0, 0, 2}}}, [&] { BHShareData::shareInstance()->increaseInteger("buyPotionCount", 2); }},
        {"slots", {{"reqSlotCount", 3}}, [&] { data->unlockGameSlot(0); }},
        {"tower", {{"reqTower", 1}}, [&] { data->getDataExtend()->passFloor(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = acceptedQuest(c.requirement);
        EXPECT_FALSE(made->checkProcess());
        c.meet();
        manager()->refreshQuestProcessState();
        EXPECT_EQ(made->processState(), GameQuest::stateCompleted);
        EXPECT_TRUE(made->isNew());
    }
}

// A power list of 4 or 6 entries is ignored both as a requirement (the check passes at 99s) and as
// a reward (energy 1 stays 0).
TEST_F(GameQuestTest, PowerListsOfAnotherLengthAreIgnored)
{
    for (Json powers : {Json{99, 99, 99, 99}, Json{99, 99, 99, 99, 99, 99}}) {
        auto made = acceptedQuest({{"reqPowers", powers}, {"rewPowers", powers}});
        EXPECT_TRUE(made->checkProcess());
        made->reward();
        EXPECT_EQ(gameData()->getEnergy1(), 0);
    }
}

// After one pass the climb is on tower 1, floor 1, and checkPassFloor(1, 1) is still false. Even
// so, reqFloor 1 completes while reqFloor 2 does not.
TEST_F(GameQuestTest, TheFirstFloorOfTowerOneHoldsOnceTheClimbIsOnIt)
{
    auto first = acceptedQuest({{"reqTower", 1}, {"reqFloor", 1}});
    auto second = acceptedQuest({{"reqTower", 1}, {"reqFloor", 2}});
    EXPECT_FALSE(first->checkProcess());
    gameData()->getDataExtend()->passFloor();
    EXPECT_FALSE(gameData()->getDataExtend()->checkPassFloor(1, 1));
    EXPECT_EQ(first->processState(), GameQuest::stateCompleted);
    EXPECT_EQ(second->processState(), GameQuest::stateAccepted);
}

TEST_F(GameQuestTest, ABusySlotDoesNotCountAsSummoned)
{
    auto made = acceptedQuest({{"reqSummon", 1}});
    auto slot = gameData()->slotLists.front();
    slot->resetMonster(1, 0, SlotInfo::stateBusy, true, false);
    EXPECT_FALSE(made->checkProcess());
    slot->updateMonsterEnd();
    EXPECT_EQ(made->processState(), GameQuest::stateCompleted);
}

// preLevel 50 keeps the quest locked, so accept() fails and reward() grants nothing; the token
// stays at the new game's 30.
TEST_F(GameQuestTest, AcceptAndRewardChangeNothingInTheWrongState)
{
    auto made = addQuest({{"questId", 904}, {"preLevel", 50}, {"preQuest", -1}, {"rewProducts", {40}}});
    EXPECT_FALSE(made->accept());
    made->reward();
    EXPECT_EQ(made->processState(), GameQuest::stateLocked);
    EXPECT_EQ(gameData()->getToken(), 30);
}

// rewProducts index 0 gives crystals, 1 potions and 2 reborn potions, and setRewCrystal does not
// change the list. A missing index gives -1, except that a quest with no list at all gives 0
// crystals. intValueAtIndex gives -1 for indices out of range and for negative ones.
TEST_F(GameQuestTest, RewardProductsAnswerTheProtocolsCrystalsAndPotions)
{
    auto full = GameQuest::objectFromDictionary({{"rewProducts", {5, 2, 1}}});
    EXPECT_EQ(full->rewCrystal(), 5);
    EXPECT_EQ(full->rewPotion(), 2);
    EXPECT_EQ(full->rewRebornPotion(), 1);
    full->setRewCrystal(99);
    EXPECT_EQ(full->rewCrystal(), 5);
    auto shortList = GameQuest::objectFromDictionary({{"rewProducts", {5}}});
    EXPECT_EQ(shortList->rewPotion(), -1);
    auto none = GameQuest::objectFromDictionary(Json::object());
    EXPECT_EQ(none->rewCrystal(), 0);
    EXPECT_EQ(GameQuest::intValueAtIndex({4, 5}, 1), 5);
    EXPECT_EQ(GameQuest::intValueAtIndex({4, 5}, 2), -1);
    EXPECT_EQ(GameQuest::intValueAtIndex({4, 5}, -1), -1);
}

// The successor becomes acceptable and new during reward(). The posts come in order: first the
// rewarded quest, then its successor.
TEST_F(GameQuestTest, RewardingMakesTheSuccessorAcceptableBeforeItReturns)
{
    auto first = acceptedQuest({});
    first->checkProcess();
    auto successor = addQuest({{"questId", 950}, {"preQuest", first->questId}});
    observe("NotifyQuestStateChanged");
    first->reward();
    EXPECT_EQ(successor->processState(), GameQuest::stateAcceptable);
    EXPECT_TRUE(successor->isNew());
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].object.get(), static_cast<Vorlith*>(first.get()));
    EXPECT_EQ(posted[1].object.get(), static_cast<Vorlith*>(successor.get()));
}

// With isNewer at 0, the observer checks the saved record at the moment the state reads rewarded.
// The token must already be 37, the new game's 30 plus rewProducts[0] 7, and index 2 gives 2
// reborn potions.
TEST_F(GameQuestTest, QuestRewardIsCreditedAndSavedBeforeItIsMarkedTaken)
{
    gameData()->isNewer = 0;
    auto made = acceptedQuest({{"rewProducts", {7, 1, 2}}, {"rewExp", 3}});
    made->checkProcess();
    // Whenever the reward shows as taken, the credited crystals are already in the saved game.
    bool savedBeforeTaken = false;
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(observerOwner), "NotifyQuestStateChanged", [&](const platform::Notification&) {
            if (made->processState() == GameQuest::stateRewarded) {
                auto saved = AppDataHelper::readGameDataString("GameData");
                savedBeforeTaken = saved && Json::parse(*saved).value("token", 0) == 37;
            }
        });
    made->reward();
    EXPECT_TRUE(savedBeforeTaken);
    EXPECT_EQ(gameData()->getPotion1(), 2);
}

// Quest 1's name and accept sentences are looked up rather than left as keys, with five accept
// sentences and one processed sentence.
TEST_F(GameQuestTest, SentencesAreLocalizedAndRereadAfterSetup)
{
    auto first = quest(1);
    EXPECT_NE(first->questName(), "QuestName1");
    ASSERT_EQ(first->acceptSentences().size(), 5u);
    EXPECT_NE(first->acceptSentences()[0], "QuestAccept1_1");
    EXPECT_EQ(first->processedSentences().size(), 1u);
}

// Writing 4 under "SD_QuestProcessState1" and re-reading the store makes quest 1 rewarded, and
// quest 2, locked in a new game, becomes acceptable.
TEST_F(GameQuestTest, AReloadedStoreIsReadAgain)
{
    auto first = quest(1);
    platform::KeyValueStore::standard().setJson("SD_QuestProcessState1", 4);
    BHShareData::shareInstance()->read(Json::object(), {});
    EXPECT_EQ(first->processState(), GameQuest::stateRewarded);
    EXPECT_EQ(quest(2)->processState(), GameQuest::stateAcceptable);
}

}  // namespace

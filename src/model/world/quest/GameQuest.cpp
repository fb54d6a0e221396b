/*
 * Drives one story quest through the states locked, acceptable, accepted, completed and rewarded.
 * checkCanAccept() tests the prerequisites, accept() advances the quest and at once tests its
 * requirements through checkProcess(), and reward() credits the rewards. Each step is refused
 * unless the quest is in the state just before it. The state and a new-flag are kept in
 * BHShareData under keys built from the quest id; setup() reloads them, and every state change is
 * announced. Localized sentences are cached, and setup() clears the cache.
 */
#include "model/world/quest/GameQuest.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/quest/GameQuestManager.h"
#include "model/world/reward/BaseReward.h"
#include "model/world/reward/CounterSum.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/NotificationCenter.h"

// rewProducts is read and written through productList and setProductList rather than through a
// field.
VORLITH_PROPERTIES(GameQuest)
{
    table.add("questId", &GameQuest::questId);
    table.add("questName", &GameQuest::questNameKey_);
    table.add("questType", &GameQuest::questType);
    table.add("acceptSentences", &GameQuest::acceptSentenceKeys_);
    table.add("processedSentences", &GameQuest::processedSentenceKeys_);
    table.add("preLevel", &GameQuest::preLevel);
    table.add("preQuest", &GameQuest::preQuest);
    table.add("preMonsterCards", &GameQuest::preMonsterCards);
    table.add("preTower", &GameQuest::preTower);
    table.add("preFloor", &GameQuest::preFloor);
    table.add("reqLevel", &GameQuest::reqLevel);
    table.add("reqPowers", &GameQuest::reqPowers);
    table.add("reqMonsterCards", &GameQuest::reqMonsterCards);
    table.add("reqSummon", &GameQuest::reqSummon);
    table.add("reqTower", &GameQuest::reqTower);
    table.add("reqFloor", &GameQuest::reqFloor);
    table.add("reqProducts", &GameQuest::reqProducts);
    table.add("reqSlotCount", &GameQuest::reqSlotCount);
    table.add("rewProducts", &GameQuest::productList, &GameQuest::setProductList);
    table.add("rewMonsterCard", &GameQuest::rewMonsterCard_);
    table.add("rewExp", &GameQuest::rewExp_);
    table.add("rewPowers", &GameQuest::rewPowers_);
    table.add("rewChip", &GameQuest::rewChip_);
    table.add("rewGroupPotion", &GameQuest::rewGroupPotion_);
    table.add("rewRune", &GameQuest::rewRune_);
    table.add("rewSoul", &GameQuest::rewSoul_);
    table.add("rewKey", &GameQuest::rewKey_);
    table.add("rewInvinciblePotion", &GameQuest::rewInvinciblePotion_);
    table.add("rewDust", &GameQuest::rewDust_);
    table.add("recipeIdentifier", &GameQuest::recipeIdentifier_);
    table.add("isDouble", &GameQuest::isDouble_);
}

namespace {
// Quest ids with side effects: accepting quest 7 sets isScrollToLock, and completing quest 8
// clears isNewer.
constexpr int32_t scrollToLockQuest = 7;
constexpr int32_t leavesTutorialQuest = 8;
// reqPowers and rewPowers apply only when they hold exactly this many values, one for each element
// index from 1 to 5.
constexpr size_t elementCount = 5;
// Counters checked in order against reqProducts, matched by position.
const char* const purchaseCounters[] = {"buyCrystalCount", "buyTreasureCount", "buyTreasure1Count", "buyPotionCount",
                                        "buyRebornCount"};

std::vector<std::string> localized(const std::vector<std::string>& keys)
{
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys)
        texts.push_back(GameBase::getLocalString(key));
    return texts;
}

bool flagValue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    return value.is_number() && value.get<double>() != 0;
}
}  // namespace

std::string GameQuest::questName() const { return getLocalString(questNameKey_); }

// Localized on first use and cached until setup() clears the cache.
const std::vector<std::string>& GameQuest::acceptSentences()
{
    if (!acceptSentences_)
        acceptSentences_ = localized(acceptSentenceKeys_);
    return *acceptSentences_;
}

const std::vector<std::string>& GameQuest::processedSentences()
{
    if (!processedSentences_)
        processedSentences_ = localized(processedSentenceKeys_);
    return *processedSentences_;
}

// An out-of-range index gives -1. With a reqProducts of two entries, positions 2 to 4 give -1,
// which any counter of 0 or more meets.
int32_t GameQuest::intValueAtIndex(const std::vector<int32_t>& list, int32_t index)
{
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : -1;
}

// Quest 12 gets the keys "QuestProcessState12" and "QuestNewFlag12".
std::string GameQuest::stateKey() const { return "QuestProcessState" + std::to_string(questId); }

std::string GameQuest::newFlagKey() const { return "QuestNewFlag" + std::to_string(questId); }

void GameQuest::setIsNew(bool value)
{
    isNew_ = value;
    BHShareData::shareInstance()->setData(newFlagKey(), Json(value), false);
}

void GameQuest::updateProcessState(int32_t state)
{
    // An unchanged state is neither written nor posted.
    if (state == processState_)
        return;
    processState_ = state;
    BHShareData::shareInstance()->setData(stateKey(), Json(state), false);
    platform::NotificationCenter::defaultCenter().post("NotifyQuestStateChanged", shared_from_this());
}

void GameQuest::setup()
{
    acceptSentences_.reset();
    processedSentences_.reset();
    auto store = BHShareData::shareInstance();
    auto flag = store->getData(newFlagKey());
    // A missing new-flag reads as not new.
    isNew_ = flag && flagValue(*flag);
    processState_ = store->getIntData(stateKey());
}

// An empty list counts as collected. A missing card, or one not in the collected state, fails the
// check.
bool GameQuest::cardsCollected(const std::vector<int32_t>& monsterIds)
{
    auto data = GameData::shareInstance();
    for (int32_t monsterId : monsterIds) {
        auto card = data->getMonsterCard(monsterId);
        if (!card || card->MonsterCardState != MonsterCard::stateCollected)
            return false;
    }
    return true;
}

bool GameQuest::purchasesMade() const
{
    auto store = BHShareData::shareInstance();
    // Each of the five counters must reach the count required at its position.
    for (size_t index = 0; index < std::size(purchaseCounters); ++index)
        if (store->getIntData(purchaseCounters[index]) < intValueAtIndex(reqProducts, int32_t(index)))
            return false;
    return true;
}

bool GameQuest::checkCanAccept()
{
    // Only a locked quest can become acceptable. Every failed test leaves it locked and returns
    // false.
    if (processState_ != stateLocked)
        return false;
    auto data = GameData::shareInstance();
    if (data->getLevel() < preLevel)
        return false;
    // A negative preQuest means there is no prerequisite quest; otherwise that quest must already
    // be rewarded.
    if (preQuest >= 0) {
        auto before = GameQuestManager::shareInstance()->getQuest(preQuest);
        if (!before || before->processState() != stateRewarded)
            return false;
    }
    if (!cardsCollected(preMonsterCards))
        return false;
    if (data->getTowerId() < preTower)
        return false;
    // A floor below 1 skips the floor check, leaving only the tower id test.
    if (preFloor >= 1 && !GameData::extendInstance()->checkPassFloor(preTower, preFloor))
        return false;
    // The new-flag is stored before NotifyQuestStateChanged is posted.
    setIsNew(true);
    updateProcessState(stateAcceptable);
    return true;
}

bool GameQuest::accept()
{
    if (processState_ != stateAcceptable)
        return false;
    setIsNew(false);
    updateProcessState(stateAccepted);
    // Requirements that are already met complete the quest at once; otherwise it stays accepted
    // until checkProcess runs again.
    checkProcess();
    if (questId == scrollToLockQuest)
        GameData::extendInstance()->isScrollToLock = true;
    return true;
}

bool GameQuest::checkProcess()
{
    if (processState_ != stateAccepted)
        return false;
    auto data = GameData::shareInstance();
    if (data->getLevel() < reqLevel)
        return false;
    // A power list of any other size is ignored. Energies are read for elements 1 to 5.
    if (reqPowers.size() == elementCount) {
        for (size_t index = 0; index < elementCount; ++index)
            if (data->getEnergy(int32_t(index) + 1) < reqPowers[index])
                return false;
    }
    if (!cardsCollected(reqMonsterCards))
        return false;
    // A reqSummon below 0 skips this check; otherwise that slot must hold a monster that is not
    // busy.
    if (reqSummon >= 0) {
        auto slot = data->getSlotMonster(reqSummon);
        if (!slot || slot->monsterState == SlotInfo::stateBusy)
            return false;
    }
    if (reqTower == 1 && reqFloor == 1) {
        // Winning the first floor moves the climb onto tower 1: any floor of it will do.
        if (data->getFloorId() < 1)
            return false;
    } else {
        // Otherwise the tower id must reach reqTower and, when reqFloor is at least 1, that floor
        // must have been passed.
        if (data->getTowerId() < reqTower)
            return false;
        if (reqFloor >= 1 && !GameData::extendInstance()->checkPassFloor(reqTower, reqFloor))
            return false;
    }
    if (!purchasesMade())
        return false;
    // A reqSlotCount of 0 or less always passes.
    if (int32_t(data->slotLists.size()) < reqSlotCount)
        return false;
    setIsNew(true);
    if (questId == leavesTutorialQuest)
        data->isNewer = 0;
    updateProcessState(stateCompleted);
    return true;
}

void GameQuest::reward()
{
    // Only a completed quest pays out, so a second call after the state becomes rewarded does
    // nothing.
    if (processState_ != stateCompleted)
        return;
    auto data = GameData::shareInstance();
    auto analytics = GameAnalytics::shareInstance();
    // Source argument passed to every analytics call here.
    constexpr int32_t questSource = 3;
    // Each reward applies only past its own threshold: a card id of 0 or more, crystals and
    // potions of at least 1, exactly five powers, and experience of 0 or more.
    if (rewMonsterCard() >= 0)
        data->addMonsterCard(rewMonsterCard());
    if (rewCrystal() >= 1) {
        addToCounter(*data, &GameData::getToken, &GameData::setToken, rewCrystal());
        analytics->bonusCrystal(questSource, rewCrystal());
    }
    if (rewPotion() >= 1) {
        addToCounter(*data, &GameData::getPotion, &GameData::setPotion, rewPotion());
        analytics->bonusPotion(questSource, rewPotion());
    }
    if (rewRebornPotion() >= 1) {
        addToCounter(*data, &GameData::getPotion1, &GameData::setPotion1, rewRebornPotion());
        analytics->bonusrebornPotion(questSource, rewRebornPotion());
    }
    if (rewPowers().size() == elementCount) {
        for (size_t index = 0; index < elementCount; ++index)
            data->addPower(int32_t(index) + 1, rewPowers()[index]);
    }
    if (rewExp() >= 0)
        data->addExp(rewExp());
    // The credited data is saved before the state moves to rewarded and before the clear counter
    // is increased.
    BaseReward::saveCreditedData();
    setIsNew(false);
    updateProcessState(stateRewarded);
    BHShareData::shareInstance()->increaseInteger("ClearQuestCount");
}

/*
 * Player-side rules that run on the shared record from GameData::shareInstance(). This part covers
 * the save throttle, potions, the rune inventory, card stars, slot checks and building a battle
 * slot for any monster. None of these methods keep state of their own apart from the throttle's
 * time, its in-progress flag and the armed-retry flag; every other read or write goes straight to
 * the shared record's counters, runeArray and slotLists. Counter changes go through the record's
 * setters, so the encoded shadow copy is kept in step.
 */
#include "model/player/GameDataExtend.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameExp.h"
#include "model/world/reward/BaseReward.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/static/GameSlot.h"
#include "model/static/MonsterLevel.h"
#include "model/GameTimer.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/world/reward/BaseReward.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RandomSource.h"
#include "platform/foundation/RunLoop.h"

#include <algorithm>

// Registers the screen-shared flags by name with the property system; lastSaveTime and the
// armed-retry flag are not registered.
VORLITH_PROPERTIES(GameDataExtend)
{
    table.add("isScrollToLock", &GameDataExtend::isScrollToLock);
    table.add("isInBattle", &GameDataExtend::isInBattle);
    table.add("isUpgradeShow", &GameDataExtend::isUpgradeShow);
    table.add("isSaveGameData", &GameDataExtend::isSaveGameData);
    table.add("isEndless", &GameDataExtend::isEndless);
    table.add("isCallMonster", &GameDataExtend::isCallMonster);
    table.add("selectedTowerId", &GameDataExtend::selectedTowerId);
    table.add("curEndlessVersion", &GameDataExtend::curEndlessVersion);
    table.add("tmpTowerType", &GameDataExtend::tmpTowerType);
}

namespace {
// Width of the save throttle window in monotonic milliseconds; both the check and the
// deferred-save delay use it.
constexpr int64_t saveWindowMs = 2000;
}

// Modulo over the shared random source; count must be nonzero, which genRandomArray ensures by
// only calling it while the array is non-empty.
size_t GameDataExtend::randomIndex(size_t count) { return platform::RandomSource::shared().next() % count; }

// Refuses while a save is flagged in progress. Otherwise it allows a save once at least 2000 ms
// have passed since the last one: "> 1999" on integer ms is the same as ">= 2000".
bool GameDataExtend::checkCanSaveData() const
{
    if (isSaveGameData)
        return false;
    return GameTimer::getMonotonicTime() - lastSaveTime > saveWindowMs - 1;
}

void GameDataExtend::saveLastSaveTime()
{
    // Clears the in-progress flag and stamps the time; any call inside the next 2000 ms is then
    // deferred.
    isSaveGameData = false;
    lastSaveTime = GameTimer::getMonotonicTime();
}

void GameDataExtend::saveGameData()
{
    // Under the throttle the player is saved at once, except while the tutorial flag isNewer is
    // set. In that case nothing is written, but the time is still stamped.
    if (checkCanSaveData()) {
        isSaveGameData = true;
        auto gameData = GameData::shareInstance();
        if (gameData->isNewer == 0)
            gameData->saveObject(true);
        saveLastSaveTime();
        return;
    }
    // At most one deferred save is pending; further requests inside the window fold into it.
    if (trailingSaveArmed_)
        return;
    trailingSaveArmed_ = true;
    // Waits until the window ends, for example last save at 10000 and call at 11500 gives 10000 +
    // 2000 - 11500 = 500 ms. The minimum of 1 keeps the delay positive.
    int64_t delay = std::max<int64_t>(lastSaveTime + saveWindowMs - GameTimer::getMonotonicTime(), 1);
    std::weak_ptr<GameDataExtend> weak = std::static_pointer_cast<GameDataExtend>(shared_from_this());
    // The weak pointer lets the deferred save lapse if the companion is gone. Clearing the armed
    // flag before retrying lets the retry re-arm itself if the throttle still refuses.
    platform::RunLoop::main().after(delay, [weak] {
        if (auto extend = weak.lock()) {
            extend->trailingSaveArmed_ = false;
            extend->saveGameData();
        }
    }, platform::Owner::of(shared_from_this()));
}

std::shared_ptr<BaseReward> GameDataExtend::getUpgradeReward() const
{
    auto reward = BaseReward::create();
    const auto row = GameInfo::shareInstance()->getGameExp(GameData::shareInstance()->getLevel());
    // A level with no experience row gives no potions. Crystals are always 0, and the card is -1.
    reward->setRewPotion(row ? row->rewPotion : 0);
    reward->setRewCrystal(0);
    reward->setRewMonsterCard(-1);
    return reward;
}

bool GameDataExtend::addPotion(const std::shared_ptr<SlotInfo>& slot)
{
    auto gameData = GameData::shareInstance();
    // A null slot or no heal potion left refuses with nothing changed. The potion is taken before
    // the heal, and the heal amount comes from the config for the slot's HP.
    if (!slot || gameData->getPotion() < 1)
        return false;
    BHShareData::shareInstance()->increaseInteger("UsePotionCount");
    gameData->setPotion(gameData->getPotion() - 1);
    slot->addHp(GameInfo::configInstance()->getBloodHp(slot->getSlotHp()));
    GameAnalytics::shareInstance()->usePotion(1);
    return true;
}

bool GameDataExtend::addGroupPotion(const std::vector<std::shared_ptr<SlotInfo>>& slots)
{
    auto gameData = GameData::shareInstance();
    // Needs one group potion. Exactly one is spent even when no slot qualifies for the heal.
    if (gameData->getPotion2() < 1)
        return false;
    auto config = GameInfo::configInstance();
    for (const auto& slot : slots)
        if (slot && slot->monsterId != -1 && !slot->checkEmptyOrDead())
            slot->addHp(config->getGroupBloodHp(slot->getSlotHp()));
    BHShareData::shareInstance()->increaseInteger("UsePotionCount");
    gameData->setPotion2(gameData->getPotion2() - 1);
    GameAnalytics::shareInstance()->useGroupPotion(1);
    return true;
}

void GameDataExtend::gotRune(int32_t runeId)
{
    // A rune id with no definition is ignored. A held rune gains one on its existing stack; a new
    // rune gets a stack of 1 appended to runeArray.
    auto definition = GameInfo::shareInstance()->getGameRune(runeId);
    if (!definition)
        return;
    if (auto stack = getGameItem(runeId)) {
        stack->runeCount += 1;
        return;
    }
    auto stack = RuneItem::create();
    stack->runeId = runeId;
    stack->runeType = definition->runeType;
    stack->runeCount = 1;
    GameData::shareInstance()->runeArray.push_back(stack);
}

namespace {
// Removes the stack from runeArray once its count falls below 1, so empty stacks never stay in the
// inventory.
void dropEmptyStack(const std::shared_ptr<RuneItem>& stack)
{
    if (stack->runeCount >= 1)
        return;
    auto& runes = GameData::shareInstance()->runeArray;
    runes.erase(std::remove(runes.begin(), runes.end(), stack), runes.end());
}
}  // namespace

bool GameDataExtend::useRune(int32_t runeId)
{
    auto stack = getGameItem(runeId);
    if (!stack)
        return false;
    // Answers whether the stack held a rune before the use; for example a count of 1 becomes 0,
    // the stack is dropped, and the answer is true.
    bool had = stack->runeCount > 0;
    stack->runeCount -= 1;
    dropEmptyStack(stack);
    return had;
}

int32_t GameDataExtend::removeRune(int32_t runeId, int32_t count)
{
    auto stack = getGameItem(runeId);
    if (!stack)
        return count;
    // Removes no more than the stack holds: asking for 5 from a stack of 3 removes 3, answers 3,
    // and drops the stack.
    int32_t removed = std::min(count, stack->runeCount);
    stack->runeCount -= removed;
    dropEmptyStack(stack);
    return removed;
}

std::shared_ptr<RuneItem> GameDataExtend::getGameItem(int32_t runeId) const
{
    // Linear search; the first stack with that id wins, and null entries are skipped.
    for (const auto& stack : GameData::shareInstance()->runeArray)
        if (stack && stack->runeId == runeId)
            return stack;
    return nullptr;
}

// The list for a rune picker. When the monster has a rune of this type fitted, the stacks it holds
// come first, each inserted at the front. If it holds none, a count-0 placeholder carrying the
// fitted id comes first. All stacks of the type other than the fitted id follow, from rarity 5
// down to 1; stacks without a definition are left out.
std::vector<std::shared_ptr<RuneItem>> GameDataExtend::getRuneArrayByType(int32_t runeType, int32_t monsterId) const
{
    auto gameData = GameData::shareInstance();
    auto monster = gameData->getSlotMonster(monsterId);
    int32_t fitted = monster ? monster->getRuneByType(runeType) : 0;
    std::vector<std::shared_ptr<RuneItem>> list;
    if (fitted >= 1) {
        for (const auto& stack : gameData->runeArray)
            if (stack && stack->runeType == runeType && monster->checkHaveRune(stack->runeId))
                list.insert(list.begin(), stack);
        if (list.empty()) {
            auto none = RuneItem::create();
            none->runeId = fitted;
            none->runeType = runeType;
            none->runeCount = 0;
            list.push_back(none);
        }
    }
    auto info = GameInfo::shareInstance();
    for (int32_t rarity = 5; rarity >= 1; --rarity)
        for (const auto& stack : gameData->runeArray) {
            auto definition = stack ? info->getGameRune(stack->runeId) : nullptr;
            if (definition && definition->rarity == rarity && stack->runeType == runeType && stack->runeId != fitted)
                list.push_back(stack);
        }
    return list;
}

int32_t GameDataExtend::removeMonsterCardStar(int32_t monsterId, int32_t count)
{
    auto card = GameData::shareInstance()->getMonsterCard(monsterId);
    if (!card)
        return count;
    // Takes no more stars than the card has; for example 4 asked from a 2-star card leaves 0 and
    // answers 2.
    int32_t removed = std::min(count, card->star);
    card->star -= removed;
    return removed;
}

void GameDataExtend::onCardStarChanged(int32_t monsterId, int32_t star)
{
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        // Only raises slots below the new star count and never lowers one. Each raised slot
        // recomputes HP and attack before the notification is posted.
        if (slot->monsterId != monsterId || slot->star >= star)
            continue;
        slot->star = star;
        slot->resetHpAndAttack();
        platform::NotificationCenter::defaultCenter().post("NotifySlotStarChanaged", slot);
    }
}

bool GameDataExtend::checkExistEmptySlot() const
{
    const auto& slots = GameData::shareInstance()->slotLists;
    // True when any slot is empty and not dead, meaning a free team place.
    return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot->checkEmptyAndNoDead(); });
}

bool GameDataExtend::checkUnlockSlotLevel() const
{
    auto gameData = GameData::shareInstance();
    auto next = gameData->getUserGameSlot();
    // False when getUserGameSlot has no row; otherwise true once the player's level reaches that
    // row's required level.
    return next && next->reqLevel <= gameData->getLevel();
}

int32_t GameDataExtend::getUnlockToken() const
{
    auto next = GameData::shareInstance()->getUserGameSlot();
    // Price is the row's required tokens times the config's updateUseToken; 0 without a row.
    return next ? next->reqToken * GameInfo::configInstance()->updateUseToken : 0;
}

std::vector<std::shared_ptr<SlotInfo>> GameDataExtend::getSelectSlotArray(int32_t) const
{
    const auto& slots = GameData::shareInstance()->slotLists;
    std::vector<std::shared_ptr<SlotInfo>> selected;
    // Orders the selected slots by their vsIndex, 0 upward. A selected slot whose vsIndex is
    // negative or not below the slot count is left out.
    for (int32_t position = 0; position < int32_t(slots.size()); ++position)
        for (const auto& slot : slots)
            if (slot->isSelected && slot->vsIndex == position)
                selected.push_back(slot);
    return selected;
}

std::shared_ptr<SlotInfo> GameDataExtend::getMonsterBattleInfo(int32_t monsterId, int32_t level, int32_t star) const
{
    // Builds a stand-alone slot that is not added to the player's team.
    auto slot = SlotInfo::create();
    slot->monsterId = monsterId;
    slot->monsterLevel = level;
    slot->star = star;
    if (auto row = GameInfo::shareInstance()->getMonsterLevel(monsterId, level)) {
        auto config = GameInfo::configInstance();
        slot->setHp(row->hp);
        slot->setAttack(row->attack);
        // Stars scale the level row's base values; for example 2 stars with a rate of 0.1 turns HP
        // 1000 into (2 × 0.1 + 1) × 1000 = 1200. Without a level row, HP and attack keep whatever
        // SlotInfo::create gives.
        slot->setHp(int32_t((float(star) * config->slotStarHpRate + 1.0f) * float(slot->getHp())));
        slot->setAttack(int32_t((float(star) * config->slotStarAttackRate + 1.0f) * float(slot->getAttack())));
    }
    return slot;
}

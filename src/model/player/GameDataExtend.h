#pragma once

#include "model/GameBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class BaseReward;
class GameRune;
class MonsterBox;
class MonsterCard;
class RuneItem;
class SlotInfo;

// The rule companion of the player record (never saved): floor and tower progress, treasure and
// rune draws, slot HP regeneration and slot notifications, potions, the rune inventory, card stars,
// slot checks, the save throttle and run-time flags the screens share.
class GameDataExtend : public GameBase {
    VORLITH_CLASS(GameDataExtend, GameBase)

    int64_t lastSaveTime = 0;  // monotonic ms of the last save
    bool isScrollToLock = false;
    bool isInBattle = false;
    bool isUpgradeShow = false;
    bool isSaveGameData = false;
    bool isEndless = false;
    bool isCallMonster = false;
    int32_t selectedTowerId = 0;
    int32_t curEndlessVersion = 0;
    int32_t tmpTowerType = 0;

    // Save throttle: at most one save per 2 s.
    bool checkCanSaveData() const;
    void saveLastSaveTime();
    // The screens' save: saves the player now when the throttle allows, otherwise once at the end
    // of the throttle window (a save asked for inside the window is deferred, never dropped).
    void saveGameData();

    // The level-up reward of the player's current level: that experience row's heal potions only.
    std::shared_ptr<BaseReward> getUpgradeReward() const;

    // Potions; each answers whether one was used (none is used without one held).
    bool addPotion(const std::shared_ptr<SlotInfo>& slot);
    bool addGroupPotion(const std::vector<std::shared_ptr<SlotInfo>>& slots);

    // Rune inventory.
    void gotRune(int32_t runeId);
    bool useRune(int32_t runeId);
    int32_t removeRune(int32_t runeId, int32_t count);
    std::shared_ptr<RuneItem> getGameItem(int32_t runeId) const;
    std::vector<std::shared_ptr<RuneItem>> getRuneArrayByType(int32_t runeType, int32_t monsterId) const;

    // Cards.
    int32_t removeMonsterCardStar(int32_t monsterId, int32_t count);
    void onCardStarChanged(int32_t monsterId, int32_t star);

    // Team slots.
    bool checkExistEmptySlot() const;
    bool checkUnlockSlotLevel() const;
    int32_t getUnlockToken() const;
    std::vector<std::shared_ptr<SlotInfo>> getSelectSlotArray(int32_t unused) const;
    std::shared_ptr<SlotInfo> getMonsterBattleInfo(int32_t monsterId, int32_t level, int32_t star) const;

    // Floor and tower progress.
    void passFloor();
    bool checkPassFloor(int32_t towerId, int32_t floorNumber) const;
    bool checkPassFloor(int32_t floorId) const;
    bool checkPassTower(int32_t towerId) const;
    bool checkLastFloor(int32_t floorId) const;
    bool checkPassNightmare(int32_t towerId) const;
    bool checkEndless() const;

    // Treasure and rune draws.
    std::vector<std::shared_ptr<MonsterCard>> getNormalTreasure(int32_t count);
    std::vector<std::shared_ptr<MonsterCard>> getRareTreasure(int32_t count);
    std::vector<std::shared_ptr<GameRune>> getTreasureRune(int32_t count);
    std::vector<std::shared_ptr<GameRune>> getTreasureRune(int32_t count, int32_t runeType, int32_t goodCount);
    template <class T> static std::vector<T> genRandomArray(std::vector<T>& array, int32_t count);
    bool checkCanTreasureBoss(int32_t monsterId, int32_t floorCount) const;
    bool isAddRepeat(const MonsterBox& box, const MonsterCard& card, int32_t maxTowerId) const;
    void checkAndAddCard(std::vector<std::shared_ptr<MonsterCard>>& cards,
                         const std::vector<std::shared_ptr<MonsterCard>>& noGotArray);

    // Slot HP regeneration and slot notifications.
    void celMonsterReturnBlood();
    void stopBloodTimer();
    void doBattleEndCelBlood();
    void resetSlotList();
    bool checkFullBlood() const;
    int32_t getMonsterMaxReturnTime(bool fromZero) const;
    // Every living slot monster at its maximum HP.
    void setMonsterFullBlood();
    void scheduleNotification();
    void scheduleBloodNotification();
    void scheduleMonsterNotification();
    void removeAllMonsterCallNotify();
    bool checkAndSetMonsterUpdate(const std::shared_ptr<SlotInfo>& slot);
    void dealPopView(bool show);
    void applicationDidEnterBackground();
    void applicationDidBecomeActive();

private:
    void onReturnBloodTimer();
    static bool inRunningBattle(bool battle, const SlotInfo& slot);
    static size_t randomIndex(size_t count);

    bool trailingSaveArmed_ = false;
};

template <class T> std::vector<T> GameDataExtend::genRandomArray(std::vector<T>& array, int32_t count)
{
    std::vector<T> taken;
    while (int32_t(taken.size()) < count && !array.empty()) {
        size_t index = randomIndex(array.size());
        taken.push_back(array[index]);
        array.erase(array.begin() + std::ptrdiff_t(index));
    }
    return taken;
}
